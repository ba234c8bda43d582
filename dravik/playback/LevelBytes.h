#ifndef LEVELBYTES_H
#define LEVELBYTES_H

#include <QByteArray>

#include <cstring>

// The level bytes of one step record. A step hands its records their bytes out of its own
// block (a chase of thousands of steps on thousands of pixels holds millions of records),
// so a record costs no allocation of its own; the bytes move to the heap only when a record
// grows past what it was given, or when it was made without a block.
//
// Reads and writes like the QByteArray it replaces, and turns into one where a caller
// needs it.
class CLevelBytes
{
public:
    CLevelBytes() = default;
    CLevelBytes(const CLevelBytes& other);
    CLevelBytes& operator=(const CLevelBytes& other)
    {
        if (this != &other)
            Assign(other.m_data, other.m_size);
        return *this;
    }
    CLevelBytes& operator=(const QByteArray& bytes)
    {
        Assign(bytes.constData(), bytes.size());
        return *this;
    }
    ~CLevelBytes()
    {
        if (m_capacity > 0)
            delete[] m_data;
    }

    // Uses `storage` (room for `capacity` bytes, owned by someone who outlives this) from
    // now on, empty.
    void Borrow(char* storage, int capacity)
    {
        if (m_capacity > 0)
            delete[] m_data;
        m_data = storage;
        m_size = 0;
        m_capacity = ~(storage && capacity > 0 ? capacity : 0);
    }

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

    // `size` bytes of `c` (-1: the current size).
    CLevelBytes& fill(char c, int size = -1);
    // Grows with zeros or shrinks to `size` bytes.
    void resize(int size);
    void truncate(int size);
    void clear() { m_size = 0; }

    QByteArray toByteArray() const { return QByteArray(m_data, m_size); }
    operator QByteArray() const { return toByteArray(); }
    QByteArray toHex() const { return toByteArray().toHex(); }
    QByteArray mid(int pos, int len = -1) const { return toByteArray().mid(pos, len); }

    bool operator==(const QByteArray& other) const;
    bool operator!=(const QByteArray& other) const { return !(*this == other); }

private:
    int Capacity() const { return m_capacity < 0 ? ~m_capacity : m_capacity; }
    void Assign(const char* bytes, int count)
    {
        Reserve(count);
        if (count > 0)
            std::memcpy(m_data, bytes, static_cast<size_t>(count));
        m_size = count;
    }
    void Reserve(int capacity)
    {
        if (capacity > Capacity())
            Grow(capacity);
    }
    void Grow(int capacity);
    void Release();

    char* m_data = nullptr;
    int m_size = 0;
    // Heap bytes of this array when above 0; borrowed room of ~m_capacity bytes when below
    // (one field for both keeps a record, of which a step may hold thousands, small).
    int m_capacity = 0;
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
