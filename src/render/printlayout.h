// How a document's lines fall onto printed pages: each line wrapped at the page's width, the rows
// after a line's first indented as the editor indents them, so many rows to a page; the header text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/textencoding.h"
#include "editor/wraprows.h"

namespace vor {

class TVorEditStringList;

struct TPrintGeometry {
    std::int32_t Columns = 80;      // cells across the page for the text, line numbers not counted
    std::int32_t RowsPerPage = 60;  // rows below the header
    std::int32_t TabWidth = 8;
    TTextEncoding Encoding = TTextEncoding::Windows1252;
};

// A printed row: a piece of one line.
struct TPrintRow {
    std::int32_t Line;         // 0-based
    bool First;                // the line's first row, which carries its number
    std::int32_t FirstColumn;  // 1-based byte column of its first character
    std::int32_t EndColumn;    // 1-based byte column after its last character
    std::int64_t Cells;        // display cells of the line before FirstColumn: where its tab stops fall
    std::int32_t Indent;       // blank cells before the row's text
};

// The text printed: from column FirstColumn of line First through the character before column
// EndColumn of line Last (lines 0-based, columns 1-based bytes): a document, or a selection of it.
// A block instead takes display cells FirstColumn .. EndColumn - 1 of every line.
struct TPrintRange {
    std::int32_t First = 0;
    std::int32_t FirstColumn = 1;
    std::int32_t Last = std::numeric_limits<std::int32_t>::max();
    std::int32_t EndColumn = std::numeric_limits<std::int32_t>::max();
    bool Block = false;
};

// Reports the lines laid out so far; false stops the work.
using TPrintProgress = std::function<bool(std::int32_t linesDone)>;

class TPrintLayout {
public:
    // Lays out the range of the list, which must not change while the layout is used. A range
    // that starts inside a line prints from there at the left edge; the line's rows are still
    // where the whole line would break, so a row may be short.
    TPrintLayout(const TVorEditStringList& lines, const TPrintGeometry& geometry, const TPrintRange& range = {});

    // Finds where each page begins; false when progress stopped it. At least one page, even for
    // no text.
    bool Paginate(const TPrintProgress& progress = {});
    [[nodiscard]] std::int32_t PageCount() const noexcept { return static_cast<std::int32_t>(pages_.size()); }
    // The rows of page (0-based) from top to bottom; after Paginate.
    [[nodiscard]] std::vector<TPrintRow> PageRows(std::int32_t page);

private:
    struct TPageStart {
        std::int32_t Line;
        std::int32_t Row;  // among the line's printed rows
    };
    // The rows of the line that the range prints.
    const std::vector<TPrintRow>& LineRows(std::int32_t line);

    const TVorEditStringList& lines_;
    TPrintGeometry geometry_;
    TPrintRange range_;
    TWrapRows wrap_;
    std::vector<TPageStart> pages_;
    std::vector<TPrintRow> lineRows_;
};

// The cells the line numbers take on the left of every row, a blank after them: as many digits as
// the highest number needs, two at least, as the editor's gutter shows them.
[[nodiscard]] std::int32_t LineNumberCells(std::int32_t highestNumber) noexcept;
// "Page 2 of 5" (1-based page).
[[nodiscard]] std::string PageHeaderText(std::int32_t page, std::int32_t pageCount);

}  // namespace vor
