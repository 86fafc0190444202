/*
 * Paints the text lines with their highlighting, selection, marks and right edge. Paint draws
 * unwrapped lines and PaintRows wrapped rows; both set up the same members for a line (column
 * window, cells, selection, colours, rectangles) before the drawing methods read them, so the
 * order of those calls matters. Highlighted text goes from CollectTokens through PaintTokens and
 * AddToRun, which joins tokens of one look, to FlushRun and DrawRun; plain text goes to DrawRun
 * directly. runRect_ is the part of the line still to be painted: each drawn piece moves its left
 * side on to where the next begins.
 */
#include "render/textarea.h"

#include <algorithm>
#include <span>

#include "base/codepage.h"
#include "base/utf8.h"
#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "platform/canvas.h"
#include "render/darkcolors.h"
#include "render/textdrawer.h"

namespace vor {

namespace {

// The three marks are code-page bytes. Lines drawn in cells turn them into Unicode first.
constexpr char kMiddleDot = '\xB7';
constexpr char kTabMark = '\xBB';
constexpr char kPilcrow = '\xB6';
// Stands in the runs for a cell of a character beyond ASCII: neither blank nor tab.
constexpr char kCellPlaceholder = '\x80';
constexpr std::uint32_t kOpaqueClipped = ETO_OPAQUE | ETO_CLIPPED;

// The highlighter's white-space background, when it has one, takes the place of the editor colour;
// the dark scheme keeps the editor's own.
TColor EditorBackground(const TCustomVorEdit& edit)
{
    if (edit.DarkAttributeColors())
        return edit.Color();
    if (const TCustomHighlighter* highlighter = edit.Highlighter(); highlighter != nullptr)
        if (const THighlighterAttributes* white = highlighter->DefaultAttribute(arWhitespace);
            white != nullptr && white->Background() != clNone)
            return white->Background();
    return edit.Color();
}

// The drawer draws on the canvas for the attached one's life.
class TAttachedDrawer {
public:
    // Ties attaching and detaching to a scope, so the drawer lets go of the canvas on every way
    // out.
    TAttachedDrawer(TheTextDrawer& drawer, ICanvas& canvas) : drawer_(drawer) { drawer_.AttachDC(canvas); }
    TAttachedDrawer(const TAttachedDrawer&) = delete;
    TAttachedDrawer& operator=(const TAttachedDrawer&) = delete;
    ~TAttachedDrawer() { drawer_.DetachDC(); }

private:
    TheTextDrawer& drawer_;
};

bool IsBlank(std::string_view token)
{
    // Only spaces count, not tabs, and an empty token is blank too.
    return std::all_of(token.begin(), token.end(), [](char c) { return c == ' '; });
}

}  // namespace

// Copies the editor's colours and options once, so that all lines of a paint use the same ones.
// When matches are not to be marked, their colour is clNone, which is what the line loops test.
TTextAreaPainter::TTextAreaPainter(TCustomVorEdit& edit, ICanvas& canvas, TheTextDrawer& drawer,
                                   std::int32_t firstColumn, std::int32_t lastColumn)
    : edit_(edit),
      canvas_(canvas),
      drawer_(drawer),
      firstColumn_(firstColumn),
      lastColumn_(lastColumn),
      charWidth_(edit.CharWidth()),
      textOffset_(edit.TextOffset()),
      background_(EditorBackground(edit)),
      fontColor_(edit.DrawFont().Color),
      fontStyle_(edit.DrawFont().Style),
      showSpecialChars_(edit.HasOption(TVorEditorOption::eoShowSpecialChars)),
      specialLineDefaultFg_(edit.HasOption(TVorEditorOption::eoSpecialLineDefaultFg)),
      darkAttributes_(edit.DarkAttributeColors()),
      activeLineColor_(edit.ActiveLineColor()),
      bracketMatchColor_(edit.BracketMatchColor()),
      brackets_(edit.MatchedBrackets()),
      matchMarkColor_(edit.MarksMatches() ? edit.MatchMarkColor() : clNone),
      utf8_(edit.Encoding() == TTextEncoding::Utf8)
{
}

// The two pixels between the gutter and the text, in the editor's colour; returns where text begins.
std::int32_t TTextAreaPainter::FillLeftMargin(TRect& area)
{
    const std::int32_t textLeft = edit_.GutterWidth() + 2;
    if (area.Left < textLeft) {
        canvas_.FillRect(TRect{std::max(area.Left, edit_.GutterWidth()), area.Top, textLeft, area.Bottom},
                         ColorToRGB(background_));
        // The caller's rectangle shrinks as well, so that the lines drawn later begin right of the
        // margin.
        area.Left = textLeft;
    }
    return textLeft;
}

std::int32_t TTextAreaPainter::ColumnToX(std::int32_t column) const noexcept
{
    // Columns count from 1. With cells of 10 and an offset of 42, column 1 stands at 42 and column
    // 5 at 82. PaintRows changes the offset for each row.
    return (column - 1) * charWidth_ + textOffset_;
}

void TTextAreaPainter::PlaceRightEdge(const TRect& area, std::int32_t columnOneX)
{
    if (edit_.RightEdge() > 0) {
        // The line stands after the given number of columns: an edge of 80 with cells of 8 and
        // column one at 42 gives 682.
        rightEdgeX_ = edit_.RightEdge() * charWidth_ + columnOneX;
        drawRightEdge_ = area.Left <= rightEdgeX_ && rightEdgeX_ <= area.Right;
    }
}

void TTextAreaPainter::DrawRightEdge(std::int32_t top, std::int32_t bottom)
{
    if (drawRightEdge_)
        canvas_.DrawLine(TPoint{rightEdgeX_, top}, TPoint{rightEdgeX_, bottom + 1}, ColorToRGB(edit_.RightEdgeColor()));
}

void TTextAreaPainter::Paint(TRect area, std::int32_t firstLine, std::int32_t lastLine)
{
    PlaceRightEdge(area, textOffset_);
    FillLeftMargin(area);
    // Only the bottom matters yet: it is the top of the first line, from which PaintLines steps
    // down.
    lineRect_ = TRect{area.Left, 0, area.Right, (firstLine - edit_.TopLine()) * edit_.LineHeight()};
    // An empty document arrives with its last line before its first, and then only the fill below
    // runs.
    if (lastLine >= firstLine) {
        span_ = SelectionSpan(firstLine, lastLine);
        drawer_.SetStyle(fontStyle_);
        const TAttachedDrawer attached(drawer_, canvas_);
        PaintLines(firstLine, lastLine);
    }
    const std::int32_t top = (lastLine - edit_.TopLine() + 1) * edit_.LineHeight();
    if (top < area.Bottom) {
        canvas_.FillRect(TRect{area.Left, top, area.Right, area.Bottom}, ColorToRGB(background_));
        DrawRightEdge(top, area.Bottom);
    }
}

void TTextAreaPainter::PaintRows(TRect area, const std::vector<TCustomVorEdit::TScreenRow>& rows,
                                 std::int32_t firstRow)
{
    const std::int32_t lineHeight = edit_.LineHeight();
    // The edge stands at its column of the window, whatever a row's indent: rows wrap at the
    // window's width, not at the edge.
    PlaceRightEdge(area, FillLeftMargin(area));
    const std::int32_t textLeft = edit_.GutterWidth() + 2;
    if (!rows.empty()) {
        span_ = SelectionSpan(rows.front().Line, rows.back().Line);
        drawer_.SetStyle(fontStyle_);
        const TAttachedDrawer attached(drawer_, canvas_);
        TCustomHighlighter* highlighter = edit_.Highlighter();
        const bool highlighted = highlighter != nullptr && highlighter->Enabled();
        std::string text;
        // Lines count from 1, so 0 matches none and the first row always prepares its text.
        std::int32_t preparedLine = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TCustomVorEdit::TScreenRow& row = rows[i];
            // A line's text and cells serve all its rows.
            const auto firstCell = static_cast<std::int32_t>(row.Cells) + 1;
            firstColumn_ = firstCell;
            // The last column is one past the row's own cells. A row with Cells 40 and EndCells 80
            // gets the columns 41 to 81, where 81 already belongs to the next row and falls
            // outside the drawn rectangle. A line's last row has no such end and takes the
            // window's width instead.
            lastColumn_ = row.LastRow ? firstCell + edit_.VisibleColumns() + 1 : static_cast<std::int32_t>(row.EndCells) + 1;
            if (row.Line != preparedLine) {
                // A row may stand for a line the list does not have, as in an empty document; it
                // is drawn as an empty line.
                text = row.Line <= edit_.Lines().Count() ? edit_.Lines().ExpandedLine(row.Line - 1) : std::string();
                PrepareCells(text);
                preparedLine = row.Line;
                // One walk of the line's tokens serves its rows in this paint, through the last shown.
                if (highlighted) {
                    // Looks ahead to the last of this line's rows in the paint, computing each
                    // row's last column as above, so that the collected tokens reach far enough
                    // for all of them.
                    std::int32_t last = lastColumn_;
                    for (std::size_t j = i + 1; j < rows.size() && rows[j].Line == row.Line; ++j)
                        last = rows[j].LastRow ? static_cast<std::int32_t>(rows[j].Cells) + edit_.VisibleColumns() + 2
                                               : static_cast<std::int32_t>(rows[j].EndCells) + 1;
                    CollectTokens(text, row.Line, firstCell, last);
                }
            }
            // Chosen so that ColumnToX puts the row's first cell right after its indent. With
            // textLeft 42, an indent of 2, cells of 10 and firstCell 41 the offset is -338, and
            // column 41 comes to 400 - 338 = 62, two cells right of 42.
            textOffset_ = textLeft + (row.Indent - firstCell + 1) * charWidth_;
            const std::int32_t top = (firstRow + static_cast<std::int32_t>(i)) * lineHeight;
            lineRect_ = TRect{area.Left, top, area.Right, top + lineHeight};
            // Reads firstColumn_ and lastColumn_, so it has to follow their change for this row.
            ComputeLineSelection(row.Line);
            ComputeLineColors(row.Line);
            // True only when everything visible of the line is selected, since a partly selected
            // line is complex.
            lineSelected_ = !complex_ && selStart_ > 0;
            runRect_ = lineRect_;
            if (highlighted) {
                PaintTokens(text);
            } else {
                // The end-of-line mark goes onto a copy: the line's other rows come from the same text.
                std::string shown = cellLine_ ? cells_ : text;
                PaintPlainLine(shown);
            }
            // Marks are drawn over the finished text, matches before brackets, so that a bracket
            // inside a match keeps its own colour. The right edge comes last and crosses them all.
            if (matchMarkColor_ != clNone)
                PaintMatchMarks(text, row.Line);
            if (bracketMatchColor_ != clNone)
                PaintBrackets(text, row.Line);
            DrawRightEdge(lineRect_.Top, lineRect_.Bottom);
        }
    }
    const std::int32_t below = (firstRow + static_cast<std::int32_t>(rows.size())) * lineHeight;
    if (below < area.Bottom) {
        canvas_.FillRect(TRect{area.Left, std::max(below, area.Top), area.Right, area.Bottom}, ColorToRGB(background_));
        DrawRightEdge(std::max(below, area.Top), area.Bottom);
    }
}

