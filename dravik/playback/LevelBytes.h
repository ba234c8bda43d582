#ifndef LEVELBYTES_H
#define LEVELBYTES_H

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <cstring>

// How many times the level bytes of any step may have been written since the program
// started: every writer of a step's bytes (the record views below, CStep's own) counts
// here, so that what keeps a render of the levels (the scene layer's keep) knows them moved
// without every caller having to tell it. A writer counts once per call, not per byte.
inline std::atomic<std::uint64_t> g_stepLevelsGeneration{1};

inline std::uint64_t StepLevelsGeneration()
{
    return g_stepLevelsGeneration.load(std::memory_order_relaxed);
}

inline void CountStepLevelsWrite()
{
    g_stepLevelsGeneration.fetch_add(1, std::memory_order_relaxed);
}

// The level bytes of one step record: a window onto its step's block (the record's bytes
// are not its own, so a chase of thousands of frames costs one block per frame). Reads and
// writes in place like the QByteArray it replaces and turns into one where a caller needs
// it; growing goes through the record (CFixtureLevels::PutLevel), which asks the step.
class CLevelBytes
{
public:
    CLevelBytes() = default;
    CLevelBytes(char* data, int size) : m_data(data), m_size(size) {}

    int size() const { return m_size; }
    int count() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    char at(int i) const { return m_data[i]; }
    char operator[](int i) const { return m_data[i]; }
    char& operator[](int i)
    {
        CountStepLevelsWrite();
        return m_data[i];
    }
    const char* constData() const { return m_data; }
    const char* data() const { return m_data; }
    char* data()
    {
        CountStepLevelsWrite();
        return m_data;
    }
    const char* begin() const { return m_data; }
    const char* end() const { return m_data + m_size; }

    // Every byte `c`.
    void fill(char c)
    {
        CountStepLevelsWrite();
        if (m_size > 0)
            std::memset(m_data, c, static_cast<size_t>(m_size));
    }

    QByteArray toByteArray() const { return QByteArray(m_data, m_size); }
    operator QByteArray() const { return toByteArray(); }
    QByteArray toHex() const { return toByteArray().toHex(); }
    QByteArray mid(int pos, int len = -1) const { return toByteArray().mid(pos, len); }

    bool operator==(const QByteArray& other) const
    {
        return other.size() == m_size && (m_size == 0 || std::memcmp(other.constData(), m_data, size_t(m_size)) == 0);
    }
    bool operator!=(const QByteArray& other) const { return !(*this == other); }

private:
    char* m_data = nullptr;
    int m_size = 0;
};

inline bool operator==(const QByteArray& a, const CLevelBytes& b)
{
    return b == a;
}

inline bool operator!=(const QByteArray& a, const CLevelBytes& b)
{
    return !(b == a);
}

#endif
