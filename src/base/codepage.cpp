/*
 * Classifies and case-maps single bytes by table lookup and converts them to and from Unicode. The
 * tables are filled once at program start-up and only read afterwards; the text functions walk a
 * string one element at a time, so the number of characters never changes. Lead bytes are separate
 * shared state: setting them alters no class, case mapping or conversion here.
 */
#include "base/codepage.h"

#include <array>

namespace vor::codepage {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones map to the C1 control of the same value.
constexpr char16_t high1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte gets one of these values, never a combination, so IsCharAlpha can compare for equality
// and 0 means neither letter nor digit.
enum : std::uint8_t { kAlpha = 1, kDigit = 2 };

struct Tables {
    std::array<std::uint8_t, 256> kind{};
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

Tables MakeTables()
{
    Tables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int up, int low) {
        t.kind[up] = t.kind[low] = kAlpha;
        t.lower[up] = static_cast<unsigned char>(low);
        t.upper[low] = static_cast<unsigned char>(up);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit 32 apart like a case pair
    // but are no letters.
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pair(c, c + 32);
    pair(0x8A, 0x9A);  // S caron
    pair(0x8C, 0x9C);  // OE
    pair(0x8E, 0x9E);  // Z caron
    pair(0x9F, 0xFF);  // Y diaeresis
    for (int c : {0x83, 0xAA, 0xB5, 0xBA, 0xDF})  // letters without a case partner
        t.kind[c] = kAlpha;
    for (int c = '0'; c <= '9'; ++c)
        t.kind[c] = kDigit;
    for (int c : {0xB2, 0xB3, 0xB9})  // superscript digits
        t.kind[c] = kDigit;
    return t;
}

const Tables tables = MakeTables();

}  // namespace

bool IsCharAlphaNumeric(unsigned char c) noexcept { return tables.kind[c] != 0; }
bool IsCharAlpha(unsigned char c) noexcept { return tables.kind[c] == kAlpha; }
unsigned char CharUpper(unsigned char c) noexcept { return tables.upper[c]; }
unsigned char CharLower(unsigned char c) noexcept { return tables.lower[c]; }

std::string AnsiUpperCase(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        c = static_cast<char>(tables.upper[static_cast<unsigned char>(c)]);
    return result;
}

std::string AnsiLowerCase(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        c = static_cast<char>(tables.lower[static_cast<unsigned char>(c)]);
    return result;
}

int AnsiCompareText(std::string_view a, std::string_view b) noexcept
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = tables.lower[static_cast<unsigned char>(a[i])];
        const int cb = tables.lower[static_cast<unsigned char>(b[i])];
        // Folding to lower case decides where characters between the two alphabets sort: '_'
        // (0x5F) comes before 'A', which is compared as 0x61 although its own code is 0x41.
        if (ca != cb)
            return ca - cb;
    }
    // When the common part is equal, the shorter text comes first.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool AnsiSameText(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

char32_t ToUnicode(unsigned char c) noexcept
{
    return c >= 0x80 && c < 0xA0 ? high1252[c - 0x80] : static_cast<char32_t>(c);
}

bool FromUnicode(char32_t u, unsigned char& c) noexcept
{
    // Codes 0x80 to 0x9F must go through the table: U+0081 is found at index 1 and gives 0x81, but
    // U+0080 is refused, as byte 0x80 stands for U+20AC.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        c = static_cast<unsigned char>(u);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (high1252[i] == u) {
            c = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    // c stays as the caller set it, which the string overload relies on for its '?'.
    return false;
}

std::u32string ToUnicode(std::string_view s)
{
    std::u32string result;
    result.reserve(s.size());
    for (char c : s)
        result.push_back(ToUnicode(static_cast<unsigned char>(c)));
    return result;
}

std::string FromUnicode(std::u32string_view s)
{
    std::string result;
    result.reserve(s.size());
    for (char32_t u : s) {
        unsigned char c = '?';
        (void)FromUnicode(u, c);
        result.push_back(static_cast<char>(c));
    }
    return result;
}

bool IsDoubleByte() noexcept { return detail::leadBytes.any(); }
void SetLeadBytes(const std::bitset<256>& set) noexcept { detail::leadBytes = set; }

}  // namespace vor::codepage