TTextAreaPainter::TSelectionSpan TTextAreaPainter::SelectionSpan(std::int32_t firstLine, std::int32_t lastLine) const
{
    TSelectionSpan span;
    if (edit_.HideSelection() && !edit_.Focused())
        return span;
    TPoint start = edit_.SelAnchor();
    TPoint end = edit_.SelHead();
    // The head may lie before the anchor; from here on start is the earlier end by line, then by
    // column.
    if (end.Y < start.Y || (end.Y == start.Y && end.X < start.X))
        std::swap(start, end);
    if (start == end)
        return span;
    const bool column = edit_.SelectionMode() == TVorSelectionMode::smColumn;
    if (column && !utf8_ && start.X > end.X)
        std::swap(start.X, end.X);
    if (end.Y < firstLine || start.Y > lastLine)
        return span;
    span.Exists = true;
    // Painting works in display columns, where tabs are expanded, so the ends are converted here
    // once for all lines.
    span.Start = edit_.LogicalToDisplay(start);
    span.End = edit_.LogicalToDisplay(end);
    // In a UTF-8 document the ends of a column block are display columns, each of its own line.
    if (column && utf8_ && span.Start.X > span.End.X)
        std::swap(span.Start.X, span.End.X);
    return span;
}

void TTextAreaPainter::PaintLines(std::int32_t firstLine, std::int32_t lastLine)
{
    TCustomHighlighter* highlighter = edit_.Highlighter();
    const bool highlighted = highlighter != nullptr && highlighter->Enabled();
    if (highlighter != nullptr)
        run_.reserve(static_cast<std::size_t>(std::max(128, edit_.VisibleColumns())));
    for (std::int32_t line = firstLine; line <= lastLine; ++line) {
        // A fresh copy for each line, which PaintPlainLine may lengthen with the end-of-line mark.
        std::string text = edit_.Lines().ExpandedLine(line - 1);
        PrepareCells(text);
        ComputeLineSelection(line);
        // Each line begins where the one before ended; Paint set the first bottom.
        lineRect_.Top = lineRect_.Bottom;
        lineRect_.Bottom = lineRect_.Top + edit_.LineHeight();
        ComputeLineColors(line);
        lineSelected_ = !complex_ && selStart_ > 0;
        runRect_ = lineRect_;
        if (highlighted)
            PaintHighlightedLine(text, line);
        else
            PaintPlainLine(cellLine_ ? cells_ : text);
        if (matchMarkColor_ != clNone)
            PaintMatchMarks(text, line);
        if (bracketMatchColor_ != clNone)
            PaintBrackets(text, line);
        DrawRightEdge(lineRect_.Top, lineRect_.Bottom);
    }
}

