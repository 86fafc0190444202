// The few primitives through which every text change reaches the line buffer: writing a line,
// deleting the selection in its mode, inserting text in each selection mode, and the recorded forms.
#include <algorithm>
#include <vector>

#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

// The first `count` characters of a line, padded with blanks when the line is shorter.
std::string PaddedPrefix(std::string_view line, std::int32_t count)
{
    std::string prefix(line.substr(0, static_cast<std::size_t>(std::max(count, 0))));
    prefix.resize(static_cast<std::size_t>(std::max(count, 0)), ' ');
    return prefix;
}

std::string_view RestFrom(std::string_view line, std::int32_t column)
{
    const auto from = static_cast<std::size_t>(std::max(column, 1) - 1);
    return from < line.size() ? line.substr(from) : std::string_view();
}

}  // namespace

// ---- small definitions ----

std::string TCustomVorEdit::TrimTrailingBlanks(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

void TCustomVorEdit::PutLine(std::int32_t index, std::string text)
{
    if (HasOption(TVorEditorOption::eoTrimTrailingSpaces)) {
        std::string trimmed = TrimTrailingBlanks(text);
        // Undo gives back what trimming took, also blanks the change did not make.
        if (trimmed.size() < text.size() && !replaying_ && undoList_->BlockCount() > 0)
            trimmedBlanks_.emplace_back(index + 1, text.substr(trimmed.size()));
        text = std::move(trimmed);
    }
    lines_->Put(index, std::move(text));
}

// The blanks the line ends with after the change: those of its end; when that part is all blank,
// also the text's, and when that is all blank too, those before the change.
void TCustomVorEdit::ReplaceInLine(std::int32_t index, std::size_t at, std::size_t count, std::string_view text)
{
    std::size_t cut = 0;
    if (HasOption(TVorEditorOption::eoTrimTrailingSpaces)) {
        const std::string_view line = lines_->LineView(index);
        const auto trailing = [](std::string_view piece) {
            const std::size_t last = piece.find_last_not_of(' ');
            return last == std::string_view::npos ? piece.size() : piece.size() - last - 1;
        };
        const std::string_view parts[] = {line.substr(std::min(at + count, line.size())), text,
                                          line.substr(0, std::min(at, line.size()))};
        for (const std::string_view part : parts) {
            const std::size_t blanks = trailing(part);
            cut += blanks;
            if (blanks < part.size())
                break;
        }
        if (cut > 0 && !replaying_ && undoList_->BlockCount() > 0)
            trimmedBlanks_.emplace_back(index + 1, std::string(cut, ' '));
    }
    // The first byte that changes; cut blanks may reach back before the change.
    const std::size_t length = lines_->LineView(index).size();
    at = std::min(at, length);
    const std::size_t edited = length - std::min(count, length - at) + text.size();
    changingLine_ = index;
    changingFrom_ = std::min(at, edited - std::min(cut, edited));
    struct TDone {
        std::int32_t& line;
        ~TDone() { line = -1; }
    } done{changingLine_};
    lines_->ReplaceInLine(index, at, count, text, cut);
}

std::int32_t TCustomVorEdit::LeadingWhiteWidth(std::string_view text, bool expand) const noexcept
{
    if (!HasOption(TVorEditorOption::eoAutoIndent))
        return 0;
    std::int32_t width = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 1 || code > 32)
            break;
        width += expand && c == '\t' ? tabWidth_ : 1;
    }
    return width;
}

std::string TCustomVorEdit::IndentString(std::int32_t width) const
{
    width = std::max(width, 0);
    if (HasOption(TVorEditorOption::eoTabsToSpaces) || width < tabWidth_)
        return std::string(static_cast<std::size_t>(width), ' ');
    return std::string(static_cast<std::size_t>(width / tabWidth_), '\t') +
           std::string(static_cast<std::size_t>(width % tabWidth_), ' ');
}

// ---- replacing the selection ----

void TCustomVorEdit::SetSelectedText(const std::string& text)
{
    if (!readOnly_)
        ReplaceSelection(selectionMode_, text, nullptr, true);
}

