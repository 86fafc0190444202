#include "render/printlayout.h"

#include <algorithm>

#include "base/exceptions.h"
#include "text/stringlist.h"

namespace vor {

namespace {

constexpr std::int32_t kMinDigits = 2;

}  // namespace

TPrintLayout::TPrintLayout(const TVorEditStringList& lines, const TPrintGeometry& geometry, std::int32_t first,
                           std::int32_t last)
    : lines_(lines), geometry_(geometry), first_(std::max(first, 0)), last_(std::min(last, lines.Count() - 1))
{
    geometry_.RowsPerPage = std::max(geometry_.RowsPerPage, 1);
    wrap_.Reset(geometry_.Columns, geometry_.TabWidth, geometry_.Encoding);
}

const TLineRows& TPrintLayout::RowsOf(std::int32_t line)
{
    // Lines do not change while they are printed: one generation serves.
    return wrap_.Rows(line, lines_.LineView(line), 0);
}

bool TPrintLayout::Paginate(const TPrintProgress& progress)
{
    pages_.assign(1, TPageStart{first_, 0});
    std::int32_t rowsOnPage = 0;
    for (std::int32_t line = first_; line <= last_; ++line) {
        if (progress && !progress(line - first_))
            return false;
        const auto rows = static_cast<std::int32_t>(RowsOf(line).Rows.size());
        for (std::int32_t row = 0; row < rows; ++row) {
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
    if (page < 0 || page >= PageCount())
        return result;
    const TPageStart start = pages_[static_cast<std::size_t>(page)];
    std::int32_t row = start.Row;
    for (std::int32_t line = start.Line; line <= last_ && static_cast<std::int32_t>(result.size()) < geometry_.RowsPerPage;
         ++line, row = 0) {
        const TLineRows& rows = RowsOf(line);
        const auto count = static_cast<std::int32_t>(rows.Rows.size());
        const auto end = static_cast<std::int32_t>(lines_.LineView(line).size()) + 1;
        for (; row < count && static_cast<std::int32_t>(result.size()) < geometry_.RowsPerPage; ++row) {
            const TWrapRow& piece = rows.Rows[static_cast<std::size_t>(row)];
            const std::int32_t pieceEnd = row + 1 < count ? rows.Rows[static_cast<std::size_t>(row) + 1].Column : end;
            result.push_back(TPrintRow{line, row == 0, piece.Column, pieceEnd, piece.Cells, row == 0 ? 0 : rows.Indent});
        }
    }
    return result;
}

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