void TTextAreaPainter::PaintMatchMarks(const std::string& text, std::int32_t line)
{
    // A line selected as a whole shows nothing but the selection.
    if (lineSelected_)
        return;
    marks_.clear();
    edit_.MarkedMatchesOnLine(line, marks_);
    const std::string& cells = cellLine_ ? cells_ : text;
    for (const auto& [first, last] : marks_) {
        // Matches come as byte columns with an exclusive end. They are converted to display
        // columns and cut to the window.
        const std::int32_t left = std::max(edit_.LogicalToDisplay(TPoint{first, line}).X, firstColumn_);
        const std::int32_t right = std::min(edit_.LogicalToDisplay(TPoint{last, line}).X, lastColumn_);
        if (left >= right)
            continue;
        // The selected occurrence shows as the selection.
        if (selStart_ > 0 && left < selEnd_ && right > selStart_)
            continue;
        // The rectangle is as wide as the match, so redrawing its text covers just those cells of
        // the finished line.
        runRect_ = TRect{std::max(ColumnToX(left), lineRect_.Left), lineRect_.Top,
                         std::min(ColumnToX(right), lineRect_.Right), lineRect_.Bottom};
        if (runRect_.IsEmpty())
            continue;
        drawer_.SetStyle(fontStyle_);
        drawer_.SetBackColor(matchMarkColor_);
        drawer_.SetForeColor(fontColor_);
        DrawRun(cells, 0, left, right);
    }
}

