#ifndef FLAGTABLE_H
#define FLAGTABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "show/UniverseTable.h"

// A flag layer, one byte per channel, that knows per universe how many of its flags are
// set (non-zero), so the tick can pass over every universe where none is, and keeps every
// flag as a bit too: the tick reads a record's flags as one word from a row of 64 bytes
// instead of a byte each from a row of 512 (a show's scenes hold thousands of rows, and
// between ticks they fall out of the caches). The rows are read-only from outside: every
// write goes through Set/Clear/Fill/CopyFrom, the one place the counts and bits are kept,
// and a writer that tries the rows directly does not compile.
class CFlagTable
{
public:
    enum { CHANNELS = CUniverseTable<unsigned char>::CHANNELS };

    // (Re)sizes to `universes` rows, every flag clear.
    void Allocate(int universes)
    {
        m_flags.Allocate(universes, 0);
        m_counts.assign(static_cast<size_t>(m_flags.Count()), 0);
        m_bits.assign(static_cast<size_t>(m_flags.Count()) * WORDS, 0);
    }
    void Free()
    {
        m_flags.Free();
        m_counts.clear();
        m_counts.shrink_to_fit();
        m_bits.clear();
        m_bits.shrink_to_fit();
    }

    int Count() const { return m_flags.Count(); }
    bool IsAllocated() const { return m_flags.IsAllocated(); }
    const unsigned char* operator[](int universe) const { return m_flags[universe]; }

    // How many flags of the universe are set; whether any is.
    int SetCount(int universe) const { return m_counts[static_cast<size_t>(universe)]; }
    bool Any(int universe) const { return m_counts[static_cast<size_t>(universe)] != 0; }

    // Bit i: whether the flag at `address` + i is set, for `count` flags (1 to 64) that lie
    // inside the universe.
    std::uint64_t Bits(int universe, int address, int count) const
    {
        const std::uint64_t* row = m_bits.data() + static_cast<size_t>(universe) * WORDS;
        const int word = address >> 6;
        const int shift = address & 63;
        std::uint64_t bits = row[word] >> shift;
        if (shift + count > 64)
            bits |= row[word + 1] << (64 - shift);
        return count >= 64 ? bits : bits & ((std::uint64_t(1) << count) - 1);
    }
    // Where the universe's bits lie (to ask the caches for them early).
    const std::uint64_t* BitRow(int universe) const { return m_bits.data() + static_cast<size_t>(universe) * WORDS; }

    // Writes one flag; true when it goes on (was clear, is set now).
    bool Set(int universe, int address, unsigned char value = 1)
    {
        unsigned char& flag = m_flags[universe][address];
        const bool wasClear = flag == 0;
        if (wasClear != (value == 0)) {
            m_counts[static_cast<size_t>(universe)] += wasClear ? 1 : -1;
            m_bits[static_cast<size_t>(universe) * WORDS + static_cast<size_t>(address >> 6)] ^=
                std::uint64_t(1) << (address & 63);
        }
        flag = value;
        return wasClear && value != 0;
    }
    void Clear(int universe, int address) { Set(universe, address, 0); }

    void Fill(unsigned char value)
    {
        m_flags.Fill(value);
        std::fill(m_counts.begin(), m_counts.end(), value ? int(CHANNELS) : 0);
        std::fill(m_bits.begin(), m_bits.end(), value ? ~std::uint64_t(0) : 0);
    }
    void Fill(int universe, unsigned char value)
    {
        m_flags.Fill(universe, value);
        m_counts[static_cast<size_t>(universe)] = value ? int(CHANNELS) : 0;
        std::fill_n(m_bits.begin() + static_cast<std::ptrdiff_t>(universe) * WORDS, WORDS,
                    value ? ~std::uint64_t(0) : 0);
    }
    // The flags of `source` in the universes both tables have; the others stay as they are.
    void CopyFrom(const CFlagTable& source)
    {
        const int universes = std::min(Count(), source.Count());
        for (int u = 0; u < universes; ++u) {
            std::copy_n(source.m_flags[u], int(CHANNELS), m_flags[u]);
            m_counts[static_cast<size_t>(u)] = source.m_counts[static_cast<size_t>(u)];
            std::copy_n(source.m_bits.begin() + static_cast<std::ptrdiff_t>(u) * WORDS, WORDS,
                        m_bits.begin() + static_cast<std::ptrdiff_t>(u) * WORDS);
        }
    }

private:
    enum { WORDS = CHANNELS / 64 };
    CUniverseTable<unsigned char> m_flags;
    std::vector<int> m_counts;
    std::vector<std::uint64_t> m_bits;   // WORDS per universe
};

#endif
