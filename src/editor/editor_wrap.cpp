// Word wrap: the window's rows over wrapped lines, the caret and the pointer on them, scrolling by rows.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "editor/customvoredit.h"
#include "platform/editorhost.h"
#include "text/stringlist.h"
#include "text/charsteps.h"

namespace vor {

namespace {

// Cells and columns within one row, walked from the row's start: a long line's rows far from its
// start cost no walk from the line's start.
std::int64_t CellsInRow(std::string_view text, const TCustomVorEdit::TScreenRow& row, std::int32_t x,
                        std::int32_t tabWidth, TTextEncoding encoding)
{
    std::int64_t cells = row.Cells;
    const auto end = std::min(static_cast<std::size_t>(std::max(x, 1) - 1), text.size());
    std::size_t pos = static_cast<std::size_t>(row.Column - 1);
    for (int length = 1; pos < end; pos += static_cast<std::size_t>(length))
        cells += charsteps::CharCellsAt(text, pos, cells, tabWidth, encoding, length);
    // Beyond the line's end each column is a cell.
    return cells - row.Cells + std::max<std::int64_t>(x - 1 - static_cast<std::int64_t>(std::max(end, pos)), 0);
}

// The column `cell` cells into the row's text; a cell inside a character gives its start. Never
// past the row's end, but on a line's last row the columns go on beyond the line.
std::int32_t ColumnInRow(std::string_view text, const TCustomVorEdit::TScreenRow& row, std::int64_t cell,
                         std::int32_t tabWidth, TTextEncoding encoding)
{
    std::int64_t cells = row.Cells;
    auto pos = static_cast<std::size_t>(row.Column - 1);
    const auto end = std::min(static_cast<std::size_t>(row.EndColumn - 1), text.size());
    while (pos < end) {
        int length = 1;
        const std::int64_t width = charsteps::CharCellsAt(text, pos, cells, tabWidth, encoding, length);
        if (cells - row.Cells + width > cell)
            return static_cast<std::int32_t>(pos) + 1;
        cells += width;
        pos += static_cast<std::size_t>(length);
    }
    if (!row.LastRow)
        return charsteps::PrevChar(text, row.EndColumn, encoding);
    return static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(pos) + 1 + cell - (cells - row.Cells),
                                                            std::numeric_limits<std::int32_t>::max() - 1));
}

// A line's text; none for the one line of an empty document.
std::string_view TextOf(const TVorEditStringList& lines, std::int32_t line)
{
    return line >= 1 && line <= lines.Count() ? lines.LineView(line - 1) : std::string_view();
}

}  // namespace

void TCustomVorEdit::SetWordWrap(bool value)
{
    if (value == wordWrap_)
        return;
    wordWrap_ = value;
    topRow_ = 0;
    leftChar_ = 1;
    textOffset_ = gutterWidth_ + 2;
    UpdateScrollBars();
    Invalidate();
    EnsureCaretVisible();
}

const TLineRows& TCustomVorEdit::WrappedRows(std::int32_t line, std::int32_t through) const
{
    const std::int32_t width = std::max(visibleColumns_, 2);
    if (wrapRows_.Width() != width || wrapRows_.TabWidth() != tabWidth_ || wrapRows_.Encoding() != encoding_)
        wrapRows_.Reset(width, tabWidth_, encoding_);
    return wrapRows_.Rows(line, TextOf(*lines_, line), textGeneration_, through);
}

std::int32_t TCustomVorEdit::RowCount(std::int32_t line) const
{
    return static_cast<std::int32_t>(WrappedRows(line).Rows.size());
}

TCustomVorEdit::TScreenRow TCustomVorEdit::ScreenRowAt(std::int32_t line, std::int32_t row) const
{
    // Rows are found only as far as needed: through this one and the start of the next.
    const TLineRows* rows = &WrappedRows(line, 1);
    while (!rows->Complete && rows->Rows.size() <= static_cast<std::size_t>(row) + 1)
        rows = &WrappedRows(line, rows->Rows.back().Column);
    row = std::clamp(row, 0, static_cast<std::int32_t>(rows->Rows.size()) - 1);
    TScreenRow shown;
    shown.Line = line;
    shown.Row = row;
    const auto index = static_cast<std::size_t>(row);
    shown.Column = rows->Rows[index].Column;
    shown.Cells = rows->Rows[index].Cells;
    shown.Indent = row > 0 ? rows->Indent : 0;
    shown.LastRow = index + 1 >= rows->Rows.size();
    shown.EndColumn = shown.LastRow ? LineLength(line) + 1 : rows->Rows[index + 1].Column;
    shown.EndCells = shown.LastRow ? 0 : rows->Rows[index + 1].Cells;
    return shown;
}

