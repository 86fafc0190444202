// Whole-text validation: it runs over every file loaded, so it goes sixteen bytes at a time where
// the processor can look up sixteen table entries at once, and by whole ASCII words elsewhere.
#include <cstdint>
#include <cstring>

#include "base/utf8.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define VOR_UTF8_VECTORS 1
#endif

namespace vor::utf8 {

namespace {

bool IsValidByCharacters(std::string_view s) noexcept
{
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (pos + 8 <= s.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, s.data() + pos, sizeof word);
            if ((word & kHigh) == 0) {
                pos += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const int length = SequenceLength(s, pos);
        if (length == 1)
            return false;
        pos += static_cast<std::size_t>(length);
    }
    return true;
}

#ifdef VOR_UTF8_VECTORS

// Each byte is judged with the one before it: three table look-ups (the high and low half of the
// byte before, the high half of this one) each give the errors the pair may be, and a pair is
// wrong where all three agree. Third and fourth bytes of a sequence are checked by position.
constexpr std::uint8_t kTooShort = 1 << 0;    // a lead byte or ASCII followed by a lead byte or ASCII
constexpr std::uint8_t kTooLong = 1 << 1;     // ASCII followed by a trail byte
constexpr std::uint8_t kOverlong3 = 1 << 2;   // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;    // F4 90..BF, F5..FF 90..BF
constexpr std::uint8_t kSurrogate = 1 << 4;   // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;   // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5..FF 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;   // F0 80..8F
constexpr std::uint8_t kTwoTrails = 1 << 7;   // a trail byte followed by a trail byte
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoTrails;

__attribute__((target("ssse3"))) __m128i Lookup(__m128i index, const std::uint8_t (&table)[16])
{
    __m128i entries;
    std::memcpy(&entries, table, sizeof entries);
    return _mm_shuffle_epi8(entries, index);
}

__attribute__((target("ssse3"))) __m128i HighNibbles(__m128i v)
{
    return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
}

// Nonzero bytes where the block (with the last bytes of the one before) is no valid UTF-8.
__attribute__((target("ssse3"))) __m128i BlockErrors(__m128i input, __m128i previous)
{
    static constexpr std::uint8_t kByte1High[16] = {
        kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
        kTwoTrails, kTwoTrails, kTwoTrails, kTwoTrails,
        kTooShort | kOverlong2,
        kTooShort,
        kTooShort | kOverlong3 | kSurrogate,
        kTooShort | kTooLarge | kTooLarge1000 | kOverlong4,
    };
    static constexpr std::uint8_t kByte1Low[16] = {
        kCarry | kOverlong3 | kOverlong2 | kOverlong4,
        kCarry | kOverlong2,
        kCarry,
        kCarry,
        kCarry | kTooLarge,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
        kCarry | kTooLarge | kTooLarge1000,
        kCarry | kTooLarge | kTooLarge1000,
    };
    static constexpr std::uint8_t kByte2High[16] = {
        kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
        kTooLong | kOverlong2 | kTwoTrails | kOverlong3 | kTooLarge1000 | kOverlong4,
        kTooLong | kOverlong2 | kTwoTrails | kOverlong3 | kTooLarge,
        kTooLong | kOverlong2 | kTwoTrails | kSurrogate | kTooLarge,
        kTooLong | kOverlong2 | kTwoTrails | kSurrogate | kTooLarge,
        kTooShort, kTooShort, kTooShort, kTooShort,
    };
    const __m128i before1 = _mm_alignr_epi8(input, previous, 15);
    const __m128i pairs = _mm_and_si128(
        _mm_and_si128(Lookup(HighNibbles(before1), kByte1High),
                      Lookup(_mm_and_si128(before1, _mm_set1_epi8(0x0F)), kByte1Low)),
        Lookup(HighNibbles(input), kByte2High));
    // Two bytes behind a lead E0..FF, or three behind F0..FF, must be trail bytes: exactly the
    // places where the pair check saw two trail bytes in a row.
    const __m128i before2 = _mm_alignr_epi8(input, previous, 14);
    const __m128i before3 = _mm_alignr_epi8(input, previous, 13);
    const __m128i third = _mm_subs_epu8(before2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m128i fourth = _mm_subs_epu8(before3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m128i mustFollow = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    return _mm_xor_si128(mustFollow, pairs);
}

__attribute__((target("ssse3"))) bool IsValidByBlocks(std::string_view s) noexcept
{
    const char* p = s.data();
    const char* const end = p + s.size();
    __m128i previous = _mm_setzero_si128();
    __m128i errors = _mm_setzero_si128();
    bool previousAscii = true;
    for (; end - p >= 16; p += 16) {
        const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const bool ascii = _mm_movemask_epi8(input) == 0;
        // Nothing can be wrong in ASCII that follows ASCII.
        if (!ascii || !previousAscii) {
            errors = _mm_or_si128(errors, BlockErrors(input, previous));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(errors, _mm_setzero_si128())) != 0xFFFF)
                return false;
        }
        previous = input;
        previousAscii = ascii;
    }
    // The rest, padded with NULs: a sequence cut by the end is followed by ASCII and so too short.
    char tail[16] = {};
    std::memcpy(tail, p, static_cast<std::size_t>(end - p));
    const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tail));
    errors = _mm_or_si128(errors, BlockErrors(input, previous));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(errors, _mm_setzero_si128())) == 0xFFFF;
}

#endif

}  // namespace

bool IsValid(std::string_view s) noexcept
{
#ifdef VOR_UTF8_VECTORS
    static const bool vectors = __builtin_cpu_supports("ssse3");
    if (vectors)
        return IsValidByBlocks(s);
#endif
    return IsValidByCharacters(s);
}

}  // namespace vor::utf8
