/*
 * Queues effect starts while their frames are built elsewhere and gives them back in start order.
 * Add stores the copy with its build in m_pending and passes the work to the runner or the pool;
 * TakeReady looks at the front entry alone. Cancel moves a build to m_cancelled, where
 * DropFinished frees it once Done() is true. Neither list is locked, so these calls belong on one
 * thread.
 */
#include "playback/EffectStarts.h"

#include <QThreadPool>

#include <algorithm>

#include "playback/EffectFrames.h"
#include "playback/EffectScene.h"

CEffectStarts::CEffectStarts() : m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(1);
}

CEffectStarts::~CEffectStarts()
{
    Cancel([](const CEffectScene*) { return true; });
    // Queued tasks hold raw pointers to builds that now sit in m_cancelled, so the pool must be
    // idle before that vector is freed.
    m_pool->waitForDone();
}

void CEffectStarts::SetRunner(Runner runner)
{
    m_runner = std::move(runner);
}

void CEffectStarts::Add(CEffectScene* copy, std::unique_ptr<CEffectFrames> frames, int step, int time)
{
    // The worker reaches the build through this pointer alone; the build lives here, on
    // this thread, until its worker has set it done.
    CEffectFrames* work = frames.get();
    m_pending.push_back(SPending{copy, std::move(frames), step, time});
    std::function<void()> task = [work] { work->Build(); };
    if (m_runner)
        m_runner(std::move(task));
    else
        m_pool->start(std::move(task));
}

CEffectStarts::SPending CEffectStarts::TakeReady(bool& ready)
{
    DropFinished();
    ready = !m_pending.empty() && m_pending.front().frames->Done();
    if (!ready)
        return SPending();
    SPending taken = std::move(m_pending.front());
    m_pending.erase(m_pending.begin());
    return taken;
}

int CEffectStarts::Cancel(const std::function<bool(const CEffectScene*)>& cancel)
{
    int count = 0;
    // Walking backwards keeps the indexes still to visit valid after an erase.
    for (size_t i = m_pending.size(); i-- > 0;) {
        SPending& pending = m_pending[i];
        if (!cancel(pending.copy))
            continue;
        pending.frames->Cancel();
        // Moving the build out first means that erasing the entry does not free memory a task may
        // still be writing.
        m_cancelled.push_back(std::move(pending.frames));
        // The worker never reads the copy: it goes now.
        delete pending.copy;
        m_pending.erase(m_pending.begin() + std::ptrdiff_t(i));
        ++count;
    }
    DropFinished();
    return count;
}

void CEffectStarts::WaitForWorker()
{
    m_pool->waitForDone();
}

void CEffectStarts::DropFinished()
{
    m_cancelled.erase(std::remove_if(m_cancelled.begin(), m_cancelled.end(),
                                     [](const std::unique_ptr<CEffectFrames>& frames) { return frames->Done(); }),
                      m_cancelled.end());
}