void TTextAreaPainter::PaintBrackets(const std::string& text, std::int32_t line)
{
    for (const TPoint& bracket : brackets_) {
        if (bracket.X <= 0 || bracket.Y != line)
            continue;
        const std::int32_t column = edit_.LogicalToDisplay(bracket).X;
        const bool selected = lineSelected_ || (selStart_ > 0 && column >= selStart_ && column < selEnd_);
        // Inside the selection the bracket keeps the selection's colours, as matches do.
        if (column < firstColumn_ || column > lastColumn_ || selected)
            continue;
        const std::string& cells = cellLine_ ? cells_ : text;
        // Past the end of the text there is no character to redraw, and the substr below needs a
        // column within it.
        if (column > static_cast<std::int32_t>(cells.size()))
            continue;
        const TRect cell{std::max(ColumnToX(column), lineRect_.Left), lineRect_.Top,
                         std::min(ColumnToX(column + 1), lineRect_.Right), lineRect_.Bottom};
        if (cell.IsEmpty())
            continue;
        drawer_.SetStyle(fontStyle_);
        drawer_.SetBackColor(bracketMatchColor_);
        drawer_.SetForeColor(fontColor_);
        drawer_.PutTextFixed(ColumnToX(column), lineRect_.Top, kOpaqueClipped, cell,
                             std::string_view(cells).substr(static_cast<std::size_t>(column - 1), 1));
    }
}

// Both parameters go in as the highlighter gave them, clNone meaning no colour of its own, and
// come out as the colours to draw with.
void TTextAreaPainter::AttributeColors(TColor& foreground, TColor& background)
{
    if (!darkAttributes_) {
        if (background == clNone)
            background = lineBase_;
        if (foreground == clNone)
            foreground = fontColor_;
        return;
    }
    // Each dark look is worked out once per painter. The key holds the line's base colour, which
    // changes on the active line, but not the font colour, which is the same for the whole paint.
    for (const TDarkLook& look : darkLooks_)
        if (look.Foreground == foreground && look.Background == background && look.Base == lineBase_) {
            foreground = look.DrawnForeground;
            background = look.DrawnBackground;
            return;
        }
    const TAttributeLook drawn = DarkAttributeLook(foreground, background, fontColor_, lineBase_);
    // Stored before the parameters are overwritten, since they are still the key.
    darkLooks_.push_back(TDarkLook{foreground, background, lineBase_, drawn.Foreground, drawn.Background});
    foreground = drawn.Foreground;
    background = drawn.Background;
}

// Selection columns of the line, end exclusive, 0 for none. A line is complex when the selection
// starts or ends inside its visible part.
void TTextAreaPainter::ComputeLineSelection(std::int32_t line)
{
    selStart_ = 0;
    selEnd_ = 0;
    complex_ = false;
    if (!span_.Exists || line < span_.Start.Y || line > span_.End.Y)
        return;
    selStart_ = firstColumn_;
    selEnd_ = lastColumn_ + 1;
    const TVorSelectionMode mode = edit_.SelectionMode();
    const bool column = mode == TVorSelectionMode::smColumn;
    const bool normal = mode == TVorSelectionMode::smNormal;
    // A column block is bounded on every line, a normal selection on its first line only. Other
    // modes take whole lines.
    if (column || (normal && line == span_.Start.Y)) {
        // A selection that begins right of the window leaves nothing selected in it.
        if (span_.Start.X > lastColumn_) {
            selStart_ = 0;
            selEnd_ = 0;
        } else if (span_.Start.X > firstColumn_) {
            selStart_ = span_.Start.X;
            complex_ = true;
        }
    }
    if (column || (normal && line == span_.End.Y)) {
        if (span_.End.X < firstColumn_) {
            selStart_ = 0;
            selEnd_ = 0;
        } else if (span_.End.X < lastColumn_) {
            selEnd_ = span_.End.X;
            complex_ = true;
        }
    }
}