TPoint TCustomVorEdit::ReplaceSelection(TVorSelectionMode mode, std::string_view text, std::int32_t* width,
                                        bool record)
{
    TEditUpdateLock lock(*this);
    TLinesUpdate bracket(*lines_);
    if (HasSelection())
        DeleteSelectionText();
    if (text.empty())
        return CaretXY();
    const std::int32_t line = caretY_;
    std::int32_t linesAdded = 0;
    TPoint end;
    TPoint caret;
    switch (mode) {
    case TVorSelectionMode::smNormal:
        end = InsertNormal(text, linesAdded, caret);
        break;
    case TVorSelectionMode::smLine:
        end = InsertLines(text, linesAdded);
        break;
    case TVorSelectionMode::smColumn:
        end = InsertColumn(text, width, record);
        break;
    }
    PlaceCaret(mode == TVorSelectionMode::smNormal ? caret : end, true);
    if (linesAdded > 0)
        MarksLinesInserted(line, linesAdded);
    return end;
}

// Deletes the selection according to the current selection mode and puts the caret where an
// insertion replacing it belongs: the selection's start, or a column block's top left corner.
void TCustomVorEdit::DeleteSelectionText()
{
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    TPoint target = first;
    const TVorSelectionMode mode = lines_->Count() == 0 ? TVorSelectionMode::smNormal : selectionMode_;
    if (lines_->Count() == 0) {
        // Nothing to delete.
    } else if (mode == TVorSelectionMode::smNormal && first.X == 1 && last.X == 1 && last.Y > first.Y) {
        // Whole lines: the line after them is not written, so trimming leaves it as it was.
        lines_->DeleteLineRange(first.Y - 1, last.Y - first.Y);
        MarksLinesDeleted(first.Y, last.Y - first.Y);
    } else if (mode == TVorSelectionMode::smNormal) {
        std::string joined(lines_->LineView(first.Y - 1).substr(0, static_cast<std::size_t>(first.X - 1)));
        joined += RestFrom(lines_->LineView(last.Y - 1), last.X);
        lines_->DeleteLineRange(first.Y, last.Y - first.Y);
        // Trimmed whatever eoScrollPastEol says: replay sets that option for the time being, and
        // must write the line as the change did. Lines deleted below a line's end leave it as it
        // was, as Delete Line does.
        if (joined != lines_->LineView(first.Y - 1))
            PutLine(first.Y - 1, std::move(joined));
        MarksLinesDeleted(first.Y, last.Y - first.Y);
    } else if (mode == TVorSelectionMode::smLine) {
        if (last.Y >= lines_->Count()) {
            lines_->Put(last.Y - 1, std::string());
            lines_->DeleteLineRange(first.Y - 1, last.Y - first.Y);
        } else {
            lines_->DeleteLineRange(first.Y - 1, last.Y - first.Y + 1);
        }
        MarksLinesDeleted(first.Y, last.Y - first.Y + 1);
    } else {
        // Every line's span first: the ends' display columns change as their lines lose text.
        std::vector<std::pair<std::int32_t, std::int32_t>> spans;
        for (std::int32_t y = first.Y; y <= last.Y; ++y)
            spans.push_back(ColumnSpanOnLine(y));
        const std::int32_t left = spans.front().first;
        for (std::int32_t y = first.Y; y <= last.Y; ++y) {
            const std::string_view line = lines_->LineView(y - 1);
            const auto [start, right] = spans[static_cast<std::size_t>(y - first.Y)];
            if (static_cast<std::int32_t>(line.size()) < start)
                continue;
            std::string text(line);
            text.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(right - start));
            PutLine(y - 1, std::move(text));
        }
        target = TPoint{left, first.Y};
    }
    PlaceCaret(target, true);
    // Inside an outer buffer bracket nothing collapses the selection yet; what follows must not
    // see the deleted span as still selected.
    SetSelAnchor(CaretXY());
}

