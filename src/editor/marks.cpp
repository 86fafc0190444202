/*
 * Keeps an editor's marks and asks for a repaint of the gutter lines they touch. A mark's setters
 * store the value and go through RepaintLine to Edit(), which checks that the editor's list still
 * holds the mark; the list in turn fires OnChange when marks are added or taken out. A mark has to
 * be in the list before a change to it can repaint anything.
 */
#include "editor/marks.h"

#include <algorithm>

#include "editor/customvoredit.h"

namespace vor {

// ---- mark ----

TCustomVorEdit* TVorEditMark::Edit()
{
    // The dropped pointer is not set again, so a mark taken out of the list stays without an
    // editor once this has run.
    if (edit_ != nullptr && !edit_->Marks().Contains(this))
        edit_ = nullptr;
    return edit_;
}

void TVorEditMark::RepaintLine(std::int32_t line)
{
    if (TCustomVorEdit* edit = Edit(); edit != nullptr && line > 0)
        edit->InvalidateGutterLines(line, line);
}

void TVorEditMark::SetLine(std::int32_t value)
{
    if (visible_ && Edit() != nullptr) {
        // The old line loses the glyph and the new one gains it, so both are repainted.
        RepaintLine(line_);
        line_ = value;
        RepaintLine(line_);
    } else {
        line_ = value;
    }
}

void TVorEditMark::SetImageIndex(std::int32_t value)
{
    imageIndex_ = value;
    if (visible_)
        RepaintLine(line_);
}

void TVorEditMark::SetInternalImage(bool value)
{
    internalImage_ = value;
    if (visible_)
        RepaintLine(line_);
}

void TVorEditMark::SetVisible(bool value)
{
    if (value == visible_)
        return;
    visible_ = value;
    RepaintLine(line_);
}

// ---- mark list ----

TVorEditMarkList::~TVorEditMarkList()
{
    // Deletes each entry, so a mark may be listed only once; one taken out by RemoveMark or Detach
    // is no longer released here.
    for (TVorEditMark* mark : marks_)
        delete mark;
}

void TVorEditMarkList::Changed()
{
    if (OnChange)
        OnChange(this);
}

std::int32_t TVorEditMarkList::AddMark(TVorEditMark* mark)
{
    marks_.push_back(mark);
    Changed();
    return Count() - 1;
}

void TVorEditMarkList::RemoveMark(TVorEditMark* mark)
{
    const auto it = std::find(marks_.begin(), marks_.end(), mark);
    if (it == marks_.end())
        return;
    marks_.erase(it);
    Changed();
}

void TVorEditMarkList::Detach()
{
    marks_.clear();
    Changed();
}

bool TVorEditMarkList::Contains(const TVorEditMark* mark) const noexcept
{
    return std::find(marks_.begin(), marks_.end(), mark) != marks_.end();
}

TVorEditMark* TVorEditMarkList::MarkAt(std::int32_t index) const noexcept
{
    return index >= 0 && index < Count() ? marks_[static_cast<std::size_t>(index)] : nullptr;
}

TVorEditMarkList::TMarksOfLine TVorEditMarkList::MarksOfLine(std::int32_t line) const noexcept
{
    TMarksOfLine result{};
    std::size_t found = 0;
    for (TVorEditMark* mark : marks_) {
        if (mark->Line() == line) {
            result[found++] = mark;
            // Stops before a seventeenth match would be written past the array.
            if (found == kMarksPerLine)
                break;
        }
    }
    return result;
}

}  // namespace vor
