// Where characters begin and how many cells they take, for a line read in a text encoding.
// Columns are 1-based byte positions as the editor counts them. In an 8-bit document every byte
// is a character of one cell (tabs aside); in a UTF-8 document a character is an extended grapheme
// cluster (a letter with its marks, an emoji sequence, a flag), and an invalid byte is a character
// of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/textencoding.h"

namespace vor::charsteps {

// The column of the first byte of the character that holds column x; beyond the line, x itself.
[[nodiscard]] std::int32_t CharStart(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept;
// The column right after the character at x; beyond the line, x + 1.
[[nodiscard]] std::int32_t NextChar(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept;
// The column of the character before x; beyond the line's end + 1, x - 1.
[[nodiscard]] std::int32_t PrevChar(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept;
// A place in a line where counting cells may start afresh, and the cells before it: the line's
// start, or a byte offset between two ASCII bytes (nothing joins across those; a tab is ASCII).
struct TCellPoint {
    std::size_t Offset = 0;
    std::int64_t Cells = 0;
};
// Whether byte offset `offset` of the line is such a place.
[[nodiscard]] bool IsCellPoint(std::string_view line, std::size_t offset) noexcept;

// The display cells of the bytes before column x, tabs expanded, one cell per column beyond the line.
// Counting goes on from `from`, which must lie before column x.
[[nodiscard]] std::int64_t CellsBefore(std::string_view line, std::int32_t x, std::int32_t tabWidth,
                                       TTextEncoding encoding, TCellPoint from = {}) noexcept;
// The column of the character that covers display column `display` (1-based); a column inside a tab
// or a wide character gives that character's start. Counting goes on from `from`, whose cells must
// lie before `display`.
[[nodiscard]] std::int32_t ColumnAtCell(std::string_view line, std::int64_t display, std::int32_t tabWidth,
                                        TTextEncoding encoding, TCellPoint from = {}) noexcept;
// The cells of the character at byte offset pos (0-based) that follows `cellsBefore` display cells
// (a tab reaches the next stop), and its length in bytes.
[[nodiscard]] std::int64_t CharCellsAt(std::string_view line, std::size_t pos, std::int64_t cellsBefore,
                                       std::int32_t tabWidth, TTextEncoding encoding, int& length) noexcept;
// The cells of the character that starts at byte offset pos (0-based) of a UTF-8 line, and its
// length in bytes: the whole cluster. Tabs are not handled here.
[[nodiscard]] int Utf8CharCells(std::string_view line, std::size_t pos, int& length) noexcept;

}  // namespace vor::charsteps