// Returns where the inserted text ends as it went in; the caret goes where it ends once the line
// is trimmed (trimmed blanks are recorded apart, and undo puts them back first).
TPoint TCustomVorEdit::InsertNormal(std::string_view text, std::int32_t& linesAdded, TPoint& caret)
{
    const TPoint at = CaretXY();
    const std::string_view line = lines_->LineView(at.Y - 1);
    const std::string left = PaddedPrefix(line, at.X - 1);
    const std::string right(RestFrom(line, at.X));
    const std::vector<std::string_view> pieces = SplitAtLineBreaks(text);
    linesAdded = static_cast<std::int32_t>(pieces.size()) - 1;

    std::int32_t y = at.Y;
    std::string last;
    if (linesAdded == 0) {
        last = left + std::string(text) + right;
        PutLine(y - 1, last);
    } else {
        const std::size_t earlierTrims = trimmedBlanks_.size();
        // Split right at its end, the line keeps its text as it is, as a line break leaves it (a
        // line of bare indentation stays; redo of a column piece added below the end relies on it).
        if (!pieces.front().empty() || left.size() != line.size() || y > lines_->Count())
            PutLine(y - 1, left + std::string(pieces.front()));
        lines_->InsertEmptyLines(y, linesAdded);
        FollowSplitLineEnd(at.Y, earlierTrims, y + linesAdded);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            ++y;
            last = std::string(pieces[i]);
            if (i + 1 == pieces.size())
                last += right;
            PutLine(y - 1, last);
        }
    }
    // The caret goes to the end of the inserted text, which trimming may have shortened.
    const bool trim = HasOption(TVorEditorOption::eoTrimTrailingSpaces);
    const auto rightLength = static_cast<std::int32_t>(trim ? TrimTrailingBlanks(right).size() : right.size());
    caret = TPoint{static_cast<std::int32_t>(lines_->LineView(y - 1).size()) - rightLength + 1, y};
    return TPoint{static_cast<std::int32_t>(last.size() - right.size()) + 1, y};
}

TPoint TCustomVorEdit::InsertLines(std::string_view text, std::int32_t& linesAdded)
{
    const std::vector<std::string_view> pieces = SplitAtLineBreaks(text);
    linesAdded = static_cast<std::int32_t>(pieces.size()) - 1;
    std::int32_t y = caretY_;
    // Trimmed like every line the editor writes: redo may write the same text in normal mode.
    const bool trim = HasOption(TVorEditorOption::eoTrimTrailingSpaces);
    for (std::int32_t i = 0; i < linesAdded; ++i) {
        const std::string_view piece = pieces[static_cast<std::size_t>(i)];
        lines_->Insert(y - 1, trim ? TrimTrailingBlanks(piece) : std::string(piece));
        ++y;
    }
    const std::string_view last = pieces.back();
    if (y > lines_->Count())
        lines_->Add(std::string(last));
    else
        PutLine(y - 1, std::string(last) + std::string(lines_->LineView(y - 1)));
    return TPoint{static_cast<std::int32_t>(last.size()) + 1, y};
}

// Recording, each piece is one item, and so is the padding a short line needs before it; a line
// added below the end is recorded as the text that joins it to the line above.
TPoint TCustomVorEdit::InsertColumn(std::string_view text, std::int32_t* width, bool record)
{
    // In a UTF-8 document the pieces line up in display columns, not in bytes.
    const std::int32_t display = LogicalToDisplay(CaretXY()).X;
    std::int32_t y = caretY_;
    std::int32_t lastWidth = 0;
    for (const std::string_view piece : SplitAtLineBreaks(text)) {
        const std::int32_t x = y == caretY_ || encoding_ != TTextEncoding::Utf8 ? caretX_ : DisplayToLogical(TPoint{display, y}).X;
        const auto length = static_cast<std::int32_t>(piece.size());
        const TPoint end{x + length, y};
        if (length > 0 && y > lines_->Count()) {
            const std::int32_t count = lines_->Count();
            const TPoint joint = count > 0 ? TPoint{LineLength(count) + 1, count} : TPoint{1, 1};
            const std::size_t earlierTrims = trimmedBlanks_.size();
            PutLine(count, std::string(static_cast<std::size_t>(x - 1), ' ') + std::string(piece));
            // Undo deletes from the joint on: the blanks trimmed off the line above come back after it.
            FollowSplitLineEnd(count, earlierTrims, count + 1);
            if (record)
                undoList_->AddChange(TChangeKind::ckInsert, joint, end, std::string(), TVorSelectionMode::smNormal);
        } else if (length > 0) {
            std::string line(lines_->LineView(y - 1));
            const auto lineLength = static_cast<std::int32_t>(line.size());
            if (lineLength < x - 1)
                line.resize(static_cast<std::size_t>(x - 1), ' ');
            line.insert(static_cast<std::size_t>(x - 1), piece);
            PutLine(y - 1, std::move(line));
            if (record && lineLength < x - 1)
                undoList_->AddChange(TChangeKind::ckPadding, TPoint{x, y}, TPoint{lineLength + 1, y}, std::string(),
                                     TVorSelectionMode::smNormal);
            if (record)
                undoList_->AddChange(TChangeKind::ckPaste, TPoint{x, y}, end, std::string(), selectionMode_);
        }
        if (length > 0)
            lastWidth = length;
        if (width != nullptr)
            *width = length;
        ++y;
    }
    return TPoint{caretX_ + lastWidth, caretY_};
}

