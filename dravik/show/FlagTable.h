#ifndef FLAGTABLE_H
#define FLAGTABLE_H

#include <algorithm>
#include <vector>

#include "show/UniverseTable.h"

// A flag layer, one byte per channel, that knows per universe how many of its flags are
// set (non-zero), so the tick can pass over every universe where none is. The rows are
// read-only from outside: every write goes through Set/Clear/Fill, the one place the
// counts are kept, and a writer that tries the rows directly does not compile.
class CFlagTable
{
public:
    enum { CHANNELS = CUniverseTable<unsigned char>::CHANNELS };

    // (Re)sizes to `universes` rows, every flag clear.
    void Allocate(int universes)
    {
        m_flags.Allocate(universes, 0);
        m_counts.assign(static_cast<size_t>(m_flags.Count()), 0);
    }
    void Free()
    {
        m_flags.Free();
        m_counts.clear();
        m_counts.shrink_to_fit();
    }

    int Count() const { return m_flags.Count(); }
    bool IsAllocated() const { return m_flags.IsAllocated(); }
    const unsigned char* operator[](int universe) const { return m_flags[universe]; }

    // How many flags of the universe are set; whether any is.
    int SetCount(int universe) const { return m_counts[static_cast<size_t>(universe)]; }
    bool Any(int universe) const { return m_counts[static_cast<size_t>(universe)] != 0; }

    // Writes one flag; true when it goes on (was clear, is set now).
    bool Set(int universe, int address, unsigned char value = 1)
    {
        unsigned char& flag = m_flags[universe][address];
        const bool wasClear = flag == 0;
        if (wasClear != (value == 0))
            m_counts[static_cast<size_t>(universe)] += wasClear ? 1 : -1;
        flag = value;
        return wasClear && value != 0;
    }
    void Clear(int universe, int address) { Set(universe, address, 0); }

    void Fill(unsigned char value)
    {
        m_flags.Fill(value);
        std::fill(m_counts.begin(), m_counts.end(), value ? int(CHANNELS) : 0);
    }
    void Fill(int universe, unsigned char value)
    {
        m_flags.Fill(universe, value);
        m_counts[static_cast<size_t>(universe)] = value ? int(CHANNELS) : 0;
    }

private:
    CUniverseTable<unsigned char> m_flags;
    std::vector<int> m_counts;
};

#endif
