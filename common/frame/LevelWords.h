#ifndef LEVELWORDS_H
#define LEVELWORDS_H

// A record's levels go out a word at a time (four or eight channels, the last word
// overlapping the one before): the tick renders thousands of records of a few channels
// each, and a loop per channel costs more than the levels themselves. Shared by both
// engines' step renders and fading writers.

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
        // Most records are of 8 to 16 channels: one or two words, without the loop.
        if (n <= 16) {
            word(0, eight);
            if (n > 8)
                word(n - 8, eight);
            return;
        }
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

// The fade of `n` (4 to 64) 8-bit levels from `from` to `target` into `mixed` at `ratio`,
// as a fade of one channel gives it: target x ratio + (1 - ratio) x from in single
// precision, truncated, a target equal to its start taken as it is; eight channels at a
// time. Writes nothing but `mixed`, so any of the rows may be the output.
OB_WORDS_INLINE
inline void MixLevels(const unsigned char* target, const unsigned char* from, int n, float ratio,
                      unsigned char* mixed)
{
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128 toward = _mm_set1_ps(ratio);
    const __m128 away = _mm_set1_ps(1.0f - ratio);
    const __m128i zero = _mm_setzero_si128();
    auto mix = [&](std::uint64_t t, std::uint64_t f) {
        const __m128i tv = _mm_cvtsi64_si128(static_cast<long long>(t));
        const __m128i fv = _mm_cvtsi64_si128(static_cast<long long>(f));
        const __m128i t16 = _mm_unpacklo_epi8(tv, zero);
        const __m128i f16 = _mm_unpacklo_epi8(fv, zero);
        const __m128 tlo = _mm_cvtepi32_ps(_mm_unpacklo_epi16(t16, zero));
        const __m128 thi = _mm_cvtepi32_ps(_mm_unpackhi_epi16(t16, zero));
        const __m128 flo = _mm_cvtepi32_ps(_mm_unpacklo_epi16(f16, zero));
        const __m128 fhi = _mm_cvtepi32_ps(_mm_unpackhi_epi16(f16, zero));
        const __m128i lo = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(tlo, toward), _mm_mul_ps(away, flo)));
        const __m128i hi = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(thi, toward), _mm_mul_ps(away, fhi)));
        const __m128i blended = _mm_packus_epi16(_mm_packs_epi32(lo, hi), zero);
        // A target equal to its start is taken as it is, not through the products.
        const __m128i same = _mm_cmpeq_epi8(tv, fv);
        const __m128i result = _mm_or_si128(_mm_and_si128(same, tv), _mm_andnot_si128(same, blended));
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(result));
    };
    auto word = [&](int i, auto width) OB_WORDS_INLINE {
        std::uint64_t t = 0;
        std::uint64_t f = 0;
        std::memcpy(&t, target + i, size_t(width));
        std::memcpy(&f, from + i, size_t(width));
        const std::uint64_t result = mix(t, f);
        std::memcpy(mixed + i, &result, size_t(width));
    };
    // A word only reads the rows, so the overlapping last word mixes its channels again
    // from the same levels.
    ForEachWord(n, word);
#else
    for (int i = 0; i < n; ++i)
        mixed[i] = target[i] == from[i] ? target[i]
                                        : static_cast<unsigned char>(static_cast<int>(
                                              float(target[i]) * ratio + (1.0f - ratio) * float(from[i])));
#endif
}

// The `n` (at most 64) flags from `flags` as bits: bit i set where flags[i] is not 0.
OB_WORDS_INLINE
inline std::uint64_t FlagBits(const unsigned char* flags, int n)
{
    std::uint64_t bits = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags + i));
        const unsigned clear = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        bits |= std::uint64_t(~clear & 0xFFFFu) << i;
    }
    if (i + 8 <= n) {
        std::uint64_t word = 0;
        std::memcpy(&word, flags + i, 8);
        const __m128i v = _mm_cvtsi64_si128(static_cast<long long>(word));
        const unsigned clear = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        bits |= std::uint64_t(~clear & 0xFFu) << i;
        i += 8;
    }
    for (; i < n; ++i)
        bits |= std::uint64_t(flags[i] != 0) << i;
#else
    for (int i = 0; i < n; ++i)
        bits |= std::uint64_t(flags[i] != 0) << i;
#endif
    return bits;
}
}

#endif
