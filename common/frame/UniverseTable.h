#ifndef UNIVERSETABLE_H
#define UNIVERSETABLE_H

#include <algorithm>
#include <vector>

// One 512-entry array per universe, reached as table[universe][address] or, for code that
// walks universes, as a T** row table. All rows live in one block allocated once, so a
// tick that scans the layers never allocates.
template <typename T>
class CUniverseTable
{
public:
    enum { CHANNELS = 512 };

    // (Re)sizes to `universes` rows, every entry `initial`.
    void Allocate(int universes, T initial)
    {
        const int n = std::max(universes, 0);
        m_data.assign(static_cast<size_t>(n) * CHANNELS, initial);
        m_rows.resize(static_cast<size_t>(n));
        for (int u = 0; u < n; ++u)
            m_rows[static_cast<size_t>(u)] = m_data.data() + static_cast<size_t>(u) * CHANNELS;
    }
    void Free()
    {
        m_data.clear();
        m_data.shrink_to_fit();
        m_rows.clear();
        m_rows.shrink_to_fit();
    }

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsAllocated() const { return !m_rows.empty(); }
    // The row table; null while nothing is allocated.
    T** Data() { return m_rows.empty() ? nullptr : m_rows.data(); }
    T* operator[](int universe) const { return m_rows[static_cast<size_t>(universe)]; }

    void Fill(T value) { std::fill(m_data.begin(), m_data.end(), value); }
    void Fill(int universe, T value) { std::fill_n(m_rows[static_cast<size_t>(universe)], CHANNELS, value); }

private:
    std::vector<T> m_data;
    std::vector<T*> m_rows;
};

#endif