std::vector<TCustomVorEdit::TScreenRow> TCustomVorEdit::ScreenRows(std::int32_t first, std::int32_t count) const
{
    std::vector<TScreenRow> shown;
    const std::int32_t lastLine = std::max(lines_->Count(), 1);
    std::int32_t line = topLine_;
    std::int32_t row = topRow_ + std::max(first, 0);
    while (line <= lastLine && static_cast<std::int32_t>(shown.size()) < count) {
        const TScreenRow at = ScreenRowAt(line, row);
        if (at.Row < row) {
            // Past the line's last row: on into the next line.
            row -= at.Row + 1;
            ++line;
            continue;
        }
        shown.push_back(at);
        if (at.LastRow) {
            row = 0;
            ++line;
        } else {
            ++row;
        }
    }
    return shown;
}

std::int32_t TCustomVorEdit::ScreenRowOf(TPoint position) const
{
    if (position.Y < topLine_)
        return -1;
    const std::int32_t own = TWrapRows::RowOf(WrappedRows(position.Y, position.X), position.X);
    if (position.Y == topLine_)
        return own - topRow_;
    std::int32_t rows = RowCount(topLine_) - topRow_;
    for (std::int32_t line = topLine_ + 1; line < position.Y && rows <= visibleLines_; ++line)
        rows += RowCount(line);
    return std::min(rows + own, visibleLines_ + 1);
}

bool TCustomVorEdit::NextRow(std::int32_t& line, std::int32_t& row) const
{
    // Asking for the next row finds no more of a long line than that.
    if (ScreenRowAt(line, row + 1).Row == row + 1) {
        ++row;
        return true;
    }
    if (line >= std::max(lines_->Count(), 1))
        return false;
    ++line;
    row = 0;
    return true;
}

bool TCustomVorEdit::PrevRow(std::int32_t& line, std::int32_t& row) const
{
    if (row > 0) {
        --row;
        return true;
    }
    if (line <= 1)
        return false;
    --line;
    row = RowCount(line) - 1;
    return true;
}

void TCustomVorEdit::SetTopRow(std::int32_t line, std::int32_t row)
{
    line = std::clamp(line, 1, std::max(lines_->Count(), 1));
    row = ScreenRowAt(line, std::max(row, 0)).Row;
    if (line == topLine_ && row == topRow_)
        return;
    topLine_ = line;
    topRow_ = row;
    UpdateScrollBars();
    Invalidate();
    ReportStatus({TVorStatusChange::scTopLine});
}

void TCustomVorEdit::ScrollRows(std::int32_t delta)
{
    std::int32_t line = topLine_;
    std::int32_t row = topRow_;
    const bool down = delta > 0;
    for (; delta > 0 && NextRow(line, row); --delta) {
    }
    for (; delta < 0 && PrevRow(line, row); ++delta) {
    }
    if (down && !HasOption(TVorEditorOption::eoScrollPastEof)) {
        // As without wrap: the text's last row goes no higher than the window's foot.
        std::int32_t lastLine = std::max(lines_->Count(), 1);
        std::int32_t lastRow = RowCount(lastLine) - 1;
        for (std::int32_t above = 1; above < visibleLines_ && PrevRow(lastLine, lastRow); ++above) {
        }
        const auto at = [](std::int32_t l, std::int32_t r) { return std::pair{l, r}; };
        const auto limit = std::max(at(lastLine, lastRow), at(topLine_, topRow_));
        if (at(line, row) > limit)
            std::tie(line, row) = limit;
    }
    SetTopRow(line, row);
}

// The caret's row in the window: the window moves by rows until it is, in the middle when asked.
void TCustomVorEdit::EnsureCaretRowVisible(bool center)
{
    const std::int32_t shown = ScreenRowOf(CaretXY());
    const std::int32_t rows = std::max(visibleLines_, 1);
    if (shown >= 0 && shown < rows && !center)
        return;
    std::int32_t line = caretY_;
    std::int32_t row = TWrapRows::RowOf(WrappedRows(caretY_, caretX_), caretX_);
    // Back from the caret's row by as many rows as go above it.
    std::int32_t above = center ? rows / 2 : (shown < 0 ? 0 : rows - 1);
    for (; above > 0 && PrevRow(line, row); --above) {
    }
    SetTopRow(line, row);
}

