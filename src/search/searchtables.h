// The search engine's byte tables: word delimiters and case folding, built once from the code page.
#pragma once

#include <array>

namespace vor {

// The byte that each byte value compares as.
using TVorFoldTable = std::array<unsigned char, 256>;

// True for bytes that are neither a letter nor a digit of the code page nor '_'.
[[nodiscard]] bool IsWordDelimiter(unsigned char c) noexcept;

// Folding to lower case when case is ignored, identity otherwise.
[[nodiscard]] const TVorFoldTable& CaseFoldTable(bool caseSensitive) noexcept;

}  // namespace vor
