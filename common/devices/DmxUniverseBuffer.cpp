#include "devices/DmxUniverseBuffer.h"

#include <algorithm>
#include <cstring>

CDmxUniverseBuffer::CDmxUniverseBuffer(int nbUniverses)
{
    Resize(nbUniverses);
}

void CDmxUniverseBuffer::ResizeFrame(Frame& frame) const
{
    frame.levels.assign(size_t(m_nbUniverses) * UniverseSize, 0);
    frame.used.assign(size_t(m_nbUniverses), 0);
}

void CDmxUniverseBuffer::Resize(int nbUniverses)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_nbUniverses = std::max(nbUniverses, 0);
    for (Frame* frame : {&m_write, &m_published, &m_read})
        ResizeFrame(*frame);
    m_fresh = false;
}

void CDmxUniverseBuffer::WriteUniverse(int universe, const unsigned char* levels)
{
    if (IsValid(universe) && levels)
        std::memcpy(m_write.levels.data() + size_t(universe) * UniverseSize, levels, UniverseSize);
}

unsigned char* CDmxUniverseBuffer::GetWriteUniverse(int universe)
{
    return IsValid(universe) ? m_write.levels.data() + size_t(universe) * UniverseSize : nullptr;
}

void CDmxUniverseBuffer::SetUniverseUsed(int universe, bool used)
{
    if (IsValid(universe))
        m_write.used[size_t(universe)] = used ? 1 : 0;
}

void CDmxUniverseBuffer::CommitFrame()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Same sizes on both sides: assignment copies without allocating.
    m_published.levels = m_write.levels;
    m_published.used = m_write.used;
    m_fresh = true;
}

bool CDmxUniverseBuffer::ReadFrame()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_fresh)
        return false;
    // The published frame becomes the reader's as it is, without a copy; the reader's last
    // one (merged input and all) waits in its place for the next commit, which overwrites
    // it whole before anyone reads it again.
    m_read.levels.swap(m_published.levels);
    m_read.used.swap(m_published.used);
    m_fresh = false;
    return true;
}

unsigned char* CDmxUniverseBuffer::GetReadUniverse(int universe)
{
    return IsValid(universe) ? m_read.levels.data() + size_t(universe) * UniverseSize : nullptr;
}

bool CDmxUniverseBuffer::IsUniverseUsed(int universe) const
{
    return IsValid(universe) && m_read.used[size_t(universe)] != 0;
}
