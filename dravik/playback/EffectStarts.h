#ifndef EFFECTSTARTS_H
#define EFFECTSTARTS_H

#include <functional>
#include <memory>
#include <vector>

class CEffectFrames;
class CEffectScene;
class QThreadPool;

// The playing copies of effect scenes whose frames a worker is building, in the order they
// were started. The show binds each one at the first tick after its frames are ready (an
// earlier start first); until then every other scene plays on.
class CEffectStarts
{
public:
    // Runs a build's work somewhere; the default is one worker thread of this queue's own,
    // which runs the builds one after another in the order given.
    using Runner = std::function<void(std::function<void()>)>;

    struct SPending {
        CEffectScene* copy = nullptr;   // owned while pending
        std::unique_ptr<CEffectFrames> frames;
        int step = -1;
        int time = -1;
    };

    CEffectStarts();
    // Cancels every build and waits for the worker: what it built goes with the copies.
    ~CEffectStarts();
    CEffectStarts(const CEffectStarts&) = delete;
    CEffectStarts& operator=(const CEffectStarts&) = delete;

    // Another runner (tests hold the work and run it when they choose); null: the own worker.
    // A runner must have run or dropped every task it was given before the queue goes.
    void SetRunner(Runner runner);

    // Hands the build to the runner; the copy waits here until its frames are ready.
    void Add(CEffectScene* copy, std::unique_ptr<CEffectFrames> frames, int step, int time);
    // The oldest start when its frames are ready (nothing otherwise, and a later start
    // finished first waits for it, so that starts keep their order); `ready` false when none.
    SPending TakeReady(bool& ready);
    // Cancels the pending builds `cancel` accepts and deletes their copies; how many went.
    int Cancel(const std::function<bool(const CEffectScene*)>& cancel);
    const std::vector<SPending>& Pending() const { return m_pending; }
    bool IsEmpty() const { return m_pending.empty(); }
    // Blocks until the own worker has nothing left to do (benchmarks, thread tests).
    void WaitForWorker();

private:
    // Cancelled builds the worker may still be writing: deleted on this thread once done.
    void DropFinished();

    std::vector<SPending> m_pending;
    std::vector<std::unique_ptr<CEffectFrames>> m_cancelled;
    Runner m_runner;
    // Behind a pointer: the thread headers would cost every unit that sees the show.
    std::unique_ptr<QThreadPool> m_pool;
};

#endif
