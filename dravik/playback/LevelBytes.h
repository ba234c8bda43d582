#ifndef LEVELBYTES_H
#define LEVELBYTES_H

#include <QByteArray>

#include <cstring>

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
    char& operator[](int i) { return m_data[i]; }
    const char* constData() const { return m_data; }
    const char* data() const { return m_data; }
    char* data() { return m_data; }
    const char* begin() const { return m_data; }
    const char* end() const { return m_data + m_size; }

    // Every byte `c`.
    void fill(char c)
    {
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
