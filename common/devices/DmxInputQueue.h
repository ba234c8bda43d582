#ifndef DMXINPUTQUEUE_H
#define DMXINPUTQUEUE_H

#include <mutex>
#include <vector>

// One universe of DMX input as it was when it was queued.
struct SDmxInputUniverse
{
    int universe = -1;
    int count = 0;                   // levels received, from channel 1
    unsigned char levels[512] = {};
};

// DMX input universes handed from one thread to another: the universe number travels with
// a copy of its levels, so the taker never reads levels the other thread is rewriting, and
// the list is only touched under the lock (held for a copy of 512 bytes at most).
class CDmxInputQueue
{
public:
    // Queues the first `count` levels (cut to 0..512) of `universe`. A universe already
    // queued keeps its place and takes the new levels over the ones queued before.
    void Push(int universe, const unsigned char* levels, int count = 512);
    // Everything queued, oldest first; the queue is then empty.
    std::vector<SDmxInputUniverse> Take();
    bool IsEmpty() const;

private:
    mutable std::mutex m_lock;
    std::vector<SDmxInputUniverse> m_queued;
};

// A list handed from one thread to another whole: Push appends, Take empties it.
template <class T>
class CHandOverList
{
public:
    void Push(const T& item)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_items.push_back(item);
    }
    std::vector<T> Take()
    {
        std::vector<T> taken;
        std::lock_guard<std::mutex> lock(m_lock);
        taken.swap(m_items);
        return taken;
    }

private:
    std::mutex m_lock;
    std::vector<T> m_items;
};

#endif