void TTextAreaPainter::PrepareCells(const std::string& text)
{
    // When each byte is one cell, the text serves as its own cells and the tables below are not
    // built.
    cellLine_ = utf8_ && std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!cellLine_)
        return;
    lineBytes_ = text;
    cells_.clear();
    cellCharacters_.clear();
    // One entry more than there are bytes, so that a token's end at the end of the line can be
    // looked up too.
    cellOfByte_.assign(text.size() + 1, 0);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        int length = 1;
        // Each cell of an expanded tab is a tab byte of its own; marks join the character before.
        const int width = charsteps::Utf8CharCells(text, pos, length);
        const auto cell = static_cast<std::int32_t>(cells_.size());
        cellOfByte_[pos] = cell;
        // Bytes inside a character map to the cell after it. A three-byte character two cells wide
        // at cell 4 gives 4, 6, 6, so a token that ends inside it takes both cells and the next
        // one starts at 6.
        for (std::size_t inside = pos + 1; inside < pos + static_cast<std::size_t>(length); ++inside)
            cellOfByte_[inside] = cell + width;
        // Every cell gets one entry in both tables. Only a character's first cell carries its byte
        // length; a 0 marks the second cell of a wide one.
        for (int i = 0; i < width; ++i) {
            cells_ += lead < 0x80 ? static_cast<char>(lead) : kCellPlaceholder;
            cellCharacters_.push_back(TCellCharacter{static_cast<std::uint32_t>(pos),
                                                     static_cast<std::uint16_t>(i == 0 ? length : 0),
                                                     static_cast<std::uint16_t>(width)});
        }
        pos += static_cast<std::size_t>(length);
    }
    cellOfByte_[text.size()] = static_cast<std::int32_t>(cells_.size());
}

void TTextAreaPainter::ComputeLineColors(std::int32_t line)
{
    // The caret's line has the active line colour as its base when there is one. AttributeColors
    // and FillLineEnd fall back on this base.
    lineBase_ = activeLineColor_ != clNone && line == edit_.CaretY() ? activeLineColor_ : background_;
    lineForeground_ = fontColor_;
    lineBackground_ = lineBase_;
    special_ = false;
    // The handler gets the flag and both colours by reference, already holding the usual ones.
    if (edit_.OnSpecialLineColors)
        edit_.OnSpecialLineColors(&edit_, line, special_, lineForeground_, lineBackground_);
    if (special_) {
        // On a special line the selection shows as the line's own colours swapped.
        selectedForeground_ = lineBackground_;
        selectedBackground_ = lineForeground_;
    } else {
        selectedForeground_ = edit_.SelectedColor().Foreground();
        selectedBackground_ = edit_.SelectedColor().Background();
    }
}

void TTextAreaPainter::UseColors(bool selected)
{
    drawer_.SetBackColor(selected ? selectedBackground_ : lineBackground_);
    drawer_.SetForeColor(selected ? selectedForeground_ : lineForeground_);
}

void TTextAreaPainter::PaintPlainLine(std::string& text)
{
    if (!complex_) {
        UseColors(lineSelected_);
        // Lengthens the caller's string, so the caller must pass one it does not need unchanged
        // afterwards.
        if (showSpecialChars_)
            text += kPilcrow;
        // The run's last column is the next wrapped row's first: it stays outside, as on the token path.
        runRect_.Right = std::min(lineRect_.Right, ColumnToX(lastColumn_));
        DrawRun(text, 0, firstColumn_, lastColumn_);
        // Whatever lies right of the text's last column takes the same colours, so a selected line
        // is filled to the edge.
        if (runRect_.Left < lineRect_.Right)
            Fill(lineRect_.Right, lineSelected_);
        return;
    }
    // A partly selected line is drawn in three pieces, each with its own rectangle: before the
    // selection, after it, then the selection itself. A piece with no width is skipped by DrawRun.
    UseColors(false);
    runRect_.Left = std::max(lineRect_.Left, ColumnToX(firstColumn_));
    runRect_.Right = std::min(lineRect_.Right, ColumnToX(selStart_));
    DrawRun(text, 0, firstColumn_, selStart_);
    runRect_.Left = std::max(lineRect_.Left, ColumnToX(selEnd_));
    runRect_.Right = std::min(lineRect_.Right, ColumnToX(lastColumn_));
    DrawRun(text, 0, selEnd_, lastColumn_);
    UseColors(true);
    runRect_.Left = std::max(lineRect_.Left, ColumnToX(selStart_));
    runRect_.Right = std::min(lineRect_.Right, ColumnToX(selEnd_));
    DrawRun(text, 0, selStart_, selEnd_);
}

void TTextAreaPainter::PaintHighlightedLine(const std::string& text, std::int32_t line)
{
    CollectTokens(text, line, firstColumn_, lastColumn_);
    PaintTokens(text);
}

