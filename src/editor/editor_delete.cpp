// The deletion commands: backspace, delete, to the word or line boundaries, the whole line.
#include <algorithm>

#include "base/codepage.h"
#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "text/miscprocs.h"
#include "text/tabexpand.h"

namespace vor {

namespace {

// Fires the transient-paint hook before the work and after it, also when the work fails.
class TTransientPaint {
public:
    TTransientPaint(TCustomVorEdit& edit, bool counted) : edit_(edit), counted_(counted)
    {
        edit_.FirePaintTransient(TTransientType::ttBefore, counted_);
    }
    ~TTransientPaint() { edit_.FirePaintTransient(TTransientType::ttAfter, counted_); }
    TTransientPaint(const TTransientPaint&) = delete;
    TTransientPaint& operator=(const TTransientPaint&) = delete;

private:
    TCustomVorEdit& edit_;
    bool counted_;
};

// True when column `x` (1-based) of the line is the trail byte of a double-byte character.
bool IsTrailByte(std::string_view line, std::int32_t x) noexcept
{
    return x > 1 && codepage::IsDoubleByte() && LastLeadByte(line, x - 1) == x - 1;
}

// Bytes of the character that ends right before column x, and of the one that starts at x.
std::int32_t CharBytesBefore(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept
{
    if (encoding == TTextEncoding::Utf8)
        return x - charsteps::PrevChar(line, x, encoding);
    return IsTrailByte(line, x - 1) ? 2 : 1;
}

std::int32_t CharBytesAt(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept
{
    if (encoding == TTextEncoding::Utf8)
        return charsteps::NextChar(line, x, encoding) - x;
    return IsTrailByte(line, x + 1) ? 2 : 1;
}

}  // namespace

std::int32_t TCustomVorEdit::IndentLevelAbove(std::int32_t line, std::int32_t limit) const
{
    for (std::int32_t j = line - 1; j >= 1; --j) {
        const std::int32_t width = LeadingWhiteWidth(lines_->LineView(j - 1), false);
        if (width < limit)
            return width;
    }
    return 0;
}

// Backspace. In the leading white space of a line it goes back to the indentation of the lines
// above (eoSmartTabDelete) or to the previous tab stop; everything it removes is recorded, so undo
// puts back exactly the characters that went.
void TCustomVorEdit::DeleteLastChar()
{
    TTransientPaint paint(*this, true);
    if (HasSelection()) {
        DeleteSelectionRecorded();
        return;
    }
    TLinesUpdate bracket(*lines_);
    const TPoint caret = CaretXY();
    const std::int32_t x = caret.X;
    const std::int32_t y = caret.Y;
    const std::string_view line = lines_->LineView(y - 1);
    const auto length = static_cast<std::int32_t>(line.size());
    const bool smart = HasOption(TVorEditorOption::eoSmartTabDelete);
    TPoint target = caret;
    std::string removed;
    if (x > length + 1) {
        if (!smart)
            target.X = x - 1;
        else if (length > 0)
            target.X = length + 1;
        else
            target.X = IndentLevelAbove(y, x - 1) + 1;
    } else if (x == 1 || SnapToCharStart(TPoint{x - 1, y}) == x) {
        // At the line's start, or right after a byte-order mark, which is no text.
        if (y == 1)
            return;
        const std::string_view previous = lines_->LineView(y - 2);
        target = TPoint{static_cast<std::int32_t>(previous.size()) + 1, y - 1};
        // Trimmed as it is written, so that undo hears of what trimming took.
        std::string joined = std::string(previous);
        joined += line;
        lines_->Delete(y - 1);
        MarksLinesDeleted(y - 1, 1);
        PutLine(y - 2, std::move(joined));
        removed = "\r\n";
    } else {
        const std::int32_t white = LeadingWhiteWidth(line, false);
        std::int32_t count = 1;
        if (static_cast<unsigned char>(line[static_cast<std::size_t>(x - 2)]) > 32 || x - 1 != white) {
            count = CharBytesBefore(line, x, encoding_);
        } else if (smart) {
            count = white - IndentLevelAbove(y, white);
        } else {
            // The characters that fill the last tab cell before the caret.
            bool hasTabs = false;
            const std::string expanded = ExpandTabs(line, tabWidth_, hasTabs);
            const std::int32_t display = LogicalToDisplay(caret).X;
            std::int32_t cell = (display - 1) % tabWidth_;
            if (cell == 0)
                cell = tabWidth_;
            const auto isTab = [&](std::int32_t column) {
                return column >= 1 && column <= static_cast<std::int32_t>(expanded.size()) &&
                       expanded[static_cast<std::size_t>(column - 1)] == '\t';
            };
            count = 0;
            while (count < cell && !isTab(display - cell + count))
                ++count;
            if (isTab(display - cell + count))
                ++count;
        }
        count = std::min(count, x - 1);
        if (count > 0) {
            const auto at = static_cast<std::size_t>(x - 1 - count);
            removed = std::string(line.substr(at, static_cast<std::size_t>(count)));
            ReplaceInLine(y - 1, at, removed.size(), {});
            target.X = x - count;
        }
    }
    if (target != caret)
        undoList_->AddChange(TChangeKind::ckDeleteBeforeCaret, target, caret, std::move(removed),
                             TVorSelectionMode::smNormal);
    PlaceCaret(target, true);
}

// Delete. Right of the line's end it joins the next line, padded with blanks up to the caret. That
// is recorded as the line break's removal followed by the blanks' insertion, blanks that are never
// trailing and so survive trimming, and undo restores the lines as they were.
void TCustomVorEdit::DeleteChar()
{
    TTransientPaint paint(*this, false);
    if (HasSelection()) {
        DeleteSelectionRecorded();
        return;
    }
    TLinesUpdate bracket(*lines_);
    TUndoBlock block(*undoList_);
    desiredColumn_ = LogicalToDisplay(CaretXY()).X;
    const TPoint caret = CaretXY();
    const std::int32_t x = caret.X;
    const std::int32_t y = caret.Y;
    const std::string_view line = lines_->LineView(y - 1);
    const auto length = static_cast<std::int32_t>(line.size());
    if (x <= length) {
        const std::int32_t count = CharBytesAt(line, x, encoding_);
        std::string removed(line.substr(static_cast<std::size_t>(x - 1), static_cast<std::size_t>(count)));
        const TPoint end{x + static_cast<std::int32_t>(removed.size()), y};
        ReplaceInLine(y - 1, static_cast<std::size_t>(x - 1), removed.size(), {});
        undoList_->AddChange(TChangeKind::ckDeleteAfterCaret, caret, end, std::move(removed),
                             TVorSelectionMode::smNormal);
    } else if (y < lines_->Count()) {
        std::string joined(line);
        joined.resize(static_cast<std::size_t>(x - 1), ' ');
        joined += lines_->LineView(y);
        PutLine(y - 1, std::move(joined));
        lines_->Delete(y);
        MarksLinesDeleted(y, 1);
        const TPoint lineEnd{length + 1, y};
        undoList_->AddChange(TChangeKind::ckDeleteAfterCaret, lineEnd, TPoint{1, y + 1}, "\r\n",
                             TVorSelectionMode::smNormal);
        if (x > lineEnd.X)
            undoList_->AddChange(TChangeKind::ckInsert, lineEnd, caret, std::string(), TVorSelectionMode::smNormal);
    }
}

// ecDeleteWord / ecDeleteEOL: the span from the caret to the next word or the line's end.
void TCustomVorEdit::DeleteToWordOrLineEnd(bool word)
{
    FirePaintTransient(TTransientType::ttBefore);
    const auto length = static_cast<std::int32_t>(lines_->LineView(caretY_ - 1).size());
    if (word && caretX_ > length + 1)
        PlaceCaret(TPoint{length + 1, caretY_}, true);
    const TPoint caret = CaretXY();
    const TPoint target = word ? NextWordPos() : TPoint{length + 1, caretY_};
    if (target == caret)
        return;
    DeleteSpanRecorded(TChangeKind::ckDeleteAfterCaret, caret, target);
    PlaceCaret(caret, true);
}

// ecDeleteLastWord / ecDeleteBOL: the span from the previous word or the line's start to the caret.
void TCustomVorEdit::DeleteToWordOrLineStart(bool word)
{
    TTransientPaint paint(*this, false);
    const TPoint caret = CaretXY();
    TPoint target = word ? PrevWordPos() : TPoint{1, caretY_};
    target.X = SnapToCharStart(target);
    if (target == caret)
        return;
    DeleteSpanRecorded(TChangeKind::ckDeleteBeforeCaret, target, caret);
    PlaceCaret(target, true);
}

// The recorded span covers exactly the removed text, line break included, so that redo removes
// the same again: the line and the break after it, or for the last line the break before it.
void TCustomVorEdit::DeleteLine()
{
    const std::int32_t count = lines_->Count();
    if (count == 0 || (count == 1 && lines_->LineView(0).empty()))
        return;
    FirePaintTransient(TTransientType::ttBefore);
    TLinesUpdate bracket(*lines_);
    if (HasSelection())
        SetSelAnchor(CaretXY());
    const std::int32_t y = caretY_;
    std::string line(lines_->LineView(y - 1));
    const auto end = TPoint{static_cast<std::int32_t>(line.size()) + 1, y};
    if (count == 1) {
        undoList_->AddChange(TChangeKind::ckDeleteCaretAtStart, TPoint{1, y}, end, std::move(line),
                             TVorSelectionMode::smNormal);
        lines_->Put(0, std::string());
    } else if (y < count) {
        undoList_->AddChange(TChangeKind::ckDeleteCaretAtStart, TPoint{1, y}, TPoint{1, y + 1}, line + "\r\n",
                             TVorSelectionMode::smNormal);
        lines_->Delete(y - 1);
    } else {
        const TPoint start{static_cast<std::int32_t>(lines_->LineView(y - 2).size()) + 1, y - 1};
        undoList_->AddChange(TChangeKind::ckDeleteCaretAtStart, start, end, "\r\n" + line,
                             TVorSelectionMode::smNormal);
        lines_->Delete(y - 1);
    }
    MarksLinesDeleted(y - 1, 1);
    PlaceCaret(TPoint{1, y}, true);
}

}  // namespace vor
