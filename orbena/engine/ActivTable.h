#ifndef ORBENA_ACTIVTABLE_H
#define ORBENA_ACTIVTABLE_H

#include <atomic>
#include <cstdint>

#include "frame/UniverseTable.h"

namespace orbena {

// A scene's activ channels, one flag byte per channel and universe, used like the universe
// table it holds, with a generation: every way to write the flags (a non-const row, a fill,
// a new size, a table moved in) gives the table a generation no table had before, so what
// was derived from the flags (a step's fully activ records) holds while the generation is
// the same. Reading through a const table changes nothing: the tick reads it so.
class CActivTable
{
public:
    enum { CHANNELS = CUniverseTable<unsigned char>::CHANNELS };

    CActivTable() = default;
    CActivTable(const CActivTable&) = delete;
    CActivTable& operator=(const CActivTable&) = delete;
    CActivTable& operator=(CUniverseTable<unsigned char>&& flags)
    {
        Touch();
        m_flags = std::move(flags);
        return *this;
    }

    void Allocate(int universes, unsigned char initial)
    {
        Touch();
        m_flags.Allocate(universes, initial);
    }
    void Free()
    {
        Touch();
        m_flags.Free();
    }
    int Count() const { return m_flags.Count(); }

    unsigned char* operator[](int universe)
    {
        Touch();
        return m_flags[universe];
    }
    const unsigned char* operator[](int universe) const { return m_flags[universe]; }
    // The row table for reading; null while nothing is allocated.
    const unsigned char* const* Rows() const { return const_cast<CUniverseTable<unsigned char>&>(m_flags).Data(); }

    void Fill(unsigned char value)
    {
        Touch();
        m_flags.Fill(value);
    }

    std::uint64_t Generation() const { return m_generation; }

private:
    void Touch() { m_generation = s_generations.fetch_add(1, std::memory_order_relaxed) + 1; }

    static inline std::atomic<std::uint64_t> s_generations{0};
    CUniverseTable<unsigned char> m_flags;
    std::uint64_t m_generation = s_generations.fetch_add(1, std::memory_order_relaxed) + 1;
};

} // namespace orbena

#endif