// The line's tokens that reach column `first` and begin at or before column `last` (through the
// line's end when the end-of-line mark shows), in the units of the runs: cells of a cell line, else
// bytes. Only the window's tokens are kept: on a long line keeping the rest would cost more than
// the walk.
void TTextAreaPainter::CollectTokens(const std::string& text, std::int32_t line, std::int32_t first, std::int32_t last)
{
    TCustomHighlighter& highlighter = *edit_.Highlighter();
    const auto unitOf = [&](std::int32_t byte) { return cellLine_ ? cellOfByte_[static_cast<std::size_t>(byte)] : byte; };
    // The state the line begins in, such as inside a comment opened on an earlier line. The
    // highlighter needs it before the walk.
    const TLineRange startState = edit_.LineStartRange(line - 1);
    highlighter.SetRangeState(startState);
    tokens_.clear();
    tokensEnd_ = 0;
    // On a long line the walk goes on from the last noted place before the window, and notes more.
    TCheckpointWalk walk;
    // Checkpoints are used only from twice their spacing on, and only with a highlighter that can
    // start inside a line.
    if (text.size() >= 2 * static_cast<std::size_t>(TTokenCheckpoints::kSpacing) && highlighter.CanResumeInLine())
        walk = TCheckpointWalk(edit_.TokenCheckpoints(), edit_.TokenCheckpointKey(line - 1, startState));
    // The test accepts only places left of the window, so that no token the window needs is passed
    // over.
    const std::int32_t from = walk.Start(highlighter, text, line - 1, [&](std::int32_t offset) {
        return offset <= static_cast<std::int32_t>(text.size()) && unitOf(offset) < first;
    });
    // After a resumed walk the line already reaches this far, even if no token follows.
    if (from > 0)
        tokensEnd_ = unitOf(from);
    while (!highlighter.AtLineEnd()) {
        std::int32_t start = highlighter.TokenStart();
        auto length = static_cast<std::int32_t>(highlighter.TokenText().size());
        if (cellLine_) {
            // A character a token boundary cuts through goes whole to the token of its first byte.
            const std::int32_t end = cellOfByte_[static_cast<std::size_t>(start + length)];
            // Changed to cells only after the end was looked up, which needs the byte offset.
            start = cellOfByte_[static_cast<std::size_t>(start)];
            length = end - start;
        }
        // Right of the window only the end-of-line mark still needs the last token.
        if (start > last && !showSpecialChars_)
            break;
        tokensEnd_ = start + length;
        // The start counts from 0, so the sum is also the column of the token's last character. A
        // token with start 36 and length 5 ends in column 41 and is kept for a window that begins
        // there.
        if (tokensEnd_ >= first)
            tokens_.push_back(TToken{start, length, highlighter.TokenAttribute()});
        // Told about the token before the highlighter moves past it.
        walk.Passed(highlighter);
        highlighter.NextToken();
    }
}

// The collected tokens that fall in the window onto the line, as runs.
void TTextAreaPainter::PaintTokens(const std::string& text)
{
    const TCustomHighlighter& highlighter = *edit_.Highlighter();
    const std::string_view units = cellLine_ ? std::string_view(cells_) : std::string_view(text);
    run_.clear();
    const THighlighterAttributes* lastAttribute = nullptr;
    // Tokens lie in line order, so their ends ascend and the search can jump to the first one that
    // reaches the window. A wrapped line collects once and comes here for each of its rows.
    auto token = std::lower_bound(tokens_.begin(), tokens_.end(), firstColumn_, [](const TToken& t, std::int32_t column) {
        return t.Start + t.Length < column;
    });
    for (; token != tokens_.end() && token->Start <= lastColumn_; ++token) {
        // A token that began and ended inside one character has given its cells to the token
        // before it.
        if (token->Length <= 0)
            continue;
        const std::string_view shown =
            units.substr(static_cast<std::size_t>(token->Start), static_cast<std::size_t>(token->Length));
        // The attribute of the last token drawn decides below whose colours the end-of-line mark
        // takes.
        lastAttribute = token->Attribute;
        if (token->Attribute != nullptr)
            AddToRun(shown, token->Start, token->Attribute->Foreground(), token->Attribute->Background(),
                     token->Attribute->Style());
        else
            AddToRun(shown, token->Start, lineForeground_, lineBackground_, fontStyle_);
    }
    if (showSpecialChars_) {
        // A line that ends inside a comment shows its pilcrow in the comment's colours.
        const THighlighterAttributes* comment = highlighter.DefaultAttribute(arComment);
        const THighlighterAttributes* look =
            lastAttribute != nullptr && lastAttribute == comment ? comment : highlighter.DefaultAttribute(arWhitespace);
        AddToRun(std::string_view(&kPilcrow, 1), tokensEnd_, look != nullptr ? look->Foreground() : clNone,
                 look != nullptr ? look->Background() : clNone, TFontStyles{});
    }
    // Draws the last run and fills the line to its right end.
    FlushRun(true);
}

void TTextAreaPainter::AddToRun(std::string_view token, std::int32_t charsBefore, TColor foreground,
                                TColor background, TFontStyles style)
{
    // Resolved first, so that the comparisons below are between the colours really drawn.
    AttributeColors(foreground, background);
    if (!run_.empty()) {
        // A blank shows no foreground and no style but underline. The space after a keyword thus
        // joins the keyword's run instead of starting another.
        const bool blank = IsBlank(token);
        const bool underline =
            style.Contains(TFontStyle::fsUnderline) || runStyle_.Contains(TFontStyle::fsUnderline);
        const bool styleFits = style == runStyle_ || (!underline && blank);
        // When the line or the selection sets all the colours, those of the tokens make no
        // difference and only the style can part two runs.
        const bool lookFits = (special_ && !specialLineDefaultFg_) || lineSelected_ ||
                              (background == runBackground_ && (foreground == runForeground_ || blank));
        if (styleFits && lookFits) {
            run_.append(token);
            return;
        }
        FlushRun(false);
    }
    run_.assign(token);
    // Kept from the run's first token. Tokens appended later follow without a gap, so one start
    // column serves the run.
    runCharsBefore_ = charsBefore;
    runForeground_ = foreground;
    runBackground_ = background;
    runStyle_ = style;
}

