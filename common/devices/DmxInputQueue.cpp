/*
 * Collects input per universe under a lock until the taker empties the list.
 */
#include "devices/DmxInputQueue.h"

#include <algorithm>
#include <cstring>

void CDmxInputQueue::Push(int universe, const unsigned char* levels, int count)
{
    count = std::clamp(count, 0, 512);
    // Null levels still queue the universe, with nothing copied.
    if (!levels)
        count = 0;
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = std::find_if(m_queued.begin(), m_queued.end(),
                           [universe](const SDmxInputUniverse& e) { return e.universe == universe; });
    if (it == m_queued.end()) {
        m_queued.emplace_back();
        it = m_queued.end() - 1;
        it->universe = universe;
    }
    if (count > 0)
        std::memcpy(it->levels, levels, size_t(count));
    // Never shrinks: 512 levels followed by 24 leave 512, the first 24 new.
    it->count = std::max(it->count, count);
}

std::vector<SDmxInputUniverse> CDmxInputQueue::Take()
{
    std::vector<SDmxInputUniverse> taken;
    std::lock_guard<std::mutex> lock(m_lock);
    // Swapping keeps the lock short, as no levels are copied.
    taken.swap(m_queued);
    return taken;
}

bool CDmxInputQueue::IsEmpty() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_queued.empty();
}