// ---- recorded forms ----

void TCustomVorEdit::RecordSelectionDeletion(TChangeKind kind, TPoint start, TPoint end)
{
    if (encoding_ != TTextEncoding::Utf8 || selectionMode_ != TVorSelectionMode::smColumn || start.Y == end.Y) {
        undoList_->AddChange(kind, start, end, SelectionText(false), selectionMode_);
        return;
    }
    TUndoBlock block(*undoList_);
    for (std::int32_t y = SelFirst().Y; y <= SelLast().Y; ++y) {
        const std::string_view line = lines_->LineView(y - 1);
        const auto [left, right] = ColumnSpanOnLine(y);
        const std::int32_t stop = std::min(right, static_cast<std::int32_t>(line.size()) + 1);
        if (left < stop)
            undoList_->AddChange(kind, TPoint{left, y}, TPoint{stop, y},
                                 std::string(line.substr(static_cast<std::size_t>(left - 1), static_cast<std::size_t>(stop - left))),
                                 TVorSelectionMode::smNormal);
    }
}

void TCustomVorEdit::DeleteSelectionAsReplaced()
{
    RecordSelectionDeletion(TChangeKind::ckDeleteCaretAtEnd, selAnchor_, selHead_);
    ReplaceSelection(selectionMode_, {}, nullptr, false);
}

// The inserted text is recorded as one normal-mode span: a line-mode insertion begins at column 1
// of the caret's line, so the span from there to the text's end covers exactly what was added.
void TCustomVorEdit::InsertTextRecorded(TVorSelectionMode mode, std::string_view text, TChangeKind kind)
{
    if (mode == TVorSelectionMode::smColumn) {
        ReplaceSelection(mode, text, nullptr, true);
        return;
    }
    const TPoint start = mode == TVorSelectionMode::smLine ? TPoint{1, caretY_} : CaretXY();
    const std::int32_t length = LineLength(start.Y);
    TPoint end;
    {
        TUndoListsLock locked(*this);
        end = ReplaceSelection(mode, text, nullptr, true);
    }
    TUndoBlock block(*undoList_);
    // Text put in right of the line's end first padded the line up to it; no text, no padding.
    if (!text.empty() && start.X > length + 1)
        undoList_->AddChange(TChangeKind::ckPadding, start, TPoint{length + 1, start.Y}, std::string(),
                             TVorSelectionMode::smNormal);
    undoList_->AddChange(kind, start, end, std::string(), TVorSelectionMode::smNormal);
}

void TCustomVorEdit::ReplaceSelectionRecorded(const std::string& text)
{
    TUndoBlock block(*undoList_);
    if (HasSelection())
        DeleteSelectionAsReplaced();
    InsertTextRecorded(selectionMode_, text);
}

void TCustomVorEdit::DeleteSelectionRecorded()
{
    const bool forward = EarlierPoint(selAnchor_, selHead_) == selAnchor_ && selAnchor_ != selHead_;
    if (forward)
        RecordSelectionDeletion(TChangeKind::ckDeleteCaretAtEnd, selAnchor_, selHead_);
    else
        RecordSelectionDeletion(TChangeKind::ckDeleteCaretAtStart, selHead_, selAnchor_);
    ReplaceSelection(selectionMode_, {}, nullptr, false);
}

void TCustomVorEdit::DeleteSpanRecorded(TChangeKind kind, TPoint start, TPoint end)
{
    TSelectionModeScope normal(*this, TVorSelectionMode::smNormal);
    SetSelAnchor(start);
    SetSelHead(end);
    // The ends as they stand, on whole characters: replay uses them as recorded.
    undoList_->AddChange(kind, selAnchor_, selHead_, SelectionText(false), TVorSelectionMode::smNormal);
    ReplaceSelection(TVorSelectionMode::smNormal, {}, nullptr, false);
}

void TCustomVorEdit::InsertColumnBlock(TPoint from, TPoint to, std::string_view text, bool record)
{
    SetCaretAndSelection(from, from, to);
    selectionMode_ = TVorSelectionMode::smColumn;
    ReplaceSelection(TVorSelectionMode::smColumn, text, nullptr, record);
    ReportStatus({TVorStatusChange::scSelection});
}

}  // namespace vor
