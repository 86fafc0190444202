// The ten bookmarks and marks that follow inserted and deleted lines.
#include <algorithm>

#include "editor/customvoredit.h"

namespace vor {

// Keeps numbered bookmarks in slots 0 to 9 and mirrors them in the mark list. Setting a bookmark
// fills its slot and adds the mark to the list, first clearing whatever held that number; clearing
// undoes both. The line-shift methods walk the list, not the slots, so listed marks without a
// number move too.
TVorEditMark* TCustomVorEdit::Bookmark(std::int32_t number) const noexcept
{
    return number >= 0 && number <= 9 ? bookmarks_[static_cast<std::size_t>(number)] : nullptr;
}

void TCustomVorEdit::SetBookmark(std::int32_t number, std::int32_t column, std::int32_t line)
{
    if (number < 0 || number > 9 || line < 1 || line > std::max(1, lines_->Count()))
        return;
    auto* mark = new TVorEditMark(this);
    mark->SetLine(line);
    mark->SetChar(column);
    mark->SetImageIndex(number);
    mark->SetBookmarkNumber(number);
    mark->SetVisible(true);
    mark->SetInternalImage(bookMarkOptions_->BookmarkImages() == nullptr);
    TVorEditMark* placed = mark;
    if (OnPlaceBookmark) {
        try {
            OnPlaceBookmark(this, placed);
        } catch (...) {
            if (placed != mark)
                delete mark;
            throw;
        }
    }
    // The handler may swap in its own mark or set null to refuse. In either case ours is released,
    // and after a refusal the old bookmark under this number stays.
    if (placed != mark)
        delete mark;
    if (placed == nullptr)
        return;
    if (bookmarks_[static_cast<std::size_t>(number)] != nullptr)
        ClearBookmark(number);
    bookmarks_[static_cast<std::size_t>(number)] = placed;
    marks_->AddMark(placed);
}

void TCustomVorEdit::ClearBookmark(std::int32_t number)
{
    if (number < 0 || number > 9)
        return;
    TVorEditMark*& slot = bookmarks_[static_cast<std::size_t>(number)];
    if (slot == nullptr)
        return;
    TVorEditMark* mark = slot;
    // The handler runs while the mark is still alive and listed. The mark then leaves the list
    // before it is deleted, so the list never holds a dangling pointer.
    if (OnClearBookmark)
        OnClearBookmark(this, mark);
    marks_->RemoveMark(slot);
    delete slot;
    slot = nullptr;
}

void TCustomVorEdit::GotoBookmark(std::int32_t number)
{
    const TVorEditMark* mark = Bookmark(number);
    // A mark past the last line is ignored, not moved to the end.
    if (mark == nullptr || mark->Line() > lines_->Count())
        return;
    PlaceCaret(TPoint{mark->Char(), mark->Line()}, false);
    if (HasSelection()) {
        // Quietly: only the caret's move is news. The ends keep to the line as every end does,
        // or a selection drawn from here would start right of the text.
        selAnchor_ = LimitSelectionEnd(CaretXY());
        selHead_ = selAnchor_;
        Invalidate();
    }
    EnsureCaretVisible(true);
}

void TCustomVorEdit::MarksLinesInserted(std::int32_t line, std::int32_t count)
{
    for (std::int32_t i = 0; i < marks_->Count(); ++i) {
        TVorEditMark* mark = marks_->MarkAt(i);
        if (mark->Line() >= line)
            mark->SetLine(mark->Line() + count);
    }
}

void TCustomVorEdit::MarksLinesDeleted(std::int32_t line, std::int32_t count)
{
    for (std::int32_t i = 0; i < marks_->Count(); ++i) {
        TVorEditMark* mark = marks_->MarkAt(i);
        if (mark->Line() >= line + count)
            mark->SetLine(mark->Line() - count);
        else if (mark->Line() > line)
            mark->SetLine(line);
    }
}

}  // namespace vor
