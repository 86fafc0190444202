// Copy, cut and paste through the desktop clipboard, with the selection mode carried along.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "platform/clipboard.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

using F = TClipboardFormat;

// The clipboard is shared with other programs: it stays open only within one operation.
class ClipboardOpen {
public:
    explicit ClipboardOpen(IClipboard& clipboard) : clipboard_(clipboard) { clipboard_.Open(); }
    ~ClipboardOpen() { clipboard_.Close(); }
    ClipboardOpen(const ClipboardOpen&) = delete;
    ClipboardOpen& operator=(const ClipboardOpen&) = delete;

private:
    IClipboard& clipboard_;
};

// A text on the clipboard ends at its first NUL.
std::string UpToNul(std::string_view data) { return std::string(data.substr(0, data.find('\0'))); }

struct PastedText {
    TVorSelectionMode mode = TVorSelectionMode::smNormal;
    std::string text;
};

// The private format when it is there, else plain text, else nothing. Data that the platform
// announces but cannot hand out fails the paste before anything has changed.
std::optional<PastedText> ReadForPaste(IClipboard* clipboard)
{
    if (clipboard == nullptr)
        throw EVorEditError(msg::ClipboardPasteFailed);
    const bool block = clipboard->HasFormat(F::cfVorEditBlockType);
    if (!block && !clipboard->HasFormat(F::cfText))
        return std::nullopt;
    std::optional<std::string> data;
    {
        ClipboardOpen open(*clipboard);
        data = clipboard->Data(block ? F::cfVorEditBlockType : F::cfText);
    }
    if (!data || (block && data->empty()))
        throw EVorEditError(msg::ClipboardPasteFailed);
    if (!block)
        return PastedText{TVorSelectionMode::smNormal, UpToNul(*data)};
    const auto mode = static_cast<unsigned char>((*data)[0]);
    // A mode byte this editor does not know is taken as plain text.
    return PastedText{mode <= 2 ? static_cast<TVorSelectionMode>(mode) : TVorSelectionMode::smNormal,
                      UpToNul(std::string_view(*data).substr(1))};
}

// Plain text and, with the selection mode, the private format. False when the platform refused.
bool WriteForPaste(IClipboard& clipboard, const std::string& text, TVorSelectionMode mode)
{
    ClipboardOpen open(clipboard);
    clipboard.Clear();
    std::string data;
    data.reserve(text.size() + 2);
    data.append(text).push_back('\0');
    if (!clipboard.SetData(F::cfText, data))
        return false;
    data.insert(data.begin(), static_cast<char>(mode));
    return clipboard.SetData(F::cfVorEditBlockType, data);
}

}  // namespace

void TCustomVorEdit::SetClipboardText(const std::string& text)
{
    if (text.empty())
        return;
    if (clipboard_ == nullptr || !WriteForPaste(*clipboard_, text, selectionMode_))
        throw EVorEditError(msg::ClipboardCopyFailed);
}

void TCustomVorEdit::CopyToPrimarySelection()
{
    if (primarySelection_ == nullptr || !HasSelection())
        return;
    // The primary selection is offered on every change of the selection; turning megabytes into
    // the desktop's text each time would stall the editor, so a larger one offers nothing instead
    // (Copy still takes any size).
    constexpr std::int64_t kLargest = std::int64_t{1} << 20;
    if (SelectionSizeAtLeast(kLargest + 1)) {
        ClipboardOpen open(*primarySelection_);
        primarySelection_->Clear();
        return;
    }
    const std::string text = SelectedText();
    // Offering is a courtesy to other programs: a refusal changes nothing here.
    if (!text.empty())
        (void)WriteForPaste(*primarySelection_, text, selectionMode_);
}

// Counts the selected characters of each line and the line breaks, stopping as soon as the count
// reaches size; outside the normal mode every line counts whole, with its break.
bool TCustomVorEdit::SelectionSizeAtLeast(std::int64_t size) const
{
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    const bool normal = selectionMode_ == TVorSelectionMode::smNormal;
    std::int64_t count = 0;
    for (std::int32_t y = first.Y; y <= last.Y && count < size; ++y) {
        const std::int32_t length = LineLength(y);
        const std::int32_t from = normal && y == first.Y ? std::min(first.X - 1, length) : 0;
        const std::int32_t to = normal && y == last.Y ? std::min(last.X - 1, length) : length;
        count += std::max(to - from, 0) + (y < last.Y || !normal ? 2 : 0);
    }
    return count >= size;
}

