// Dragging selected text within an editor or between editors, and files dropped from outside.
#include <optional>
#include <string>

#include "base/encodedtext.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "platform/editorhost.h"
#include "text/miscprocs.h"

namespace vor {

void TCustomVorEdit::DragOver(TObject* source, std::int32_t x, std::int32_t y, TDragState state, TShiftState shift,
                              bool& accept, std::int32_t& cursor)
{
    const auto* sourceEdit = dynamic_cast<const TCustomVorEdit*>(source);
    if (sourceEdit == nullptr || sourceEdit->ReadOnly())
        return;
    accept = true;
    cursor = (shift & ssCtrl) != 0 ? crMultiDrag : crDrag;
    // Leaving, the caret returns to where the drag began.
    if (state == TDragState::dsDragLeave)
        PlaceCaret(PixelToPosition(mouseDownX_, mouseDownY_), true);
    else
        PlaceCaret(PixelToPosition(x, y), true);
}

// Within one editor the text moves (Ctrl copies) and a drop onto the selection itself does nothing;
// from another editor it is copied (Shift moves). The dropped text ends up selected, the caret at
// its start, and the whole drop is one undo step.
void TCustomVorEdit::DragDrop(TObject* source, std::int32_t x, std::int32_t y, TShiftState shift)
{
    auto* sourceEdit = dynamic_cast<TCustomVorEdit*>(source);
    if (readOnly_ || sourceEdit == nullptr || !sourceEdit->HasSelection())
        return;
    TEditUpdateLock lock(*this);
    PlaceCaret(PixelToPosition(x, y), true);
    TPoint drop = CaretXY();
    const bool sameEditor = sourceEdit == this;
    const TPoint first = sourceEdit->SelFirst();
    const TPoint last = sourceEdit->SelLast();
    const bool after = LaterPoint(drop, last) == drop && drop != last;
    bool move = (shift & ssShift) != 0;
    if (sameEditor) {
        move = (shift & ssCtrl) == 0;
        const bool before = EarlierPoint(drop, first) == drop && drop != first;
        if (!after && !before)
            return;
    }
    // Between documents of different encodings the characters travel, not the bytes; text this
    // document's encoding cannot hold is refused before anything changes.
    const std::string selected = sourceEdit->SelectedText();
    const std::optional<std::string> text =
        sourceEdit->Encoding() == encoding_ ? selected
                                            : EncodeText(DecodeText(selected, sourceEdit->Encoding()), encoding_);
    if (!text) {
        if (host_ != nullptr)
            host_->Beep();
        return;
    }
    TUndoBlock block(*undoList_);
    if (move && sameEditor) {
        DeleteSelectionAsReplaced();
        // The removed text shifted what follows it on the selection's last line to the first
        // line's column, and the lines below it up.
        if (after) {
            if (drop.Y == last.Y)
                drop.X -= last.X - first.X;
            drop.Y -= last.Y - first.Y;
        }
    } else if (move) {
        sourceEdit->ReplaceSelectionRecorded(std::string());
    }
    {
        TTemporaryOption pastEol(*this, TVorEditorOption::eoScrollPastEol, true);
        PlaceCaret(drop, true);
        SetSelAnchor(drop);
        TUndoListsLock locked(*this);
        ReplaceSelectionRecorded(*text);
    }
    undoList_->AddChange(sameEditor ? TChangeKind::ckDropInsert : TChangeKind::ckInsert, drop, SelLast(),
                         SelectedText(), selectionMode_);
    SetSelHead(CaretXY());
    ProcessCommand(ecSelGotoXY, '\0', drop);
}

void TCustomVorEdit::DropFiles(std::int32_t x, std::int32_t y, const std::vector<std::string>& files)
{
    if (HasOption(TVorEditorOption::eoDropFiles) && OnDropFiles)
        OnDropFiles(this, x, y, files);
}

}  // namespace vor
