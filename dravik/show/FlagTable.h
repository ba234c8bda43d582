#ifndef FLAGTABLE_H
#define FLAGTABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/UniverseTable.h"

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

    CFlagTable() = default;
    CFlagTable(const CFlagTable&) = delete;
    CFlagTable& operator=(const CFlagTable&) = delete;

    // (Re)sizes to `universes` rows, every flag clear. A universe gets its row of bytes
    // when a flag in it is first set: a scene of a few fixtures on a show of many universes
    // holds the rows it uses, not 512 bytes for each universe. The bits of every universe
    // come with the first row: a scene that plays nothing (a project may hold thousands)
    // costs a pointer and a count per universe.
    void Allocate(int universes);
    void Free();

    // Every row this table comes to hold, `follower` (of the same size) holds too, so that
    // it never has to make one while a tick writes it (the scene's snap flags follow its
    // active flags).
    void SetFollower(CFlagTable* follower) { m_follower = follower; }

    int Count() const { return static_cast<int>(m_own.size()); }
    bool IsAllocated() const { return !m_own.empty(); }
    // The universe's flags (zeros while none was ever set there).
    const unsigned char* operator[](int universe) const
    {
        const unsigned char* row = m_own[static_cast<size_t>(universe)].get();
        return row ? row : Zeros();
    }
    // Changes whenever a flag goes on or off or the table is sized again, and is never the
    // same for two tables: what was derived from the flags (a step plan's fully active
    // records) holds while the table and its generation are the same.
    std::uint64_t Generation() const { return m_generation; }

    // Whether the universe has a row of its own (for tests of the memory a table takes).
    bool HasRow(int universe) const { return m_own[static_cast<size_t>(universe)] != nullptr; }

    // How many flags of the universe are set; whether any is.
    int SetCount(int universe) const { return m_counts[static_cast<size_t>(universe)]; }
    // Every universe's SetCount, for a loop that keeps the table's fields out of memory.
    const int* SetCounts() const { return m_counts.data(); }
    bool Any(int universe) const { return m_counts[static_cast<size_t>(universe)] != 0; }

    // Bit i: whether the flag at `address` + i is set, for `count` flags (1 to 64) that lie
    // inside the universe.
    std::uint64_t Bits(int universe, int address, int count) const
    {
        if (m_bits.empty())
            return 0;
        const std::uint64_t* row = m_bits.data() + static_cast<size_t>(universe) * WORDS;
        const int word = address >> 6;
        const int shift = address & 63;
        std::uint64_t bits = row[word] >> shift;
        if (shift + count > 64)
            bits |= row[word + 1] << (64 - shift);
        return count >= 64 ? bits : bits & ((std::uint64_t(1) << count) - 1);
    }

    // Writes one flag; true when it goes on (was clear, is set now).
    bool Set(int universe, int address, unsigned char value = 1)
    {
        const size_t u = static_cast<size_t>(universe);
        if (!m_own[u] && value == 0)
            return false;   // a universe without a row has every flag clear already
        unsigned char& flag = OwnRow(universe)[address];
        const bool wasClear = flag == 0;
        if (wasClear != (value == 0)) {
            ++m_generation;
            m_counts[u] += wasClear ? 1 : -1;
            m_bits[u * WORDS + static_cast<size_t>(address >> 6)] ^= std::uint64_t(1) << (address & 63);
        }
        flag = value;
        return wasClear && value != 0;
    }
    void Clear(int universe, int address) { Set(universe, address, 0); }
    // Clears the flags at [address, address + count) of the universe, which must lie inside
    // it: found through the bits, so a range with few or no flags set costs little.
    void ClearRange(int universe, int address, int count)
    {
        const size_t u = static_cast<size_t>(universe);
        if (m_counts[u] == 0)
            return;
        unsigned char* row = m_own[u].get();
        std::uint64_t* bits = m_bits.data() + u * WORDS;
        const int end = address + count;
        for (int a = address; a < end;) {
            const int word = a >> 6;
            const int first = a & 63;
            const int last = std::min(end - (word << 6), 64);     // one past, in the word
            const std::uint64_t mask = (last == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << last) - 1) &
                                       ~((std::uint64_t(1) << first) - 1);
            if (bits[word] & mask)
                ++m_generation;
            for (std::uint64_t set = bits[word] & mask; set; set &= set - 1) {
                row[(word << 6) + __builtin_ctzll(set)] = 0;
                --m_counts[u];
            }
            bits[word] &= ~mask;
            a = (word + 1) << 6;
        }
    }

    // Sets the flags at [address, address + count) of the universe (which must lie inside
    // it, `count` 1 to 64) to bit i of `bits` each: a writer that sets the same flags of a
    // range on every tick changes nothing, the generation included, the second time.
    void AssignRange(int universe, int address, int count, std::uint64_t bits)
    {
        const std::uint64_t range = count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
        bits &= range;
        if (!bits) {
            ClearRange(universe, address, count);   // mostly a universe without flags
            return;
        }
        const int word = address >> 6;
        const int shift = address & 63;
        AssignWord(universe, word, range << shift, bits << shift);
        if (shift + count > 64)
            AssignWord(universe, word + 1, range >> (64 - shift), bits >> (64 - shift));
    }

    void Fill(unsigned char value);
    void Fill(int universe, unsigned char value);
    // The flags of `source` in the universes both tables have; the others stay as they are.
    void CopyFrom(const CFlagTable& source);

private:
    enum { WORDS = CHANNELS / 64 };

    // A table's generations count up from its own epoch, which no other table and none of
    // its own earlier sizes share (2^32 changes apart).
    static std::uint64_t NewEpoch();

    static const unsigned char* Zeros()
    {
        static const unsigned char zeros[CHANNELS] = {};
        return zeros;
    }
    // The flags of `mask` in the word to those of `want`.
    void AssignWord(int universe, int word, std::uint64_t mask, std::uint64_t want)
    {
        const size_t u = static_cast<size_t>(universe);
        if (m_bits.empty()) {
            if (!(want & mask))
                return;
            OwnRow(universe);
        }
        std::uint64_t& bits = m_bits[u * WORDS + static_cast<size_t>(word)];
        const std::uint64_t change = (bits ^ want) & mask;
        if (!change)
            return;
        ++m_generation;
        unsigned char* row = OwnRow(universe) + (word << 6);
        for (std::uint64_t left = change; left; left &= left - 1) {
            const int i = __builtin_ctzll(left);
            const bool on = (want >> i) & 1;
            row[i] = on ? 1 : 0;
            m_counts[u] += on ? 1 : -1;
        }
        bits ^= change;
    }

    unsigned char* OwnRow(int universe)
    {
        unsigned char* row = m_own[static_cast<size_t>(universe)].get();
        return row ? row : MakeRow(universe);
    }
    // The universe's first row (and the bits of every universe with the table's first).
    unsigned char* MakeRow(int universe);

    std::vector<std::unique_ptr<unsigned char[]>> m_own;   // null: the universe has no row yet
    std::vector<int> m_counts;
    std::vector<std::uint64_t> m_bits;                     // WORDS per universe, or none before the first row
    CFlagTable* m_follower = nullptr;
    std::uint64_t m_generation = NewEpoch();
};

#endif