void TCustomVorEdit::CopyToClipboard()
{
    if (HasSelection())
        SetClipboardText(SelectedText());
}

void TCustomVorEdit::CutToClipboard()
{
    if (readOnly_ || !HasSelection())
        return;
    SetClipboardText(SelectedText());
    TUndoBlock block(*undoList_);
    DeleteSelectionAsReplaced();
}

bool TCustomVorEdit::CanPaste() const
{
    return !readOnly_ && clipboard_ != nullptr &&
           (clipboard_->HasFormat(F::cfText) || clipboard_->HasFormat(F::cfVorEditBlockType));
}

void TCustomVorEdit::PasteFromClipboard()
{
    if (!readOnly_)
        PasteFrom(clipboard_);
}

void TCustomVorEdit::PastePrimarySelection(TPoint position)
{
    if (readOnly_ || primarySelection_ == nullptr)
        return;
    TUndoBlock block(*undoList_);
    PlaceCaret(position, true);
    SetSelAnchor(CaretXY());
    PasteFrom(primarySelection_);
}

void TCustomVorEdit::PasteFrom(IClipboard* clipboard)
{
    {
        TUndoBlock block(*undoList_);
        FirePaintTransient(TTransientType::ttBefore);
        if (const std::optional<PastedText> pasted = ReadForPaste(clipboard))
            InsertPasted(pasted->mode, pasted->text);
        FirePaintTransient(TTransientType::ttAfter);
    }
    EnsureCaretVisible();
    ReportStatus({TVorStatusChange::scSelection});
}

void TCustomVorEdit::InsertPasted(TVorSelectionMode mode, const std::string& text)
{
    if (HasSelection()) {
        RecordSelectionDeletion(TChangeKind::ckDeleteCaretAtEnd, selAnchor_, selHead_);
        // Whole lines go, so the insertion and its record start at column 1 of the first one.
        const TPoint first = SelFirst();
        const TPoint last = SelLast();
        selAnchor_ = selectionMode_ == TVorSelectionMode::smLine ? TPoint{1, first.Y} : first;
        selHead_ = last;
        ReplaceSelection(selectionMode_, {}, nullptr, false);
    } else {
        // Ends that are no selection in this mode (a block of no width) would be one in the
        // normal mode the text goes in with.
        SetSelAnchor(CaretXY());
    }
    // A text that began with a NUL is no text.
    if (text.empty())
        return;
    const TPoint start = CaretXY();
    // Whatever the editor's own mode, the text goes in as the block it was copied as, and the
    // pieces of a column block are recorded as spans of one line each.
    TSelectionModeScope normal(*this, TVorSelectionMode::smNormal);
    if (mode == TVorSelectionMode::smNormal) {
        // Right of the line's end, with the padding that takes it there.
        InsertTextRecorded(mode, text, TChangeKind::ckPaste);
        return;
    }
    const TPoint end = ReplaceSelection(mode, text, nullptr, true);
    if (mode == TVorSelectionMode::smLine) {
        // Whole lines when the text ends with a line break; the caret's column cannot tell, as
        // trimming or the column limit may have put it at 1 after a last line of blanks.
        if (SplitAtLineBreaks(text).back().empty())
            undoList_->AddChange(TChangeKind::ckPaste, TPoint{1, start.Y}, TPoint{visibleColumns_, end.Y - 1}, {},
                                 TVorSelectionMode::smLine);
        else
            undoList_->AddChange(TChangeKind::ckPaste, TPoint{1, start.Y}, end, {}, TVorSelectionMode::smNormal);
    } else {
        // The caret goes below the block, at its left column.
        const auto lines = static_cast<std::int32_t>(SplitAtLineBreaks(text).size());
        PlaceCaret(TPoint{start.X, start.Y + lines}, true);
    }
}

}  // namespace vor
