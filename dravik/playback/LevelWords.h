#ifndef LEVELWORDS_H
#define LEVELWORDS_H

// A record's levels go out a word at a time (four or eight channels, the last word
// overlapping the one before): the tick renders thousands of records of a few channels
// each, and a loop per channel costs more than the levels themselves. Shared by the step
// render and the fading writers.

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// On a little-endian machine a word's byte i is channel i.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define OB_WORD_RECORDS 1
#endif

namespace LevelWords {
#ifdef OB_WORD_RECORDS
// Bit i of the low eight bits as byte i: 0xFF where set, 0 where clear.
inline std::uint64_t ByteMask(std::uint64_t bits)
{
    const std::uint64_t spread = ((bits & 0xFF) * 0x0101010101010101ULL) & 0x8040201008040201ULL;
    const std::uint64_t high = ((spread + 0x7F7F7F7F7F7F7F7FULL) | spread) & 0x8080808080808080ULL;
    return (high >> 7) * 0xFF;
}

// The higher of each pair of bytes.
inline std::uint64_t MaxBytes(std::uint64_t a, std::uint64_t b)
{
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i m = _mm_max_epu8(_mm_cvtsi64_si128(static_cast<long long>(a)),
                                   _mm_cvtsi64_si128(static_cast<long long>(b)));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(m));
#else
    std::uint64_t r = 0;
    for (int k = 0; k < 64; k += 8)
        r |= std::max((a >> k) & 0xFF, (b >> k) & 0xFF) << k;
    return r;
#endif
}

// `width` (4 or 8) channels of a record: its level where the channel is active (bit i of
// `active`), by priority. Writing a channel twice gives what writing it once does, so the
// words of a record may overlap.
template <int width>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void WriteWord(unsigned char* out, const unsigned char* level, std::uint64_t active, bool htp)
{
    std::uint64_t current = 0;
    std::uint64_t levels = 0;
    std::memcpy(&current, out, width);
    std::memcpy(&levels, level, width);
    const std::uint64_t mask = ByteMask(active & ((1u << width) - 1));
    const std::uint64_t result = htp ? MaxBytes(current, levels & mask) : (levels & mask) | (current & ~mask);
    std::memcpy(out, &result, width);
}
#endif

// The `n` levels (at most 64) where bit i of `active` is set, by priority: overwrite, or
// the higher level with `htp`.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void WriteLevels(unsigned char* out, const unsigned char* level, int n, std::uint64_t active, bool htp)
{
#ifdef OB_WORD_RECORDS
    if (n >= 8) {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            WriteWord<8>(out + i, level + i, active >> i, htp);
        if (i < n)
            WriteWord<8>(out + n - 8, level + n - 8, active >> (n - 8), htp);
        return;
    }
    if (n >= 4) {
        WriteWord<4>(out, level, active, htp);
        if (n > 4)
            WriteWord<4>(out + n - 4, level + n - 4, active >> (n - 4), htp);
        return;
    }
#endif
    if (htp) {
        for (int i = 0; i < n; ++i) {
            if (((active >> i) & 1) && level[i] > out[i])
                out[i] = level[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if ((active >> i) & 1)
                out[i] = level[i];
        }
    }
}
}

#endif
