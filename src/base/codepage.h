// The active 8-bit code page: character classes, case mapping, byte <-> Unicode, lead bytes.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace vor::codepage {

// Windows-1252 is active unless a test switches a double-byte lead-byte set on.
[[nodiscard]] bool IsCharAlphaNumeric(unsigned char c) noexcept;
[[nodiscard]] bool IsCharAlpha(unsigned char c) noexcept;
[[nodiscard]] unsigned char CharUpper(unsigned char c) noexcept;
[[nodiscard]] unsigned char CharLower(unsigned char c) noexcept;
[[nodiscard]] std::string AnsiUpperCase(std::string_view s);
[[nodiscard]] std::string AnsiLowerCase(std::string_view s);
// <0, 0, >0 like strcmp, comparing the lower-case forms.
[[nodiscard]] int AnsiCompareText(std::string_view a, std::string_view b) noexcept;
[[nodiscard]] bool AnsiSameText(std::string_view a, std::string_view b) noexcept;

// Unicode code point of a code-page byte.
[[nodiscard]] char32_t ToUnicode(unsigned char c) noexcept;
// The byte that stands for a code point; false when the code page cannot hold it.
[[nodiscard]] bool FromUnicode(char32_t u, unsigned char& c) noexcept;
[[nodiscard]] std::u32string ToUnicode(std::string_view s);
// Characters the code page cannot hold become '?'.
[[nodiscard]] std::string FromUnicode(std::u32string_view s);

namespace detail {
// The lead bytes in force; read inline, as the scanners ask about every one-character token.
inline std::bitset<256> leadBytes;
}  // namespace detail

// Double-byte support: true when lead bytes are in force.
[[nodiscard]] bool IsDoubleByte() noexcept;
[[nodiscard]] inline bool IsLeadByte(unsigned char c) noexcept { return detail::leadBytes[c]; }
// Switches a lead-byte set on (any bit set) or off (empty set); for exercising the double-byte paths.
void SetLeadBytes(const std::bitset<256>& leadBytes) noexcept;

}  // namespace vor::codepage
