/*
 * Keeps a resizable run of level bytes: filling and resizing reserve room before they write, and
 * shrinking only lowers the size.
 */
#include "playback/LevelBytes.h"

#include <algorithm>
#include <cstring>

CLevelBytes::CLevelBytes(const CLevelBytes& other)
{
    *this = other;
}

void CLevelBytes::Release()
{
    // Only a positive capacity marks m_data as a heap block to delete; otherwise the pointer is
    // just dropped.
    if (m_capacity > 0)
        delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
}

void CLevelBytes::Grow(int capacity)
{
    const int room = Capacity();
    // Doubling keeps a record grown one channel at a time from copying on every channel.
    const int grown = std::max(capacity, room * 2);
    // With room for 8, asking for 9 allocates 16, and asking for 40 allocates 40.
    char* bytes = new char[static_cast<size_t>(grown)];
    if (m_size > 0)
        std::memcpy(bytes, m_data, static_cast<size_t>(m_size));
    const int size = m_size;
    Release();
    m_data = bytes;
    m_size = size;
    m_capacity = grown;
}

CLevelBytes& CLevelBytes::fill(char c, int size)
{
    // A negative size keeps the current one and refills it.
    if (size >= 0) {
        Reserve(size);
        m_size = size;
    }
    if (m_size > 0)
        std::memset(m_data, c, static_cast<size_t>(m_size));
    return *this;
}

void CLevelBytes::resize(int size)
{
    size = std::max(size, 0);
    if (size > m_size) {
        Reserve(size);
        // Growing from 2 to 5 zeroes bytes 2 to 4.
        std::memset(m_data + m_size, 0, static_cast<size_t>(size - m_size));
    }
    m_size = size;
}

void CLevelBytes::truncate(int size)
{
    if (size >= 0 && size < m_size)
        m_size = size;
}

bool CLevelBytes::operator==(const QByteArray& other) const
{
    return other.size() == m_size && (m_size == 0 || std::memcmp(other.constData(), m_data, size_t(m_size)) == 0);
}
