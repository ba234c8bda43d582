#ifndef ORBENA_RECORDBYTES_H
#define ORBENA_RECORDBYTES_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orbena {

// How many times a step record was made, deleted or had its levels opened for writing
// since the program started. The steps keep copies of their records for the tick
// (CStepPlaces) and compare the count they copied at with this one.
inline std::atomic<std::uint64_t> g_recordChanges{1};

inline std::uint64_t RecordChanges()
{
    return g_recordChanges.load(std::memory_order_relaxed);
}

inline void CountRecordChange()
{
    g_recordChanges.fetch_add(1, std::memory_order_relaxed);
}

// The level bytes of one step record, used like the vector of bytes they are. Every way to
// write them (a non-const element or data pointer, a resize, an assignment) counts in
// RecordChanges() first, so that no writer has to tell the copies; reading through a const
// record counts nothing. Begin and end are read-only: write through data() or [].
// A pointer taken for writing is for writing then, not kept past the next tick.
class CRecordBytes
{
public:
    using value_type = unsigned char;
    using size_type = std::size_t;
    using const_iterator = const unsigned char*;
    using iterator = const unsigned char*;

    CRecordBytes() = default;
    // A copy belongs to a new record, which counts itself.
    CRecordBytes(const CRecordBytes& other) = default;
    CRecordBytes& operator=(const CRecordBytes& other)
    {
        CountRecordChange();
        m_bytes = other.m_bytes;
        return *this;
    }
    CRecordBytes& operator=(std::initializer_list<unsigned char> bytes)
    {
        CountRecordChange();
        m_bytes = bytes;
        return *this;
    }
    CRecordBytes& operator=(const std::vector<unsigned char>& bytes)
    {
        CountRecordChange();
        m_bytes = bytes;
        return *this;
    }

    size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    unsigned char operator[](size_t i) const { return m_bytes[i]; }
    unsigned char& operator[](size_t i)
    {
        CountRecordChange();
        return m_bytes[i];
    }
    unsigned char at(size_t i) const { return m_bytes.at(i); }
    const unsigned char* data() const { return m_bytes.data(); }
    unsigned char* data()
    {
        CountRecordChange();
        return m_bytes.data();
    }
    const unsigned char* begin() const { return m_bytes.data(); }
    const unsigned char* end() const { return m_bytes.data() + m_bytes.size(); }

    void resize(size_t n, unsigned char value = 0)
    {
        CountRecordChange();
        m_bytes.resize(n, value);
    }
    void assign(size_t n, unsigned char value)
    {
        CountRecordChange();
        m_bytes.assign(n, value);
    }

    bool operator==(const CRecordBytes& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CRecordBytes& other) const { return m_bytes != other.m_bytes; }
    bool operator==(const std::vector<unsigned char>& other) const { return m_bytes == other; }
    bool operator!=(const std::vector<unsigned char>& other) const { return m_bytes != other; }

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace orbena

#endif
