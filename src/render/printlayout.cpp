/*
 * Breaks a range of lines into printed rows and groups the rows into pages. LineRows wraps a whole
 * line and cuts the result down to the range. Paginate walks all the lines and notes only the line
 * and row where each page begins, and PageRows lays out the lines of one page again from that
 * note. Paginate therefore has to come first, and the lines must stay the same between the two.
 */
#include "render/printlayout.h"

#include <algorithm>
#include <limits>

#include "base/exceptions.h"
#include "text/charsteps.h"
#include "text/stringlist.h"

namespace vor {

namespace {

constexpr std::int32_t kMinDigits = 2;

}  // namespace

TPrintLayout::TPrintLayout(const TVorEditStringList& lines, const TPrintGeometry& geometry, const TPrintRange& range)
    : lines_(lines), geometry_(geometry), range_(range)
{
    range_.First = std::max(range_.First, 0);
    // The default range runs to the largest integer and is cut to the last line here. For an empty
    // list Last becomes -1, so no line is visited.
    range_.Last = std::min(range_.Last, lines.Count() - 1);
    range_.FirstColumn = std::max(range_.FirstColumn, 1);
    // With 0 rows to a page, PageRows would count a page as full before its first row.
    geometry_.RowsPerPage = std::max(geometry_.RowsPerPage, 1);
    wrap_.Reset(geometry_.Columns, geometry_.TabWidth, geometry_.Encoding);
}

const std::vector<TPrintRow>& TPrintLayout::LineRows(std::int32_t line)
{
    // The result lives in this one member, so the reference returned is good only until the next
    // call.
    lineRows_.clear();
    const std::string_view text = lines_.LineView(line);
    // The column after the last byte, the exclusive end used throughout.
    const auto textEnd = static_cast<std::int32_t>(text.size()) + 1;
    const auto columnAt = [&](std::int32_t cell) {
        return std::min(charsteps::ColumnAtCell(text, cell, geometry_.TabWidth, geometry_.Encoding), textEnd);
    };
    std::int32_t from = line == range_.First ? std::min(range_.FirstColumn, textEnd) : 1;
    std::int32_t to = line == range_.Last ? std::min(range_.EndColumn, textEnd) : textEnd;
    if (range_.Block) {
        // A character the block's edge cuts through goes with the block.
        from = columnAt(range_.FirstColumn);
        // A line shorter than the block gives from equal to to, and so an empty row.
        to = std::max(columnAt(range_.EndColumn), from);
    }
    const auto cellsBefore = [&](std::int32_t column) {
        return charsteps::CellsBefore(text, column, geometry_.TabWidth, geometry_.Encoding);
    };
    if (from >= to) {
        // A range that ends at a line's start ends with the break before it: that line prints
        // nothing. Any other line with no characters in the range prints one empty row.
        if (!range_.Block && line == range_.Last && range_.EndColumn <= 1 && range_.Last > range_.First)
            return lineRows_;
        lineRows_.push_back(TPrintRow{line, true, from, from, cellsBefore(from), 0});
        return lineRows_;
    }
    // Lines do not change while they are printed: one generation serves.
    const TLineRows& rows = wrap_.Rows(line, text, 0);
    // The breaks are those of the whole line, and each row is then cut to the range. With rows
    // starting at columns 1 and 11 and a range from 5 to 15, the result is 5 to 11 and 11 to 15:
    // the first is cut and loses its indent, the second keeps its own cells and indent.
    for (std::size_t i = 0; i < rows.Rows.size(); ++i) {
        const TWrapRow& row = rows.Rows[i];
        const std::int32_t end = i + 1 < rows.Rows.size() ? rows.Rows[i + 1].Column : textEnd;
        const std::int32_t first = std::max(row.Column, from);
        const std::int32_t last = std::min(end, to);
        if (first >= last)
            continue;
        // The range's first row starts at the left edge, and carries the line's number.
        const bool clipped = first != row.Column;
        lineRows_.push_back(TPrintRow{line, i == 0 || lineRows_.empty(), first, last,
                                      clipped ? cellsBefore(first) : row.Cells,
                                      clipped || i == 0 ? 0 : rows.Indent});
    }
    return lineRows_;
}

bool TPrintLayout::Paginate(const TPrintProgress& progress)
{
    // Entered before the walk, so that a range without rows still has a page.
    pages_.assign(1, TPageStart{range_.First, 0});
    std::int32_t rowsOnPage = 0;
    for (std::int32_t line = range_.First; line <= range_.Last; ++line) {
        if (progress && !progress(line - range_.First))
            return false;
        const auto rows = static_cast<std::int32_t>(LineRows(line).size());
        for (std::int32_t row = 0; row < rows; ++row) {
            // A page is opened only when another row needs it: at 60 rows to a page, 120 rows make
            // two pages and row 121 opens the third.
            if (rowsOnPage == geometry_.RowsPerPage) {
                pages_.push_back(TPageStart{line, row});
                rowsOnPage = 0;
            }
            ++rowsOnPage;
        }
    }
    return true;
}

std::vector<TPrintRow> TPrintLayout::PageRows(std::int32_t page)
{
    std::vector<TPrintRow> result;
    // Also the way out before Paginate has run, when there are no pages.
    if (page < 0 || page >= PageCount())
        return result;
    const TPageStart start = pages_[static_cast<std::size_t>(page)];
    const auto full = [&] { return static_cast<std::int32_t>(result.size()) >= geometry_.RowsPerPage; };
    std::int32_t row = start.Row;
    // Only the page's first line may start at a later row; the step resets row to 0 for the
    // others.
    for (std::int32_t line = start.Line; line <= range_.Last && !full(); ++line, row = 0) {
        const std::vector<TPrintRow>& rows = LineRows(line);
        for (auto at = static_cast<std::size_t>(row); at < rows.size() && !full(); ++at)
            result.push_back(rows[at]);
    }
    return result;
}

// Negative numbers count as 0. The number 7 takes 3 cells, two digits and the blank, and 1234
// takes 5.
std::int32_t LineNumberCells(std::int32_t highestNumber) noexcept
{
    std::int32_t digits = 1;
    for (std::int32_t n = std::max(highestNumber, 0); n >= 10; n /= 10)
        ++digits;
    return std::max(digits, kMinDigits) + 1;
}

std::string PageHeaderText(std::int32_t page, std::int32_t pageCount)
{
    return Format("Page %d of %d", page, pageCount);
}

}  // namespace vor
