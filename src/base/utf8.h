// UTF-8 sequences over byte strings: a byte that is not part of a valid sequence stands alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vor::utf8 {

// The byte-order mark some files begin with (U+FEFF).
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length of the character starting at byte offset pos: 2..4 for a complete, valid (shortest-form,
// no surrogates, <= U+10FFFF) sequence, otherwise 1 (ASCII, or a byte kept as one invalid cell).
[[nodiscard]] int SequenceLength(std::string_view s, std::size_t pos) noexcept;
// Start offset of the character that contains byte offset pos (steps back over at most 3 trail
// bytes that belong to a valid sequence).
[[nodiscard]] std::size_t CharacterStart(std::string_view s, std::size_t pos) noexcept;
// Whole text valid UTF-8?
[[nodiscard]] bool IsValid(std::string_view s) noexcept;
// Code point at pos and its length; an invalid byte gives U+FFFD and length 1.
[[nodiscard]] char32_t DecodeAt(std::string_view s, std::size_t pos, int& length) noexcept;
// Appends the encoding of c; a surrogate or a value beyond U+10FFFF appends U+FFFD.
void AppendEncoded(char32_t c, std::string& out);
// Display cells of a code point: 0 combining/zero-width, 2 East Asian wide/full-width, else 1.
[[nodiscard]] int DisplayWidth(char32_t c) noexcept;

// Maps the letters Windows-1252 holds (ASCII, Latin-1 and a few more) with a code-page case
// mapping such as codepage::CharUpper; other characters and invalid bytes stay. The length never
// changes, as each of those letters and its other case are both one or both two bytes long.
[[nodiscard]] std::string MapCase(std::string_view text, unsigned char (*map)(unsigned char));

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Validity of a text that arrives in pieces, a piece possibly ending inside a sequence.
class TStreamValidator {
public:
    void Feed(std::string_view piece) noexcept;
    // The pieces so far, taken together, are valid UTF-8.
    [[nodiscard]] bool Valid() const noexcept { return valid_ && pendingSize_ == 0; }

private:
    // The start of a sequence that the last piece cut off.
    char pending_[4]{};
    std::size_t pendingSize_ = 0;
    bool valid_ = true;
};

}  // namespace vor::utf8
