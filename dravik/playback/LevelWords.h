#ifndef LEVELWORDS_H
#define LEVELWORDS_H

// A record's levels go out a word at a time (four or eight channels, the last word
// overlapping the one before): the tick renders thousands of records of a few channels
// each, and a loop per channel costs more than the levels themselves. Shared by the step
// render and the fading writers.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// On a little-endian machine a word's byte i is channel i.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define OB_WORD_RECORDS 1
#endif

// The word writers run inside the tick's record loops, where everything must stay in
// registers: always inline, the callables handed to ForEachWord too.
#if defined(__GNUC__)
#define OB_WORDS_INLINE __attribute__((always_inline))
#else
#define OB_WORDS_INLINE
#endif

namespace LevelWords {
// Calls word(i, width) over `n` (4 to 64) channels in words of 8 (of 4 below 8 channels),
// the width as a compile-time constant; the last word overlaps the one before, so `word`
// must give the same result for a channel met twice.
template <typename Word>
OB_WORDS_INLINE
inline void ForEachWord(int n, Word word)
{
    constexpr std::integral_constant<int, 8> eight;
    constexpr std::integral_constant<int, 4> four;
    if (n >= 8) {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            word(i, eight);
        if (i < n)
            word(n - 8, eight);
    } else {
        word(0, four);
        if (n > 4)
            word(n - 4, four);
    }
}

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
OB_WORDS_INLINE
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

// The same with every channel active: most records are, and then neither a mask nor (but
// with `htp`) what the output held is needed.
template <int width>
OB_WORDS_INLINE
inline void WriteWholeWord(unsigned char* out, const unsigned char* level, bool htp)
{
    std::uint64_t levels = 0;
    std::memcpy(&levels, level, width);
    if (htp) {
        std::uint64_t current = 0;
        std::memcpy(&current, out, width);
        levels = MaxBytes(current, levels);
    }
    std::memcpy(out, &levels, width);
}
#endif

// The `n` levels (at most 64), every channel active, by priority: overwrite, or the higher
// level with `htp`.
OB_WORDS_INLINE
inline void WriteAllLevels(unsigned char* out, const unsigned char* level, int n, bool htp)
{
#ifdef OB_WORD_RECORDS
    if (n >= 4) {
        ForEachWord(n, [&](int i, auto width) OB_WORDS_INLINE { WriteWholeWord<width>(out + i, level + i, htp); });
        return;
    }
#endif
    for (int i = 0; i < n; ++i) {
        if (!htp || level[i] > out[i])
            out[i] = level[i];
    }
}

// The `n` levels (at most 64) where bit i of `active` is set, by priority: overwrite, or
// the higher level with `htp`.
OB_WORDS_INLINE
inline void WriteLevels(unsigned char* out, const unsigned char* level, int n, std::uint64_t active, bool htp)
{
#ifdef OB_WORD_RECORDS
    if (n >= 4) {
        const std::uint64_t all = n >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        if ((active & all) == all) {
            WriteAllLevels(out, level, n, htp);
        } else {
            ForEachWord(n, [&](int i, auto width) OB_WORDS_INLINE {
                WriteWord<width>(out + i, level + i, active >> i, htp);
            });
        }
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
