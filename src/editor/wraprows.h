// Where the rows of a wrapped line begin: a line longer than the window's width goes on in rows
// below, broken after a blank or a punctuation mark where the row has one, else at the cell, each
// row after the first indented like the line. Rows are found only as far as they are asked for and
// kept per line; a line that changed is checked against the text they were found in, and only the
// rows after the change are found again.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/textencoding.h"

namespace vor {

struct TWrapRow {
    std::int32_t Column;  // 1-based byte column of the row's first character
    std::int64_t Cells;   // display cells of the line before it
};

struct TLineRows {
    std::vector<TWrapRow> Rows;  // at least the first; more as they are asked for
    bool Complete = false;       // every row of the line is known
    std::int32_t Indent = 0;     // cells before the text of the rows after the first
};

class TWrapRows {
public:
    // Forgets every line's rows: the width (in cells), the tab width or the encoding changed.
    void Reset(std::int32_t width, std::int32_t tabWidth, TTextEncoding encoding);
    [[nodiscard]] std::int32_t Width() const noexcept { return width_; }
    [[nodiscard]] std::int32_t TabWidth() const noexcept { return tabWidth_; }
    [[nodiscard]] TTextEncoding Encoding() const noexcept { return encoding_; }

    // The rows of the line, known at least through the row holding column `through` (all of them
    // for the largest column); generation tells when the text may have changed since the last look.
    const TLineRows& Rows(std::int32_t line, std::string_view text, std::uint64_t generation,
                          std::int32_t through = std::numeric_limits<std::int32_t>::max());
    // The row (0-based) holding column x of the line.
    [[nodiscard]] static std::int32_t RowOf(const TLineRows& rows, std::int32_t x) noexcept;

private:
    struct TEntry {
        std::string Text;  // the line as far as the rows were found from it
        TLineRows Rows;
        std::uint64_t Generation = 0;
    };
    void Verify(TEntry& entry, std::string_view text) const;
    void Extend(TEntry& entry, std::string_view text, std::int32_t through) const;

    std::unordered_map<std::int32_t, TEntry> lines_;
    std::int32_t width_ = 80;
    std::int32_t tabWidth_ = 8;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
};

}  // namespace vor