void TTextAreaPainter::FlushRun(bool fill)
{
    // The run's visible columns, c2 being the one after its last character. Five characters after
    // 10 others give 11 and 16.
    std::int32_t c1 = std::max(firstColumn_, runCharsBefore_ + 1);
    const std::int32_t c2 = std::min(lastColumn_, runCharsBefore_ + static_cast<std::int32_t>(run_.size()) + 1);
    bool before = false;
    bool after = false;
    bool selected = lineSelected_;
    if (complex_) {
        // With a selection from 13 to 15 and a run from 11 to 16, all three are true and the run
        // is drawn as 11 to 13, 13 to 15 and 15 to 16.
        before = c1 < selStart_;
        selected = c1 < selEnd_ && c2 >= selStart_;
        after = c2 >= selEnd_;
    }
    if (!run_.empty()) {
        // UseColors reads the line's colours, so the run's are put there. A special line keeps its
        // own, or only its background when the option gives it the default foreground.
        if (!special_) {
            lineForeground_ = runForeground_;
            lineBackground_ = runBackground_;
        } else if (specialLineDefaultFg_) {
            lineForeground_ = runForeground_;
        }
        drawer_.SetStyle(runStyle_);
        if (selected && (before || after)) {
            if (before) {
                UseColors(false);
                runRect_.Right = ColumnToX(selStart_);
                DrawRun(run_, runCharsBefore_, c1, selStart_);
            }
            UseColors(true);
            // Moved up to the selection's start, because the part before it is already drawn.
            c1 = std::max(selStart_, c1);
            const std::int32_t selectedEnd = std::min(selEnd_, c2);
            runRect_.Right = ColumnToX(selectedEnd);
            DrawRun(run_, runCharsBefore_, c1, selectedEnd);
            if (after) {
                UseColors(false);
                runRect_.Right = ColumnToX(c2);
                DrawRun(run_, runCharsBefore_, selEnd_, c2);
            }
        } else {
            UseColors(selected);
            runRect_.Right = ColumnToX(c2);
            DrawRun(run_, runCharsBefore_, c1, c2);
        }
    }
    if (fill && runRect_.Left < lineRect_.Right)
        FillLineEnd();
}

void TTextAreaPainter::FillLineEnd()
{
    // The last run left its background in the member, and the rest of the line must not take it.
    if (!special_)
        lineBackground_ = lineBase_;
    if (!complex_) {
        Fill(lineRect_.Right, lineSelected_);
        return;
    }
    // The rest of the line may still cross the selection, as when a column block lies beyond a
    // short line. With the text ending in column 5 and a block from 10 to 20, it is filled plain
    // to 10, selected to 20 and plain to the edge.
    const std::int32_t selectionLeft = ColumnToX(selStart_);
    const std::int32_t selectionRight = ColumnToX(selEnd_);
    if (runRect_.Left < selectionLeft)
        Fill(selectionLeft, false);
    if (runRect_.Left < selectionRight)
        Fill(selectionRight, true);
    if (runRect_.Left < lineRect_.Right)
        Fill(lineRect_.Right, false);
}

void TTextAreaPainter::Fill(std::int32_t right, bool selected)
{
    UseColors(selected);
    const TRect rect{runRect_.Left, lineRect_.Top, right, lineRect_.Bottom};
    // An empty text with an opaque rectangle paints just the background.
    drawer_.PutTextFixed(runRect_.Left, lineRect_.Top, ETO_OPAQUE, rect, {});
    runRect_.Left = right;
}

// Draws columns first..last of a run whose first character stands in column charsBefore + 1, over
// the run rectangle; the character in column last falls outside the rectangle and is clipped.
void TTextAreaPainter::DrawRun(std::string_view text, std::int32_t charsBefore, std::int32_t first,
                               std::int32_t last)
{
    if (first > last || runRect_.IsEmpty())
        return;
    const std::int32_t x = ColumnToX(first);
    // Positions within the run, counted from 1. With 10 characters before it, columns 13 to 15 are
    // characters 3 to 5.
    const std::int32_t from = first - charsBefore;
    const std::int32_t to = last - charsBefore;
    bool tabs = false;
    if (cellLine_) {
        const std::int32_t shift = CellOutput(text, charsBefore, from, to, tabs);
        // A text that starts with the second half of a wide character begins one cell further
        // left, and the rectangle cuts the first half off.
        drawer_.PutTextCells(x - shift * charWidth_, runRect_.Top, kOpaqueClipped, runRect_, unicode_, unicodeCells_);
    } else {
        const auto length = static_cast<std::int32_t>(text.size());
        output_.clear();
        // A piece that begins past the end of the text has no characters, yet its rectangle is
        // still painted in the background colour.
        if (from >= 1 && from <= length) {
            output_.assign(text.substr(static_cast<std::size_t>(from - 1),
                                       static_cast<std::size_t>(std::min(to - from + 1, length - from + 1))));
            for (char& c : output_) {
                if (c == '\t') {
                    // Tabs are already expanded to one tab byte per cell, so replacing each by a
                    // blank keeps the width.
                    c = ' ';
                    tabs = showSpecialChars_;
                } else if (c == ' ' && showSpecialChars_) {
                    c = kMiddleDot;
                }
            }
        }
        drawer_.PutTextFixed(x, runRect_.Top, kOpaqueClipped, runRect_, output_);
    }
    if (tabs)
        DrawTabMarks(text, charsBefore, from, to);
    // Moved only after the tab marks, which take their top and bottom from this rectangle. The
    // next piece begins here.
    runRect_.Left = runRect_.Right;
}