std::int64_t TCustomVorEdit::CaretRowCell() const
{
    // The caret keeps its cell within the row, also through shorter rows while it only goes up and down.
    if (CaretXY() == rowMoveEnd_)
        return rowMoveCell_;
    const TScreenRow from = ScreenRowAt(caretY_, TWrapRows::RowOf(WrappedRows(caretY_, caretX_), caretX_));
    return CellsInRow(TextOf(*lines_, caretY_), from, caretX_, tabWidth_, encoding_) + from.Indent;
}

void TCustomVorEdit::MoveCaretToRow(std::int32_t line, std::int32_t row, std::int64_t cell, bool extend)
{
    const TScreenRow to = ScreenRowAt(line, row);
    std::int32_t x = ColumnInRow(TextOf(*lines_, line), to, std::max<std::int64_t>(cell - to.Indent, 0), tabWidth_, encoding_);
    if (!HasOption(TVorEditorOption::eoScrollPastEol))
        x = std::min(x, LineLength(line) + 1);
    const std::int32_t desired = desiredColumn_;
    MoveCaretAndSelection(CaretXY(), TPoint{std::max(x, to.Column), line}, extend);
    desiredColumn_ = desired;
    rowMoveEnd_ = CaretXY();
    rowMoveCell_ = cell;
}

void TCustomVorEdit::MoveCaretRows(std::int32_t dy, bool extend)
{
    const std::int64_t cell = CaretRowCell();
    std::int32_t line = caretY_;
    std::int32_t row = TWrapRows::RowOf(WrappedRows(caretY_, caretX_), caretX_);
    for (; dy > 0 && NextRow(line, row); --dy) {
    }
    for (; dy < 0 && PrevRow(line, row); ++dy) {
    }
    MoveCaretToRow(line, row, cell, extend);
}

void TCustomVorEdit::MoveCaretToWindowRow(bool last, bool extend)
{
    const std::vector<TScreenRow> rows = ScreenRows(0, std::max(visibleLines_, 1));
    if (rows.empty())
        return;
    const TScreenRow& target = last ? rows.back() : rows.front();
    MoveCaretToRow(target.Line, target.Row, CaretRowCell(), extend);
}

bool TCustomVorEdit::MoveToRowEdge(bool end, bool extend)
{
    const TScreenRow row = ScreenRowAt(caretY_, TWrapRows::RowOf(WrappedRows(caretY_, caretX_), caretX_));
    std::int32_t target = row.Column;
    if (end)
        target = row.LastRow ? row.EndColumn : charsteps::PrevChar(TextOf(*lines_, caretY_), row.EndColumn, encoding_);
    // The line's own start and end are for the key's second press, or the first on a one-row line.
    if (target == caretX_ || (!end && row.Row == 0) || (end && row.LastRow))
        return false;
    MoveCaretAndSelection(CaretXY(), TPoint{target, caretY_}, extend);
    return true;
}

TPoint TCustomVorEdit::WrappedPixelToPosition(std::int32_t x, std::int32_t y) const
{
    y = std::max(std::min(y, visibleLines_ * lineHeight_ - 1), 0);
    const std::int32_t index = lineHeight_ > 0 ? y / lineHeight_ : 0;
    const std::vector<TScreenRow> rows = ScreenRows(index, 1);
    if (rows.empty()) {
        const std::int32_t last = std::max(lines_->Count(), 1);
        return TPoint{LineLength(last) + 1, last};
    }
    const TScreenRow& row = rows.front();
    const double cell = charWidth_ > 0 ? charWidth_ : 1;
    const auto column = static_cast<std::int32_t>(std::lround((x - gutterWidth_ - 2) / cell));
    std::int32_t position = ColumnInRow(TextOf(*lines_, row.Line), row, std::max(column - row.Indent, 0), tabWidth_, encoding_);
    if (!HasOption(TVorEditorOption::eoScrollPastEol))
        position = std::min(position, LineLength(row.Line) + 1);
    return TPoint{std::max(position, row.Column), row.Line};
}

TPoint TCustomVorEdit::WrappedPositionToPixel(TPoint position) const
{
    const std::int32_t screenRow = ScreenRowOf(position);
    const TScreenRow row = ScreenRowAt(position.Y, TWrapRows::RowOf(WrappedRows(position.Y, position.X), position.X));
    const std::int64_t cells = CellsInRow(TextOf(*lines_, position.Y), row, position.X, tabWidth_, encoding_) + row.Indent;
    return TPoint{static_cast<std::int32_t>(std::min<std::int64_t>(cells, INT32_MAX / 64)) * charWidth_ + gutterWidth_ + 2,
                  screenRow * lineHeight_};
}

}  // namespace vor
