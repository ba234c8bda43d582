#include "show/FlagTable.h"

#include <algorithm>
#include <atomic>

// Sizing, filling and copying whole tables happen when a scene is built, started or
// edited, never per channel: they live here so that the many units that see the table
// do not compile them. The per-channel reads and writes stay inline in the header.

void CFlagTable::Allocate(int universes)
{
    m_generation = NewEpoch();
    const size_t n = static_cast<size_t>(std::max(universes, 0));
    m_own.clear();
    m_own.resize(n);
    m_counts.assign(n, 0);
    m_bits.clear();
}

void CFlagTable::Free()
{
    m_generation = NewEpoch();
    m_own.clear();
    m_own.shrink_to_fit();
    m_counts.clear();
    m_counts.shrink_to_fit();
    m_bits.clear();
    m_bits.shrink_to_fit();
}

void CFlagTable::Fill(unsigned char value)
{
    for (int u = 0; u < Count(); ++u)
        Fill(u, value);
}

void CFlagTable::Fill(int universe, unsigned char value)
{
    const size_t u = static_cast<size_t>(universe);
    if (!m_own[u] && value == 0)
        return;
    ++m_generation;
    std::fill_n(OwnRow(universe), int(CHANNELS), value);
    m_counts[u] = value ? int(CHANNELS) : 0;
    std::fill_n(m_bits.begin() + static_cast<std::ptrdiff_t>(u * WORDS), WORDS, value ? ~std::uint64_t(0) : 0);
}

void CFlagTable::CopyFrom(const CFlagTable& source)
{
    ++m_generation;
    const int universes = std::min(Count(), source.Count());
    for (int u = 0; u < universes; ++u) {
        const size_t i = static_cast<size_t>(u);
        if (source.m_own[i])
            std::copy_n(source.m_own[i].get(), int(CHANNELS), OwnRow(u));
        else if (m_own[i])
            std::fill_n(m_own[i].get(), int(CHANNELS), 0);
        m_counts[i] = source.m_counts[i];
        if (m_bits.empty())
            continue;   // neither has a row: no flag to copy
        const auto to = m_bits.begin() + static_cast<std::ptrdiff_t>(i * WORDS);
        if (source.m_bits.empty())
            std::fill_n(to, WORDS, 0);
        else
            std::copy_n(source.m_bits.begin() + static_cast<std::ptrdiff_t>(i * WORDS), WORDS, to);
    }
}

std::uint64_t CFlagTable::NewEpoch()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed) << 32;
}

unsigned char* CFlagTable::MakeRow(int universe)
{
    const size_t u = static_cast<size_t>(universe);
    if (m_bits.empty())
        m_bits.assign(m_own.size() * WORDS, 0);
    m_own[u].reset(new unsigned char[CHANNELS]());
    if (m_follower && universe < m_follower->Count())
        m_follower->OwnRow(universe);
    return m_own[u].get();
}
