#include "playback/RecordPool.h"

#include <algorithm>

void CRecordPool::Reserve(std::size_t bytes)
{
    bytes = Round(bytes);
    if (bytes <= m_left)
        return;
    // new[] gives memory aligned for any fundamental type, so the block starts aligned.
    m_blocks.emplace_back(new unsigned char[bytes]);
    m_next = m_blocks.back().get();
    m_left = bytes;
}

void* CRecordPool::Allocate(std::size_t bytes)
{
    bytes = Round(bytes);
    if (bytes > m_left) {
        // Records added one by one after the step was built: blocks grow so a step edited
        // record by record still makes few of them.
        Reserve(std::max(bytes, m_grow));
        m_grow = std::min<std::size_t>(m_grow * 2, 64 * 1024);
    }
    void* at = m_next;
    m_next += bytes;
    m_left -= bytes;
    return at;
}
