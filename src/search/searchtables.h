// The search engine's byte tables: word delimiters and case folding, built once from the code page,
// and their forms for UTF-8 text.
#pragma once

#include <array>

namespace vor {

// The byte that each byte value compares as.
using TVorFoldTable = std::array<unsigned char, 256>;

// True for bytes that are neither a letter nor a digit of the code page nor '_'.
[[nodiscard]] bool IsWordDelimiter(unsigned char c) noexcept;
// In UTF-8 text: true for bytes that are neither an ASCII letter or digit nor '_'. Every byte of a
// non-ASCII character belongs to a word.
[[nodiscard]] bool IsUtf8WordDelimiter(unsigned char c) noexcept;

// Folding to lower case when case is ignored, identity otherwise.
[[nodiscard]] const TVorFoldTable& CaseFoldTable(bool caseSensitive) noexcept;

// UTF-8 text, case ignored. Every byte: ASCII letters to lower case. A byte behind the lead byte
// 0xC3 besides: the second byte of U+00C0-U+00DE to that of U+00E0-U+00FE, U+00D7 apart.
[[nodiscard]] const TVorFoldTable& Utf8FoldTable(bool afterC3) noexcept;

// The bytes that fold to value, twice the same when there is just one; false when there are
// none or more than two.
bool FoldForms(const TVorFoldTable& fold, unsigned char value, unsigned char (&forms)[2]) noexcept;

}  // namespace vor