// Characters from..to of the run in cells of the line; returns 1 when the output starts one cell
// early, with a wide character whose second cell is the first to draw.
std::int32_t TTextAreaPainter::CellOutput(std::string_view text, std::int32_t charsBefore, std::int32_t from,
                                          std::int32_t to, bool& tabs)
{
    unicode_.clear();
    unicodeCells_.clear();
    std::int32_t shift = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    if (from < 1 || from > length)
        return shift;
    for (std::int32_t i = from; i <= std::min(to, length); ++i) {
        const char c = text[static_cast<std::size_t>(i - 1)];
        // Index of the cell in the line's tables, counted from 0.
        const auto cell = static_cast<std::size_t>(charsBefore + i - 1);
        // A space with a mark on it is drawn as its character; a tab never is.
        const bool plain = cell >= cellCharacters_.size() || c == '\t' || (c == ' ' && cellCharacters_[cell].Length == 1);
        if (plain) {
            // Past the line only the end-of-line mark is drawn, a code-page byte.
            char32_t shown = codepage::ToUnicode(static_cast<unsigned char>(c));
            if (c == '\t') {
                shown = U' ';
                tabs = showSpecialChars_;
            } else if (c == ' ' && showSpecialChars_) {
                shown = codepage::ToUnicode(static_cast<unsigned char>(kMiddleDot));
            }
            unicode_ += shown;
            // One width for each code point, so that the two buffers stay of equal length.
            unicodeCells_.push_back(1);
        } else if (cellCharacters_[cell].Length > 0) {
            AppendCellCharacter(cell);
        } else if (i == from) {
            // Only the first cell to draw needs this. Elsewhere the second cell is covered by the
            // character already added from the cell before.
            shift = 1;
            AppendCellCharacter(cell - 1);
        }
    }
    return shift;
}

// The character of the cell: its code points, the first over the character's cells and the marks
// after it over none; an invalid byte shows as the replacement character.
void TTextAreaPainter::AppendCellCharacter(std::size_t cell)
{
    const TCellCharacter& character = cellCharacters_[cell];
    const std::string_view bytes = lineBytes_.substr(character.Offset, character.Length);
    std::int32_t cells = character.Cells;
    for (std::size_t pos = 0; pos < bytes.size();) {
        int length = 1;
        unicode_ += utf8::DecodeAt(bytes, pos, length);
        unicodeCells_.push_back(cells);
        // From the second code point on the width is 0, which stacks the marks on the character.
        cells = 0;
        pos += static_cast<std::size_t>(length);
    }
}

// One mark per tab, centred over the tab's cells from `from` on.
void TTextAreaPainter::DrawTabMarks(std::string_view text, std::int32_t charsBefore, std::int32_t from,
                                    std::int32_t last)
{
    const std::int32_t tabWidth = edit_.TabWidth();
    auto position = static_cast<std::size_t>(from - 1);
    while (true) {
        position = text.find('\t', position);
        if (position == std::string_view::npos)
            return;
        const auto p = static_cast<std::int32_t>(position) + 1;
        if (p > last)
            return;
        // The cells of the tab from p to its stop.
        std::int32_t n = 1;
        // Counts in columns of the line, not of the run. With a tab width of 8, a tab in column 3
        // reaches its stop at column 8, so n becomes 6.
        while ((charsBefore + p + n - 1) % tabWidth != 0)
            ++n;
        // For columns 3 to 8 the mark starts half a cell into column 5, which puts its middle on
        // the border between 5 and 6. An odd count, as from 4 to 8, puts it exactly on column 6.
        const std::int32_t markX = ColumnToX(charsBefore + p + n / 2 - 1) + (n % 2 != 0 ? charWidth_ : charWidth_ / 2);
        const TRect cell{markX, runRect_.Top, markX + drawer_.CharWidth(), runRect_.Bottom};
        drawer_.PutTextFixed(markX, runRect_.Top, kOpaqueClipped, cell, std::string_view(&kTabMark, 1));
        // Skips the tab's other cells, which hold tab bytes as well and would each get a mark.
        position += static_cast<std::size_t>(n);
    }
}

}  // namespace vor
