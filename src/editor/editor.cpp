// Construction, wiring of the owned parts, and the stored properties of the editor.
#include "editor/customvoredit.h"

#include <algorithm>

#include "base/change.h"
#include "highlight/highlighter.h"
#include "platform/editorhost.h"
#include "platform/fontmetrics.h"
#include "search/editsearch.h"
#include "search/regexsearch.h"

namespace vor {

// Builds the editor around the parts it owns and stores its settings. The constructor routes the
// parts' change callbacks into the editor's own handlers, so an edit to the line list or a change
// in the gutter reaches the editor without the caller reporting it. Most setters store the value
// through AssignChanged and stop when nothing changed; otherwise they trigger just the follow-up
// that the property needs, such as a repaint, a new caret, a status report or a size update. The
// host is attached later through SetHost, so work that needs its window first checks
// HandleAllocated.
TCustomVorEdit::TCustomVorEdit(const IFontMetrics& metrics)
    : metrics_(metrics),
      lines_(std::make_unique<TVorEditStringList>()),
      undoList_(std::make_unique<TVorEditUndoList>()),
      redoList_(std::make_unique<TVorEditUndoList>()),
      keystrokes_(std::make_unique<TVorEditKeyStrokes>(this)),
      marks_(std::make_unique<TVorEditMarkList>(this)),
      gutter_(std::make_unique<TVorGutter>()),
      selectedColor_(std::make_unique<TVorSelectedColor>()),
      bookMarkOptions_(std::make_unique<TVorBookMarkOpt>()),
      kbdHandler_(std::make_unique<TVorEditKbdHandler>(keyDownSlot_, keyPressSlot_))
{
    lines_->OnChanging = [this](TObject* sender) { LinesChanging(sender); };
    lines_->OnChange = [this](TObject* sender) { LinesChanged(sender); };
    lines_->OnLinesCleared = [this](TObject* sender) { LinesCleared(sender); };
    // Both insertion callbacks end in LinesInserted; the last argument is the only thing that
    // tells it which of the two fired.
    lines_->OnLinesAdded = [this](std::int32_t index, std::string_view text) { LinesInserted(index, text, false); };
    lines_->OnLineInserted = [this](std::int32_t index, std::string_view text) { LinesInserted(index, text, true); };
    lines_->OnLinesDeleted = [this](std::int32_t index) { LinesDeleted(index); };
    lines_->OnLineReplaced = [this](std::int32_t index, std::string_view text) { LineReplaced(index, text); };
    // SetTabWidth forwards a width only when it changes, so the initial one has to be handed to
    // the list here.
    lines_->SetTabWidth(tabWidth_);
    // Undo and redo share one handler, which can tell them apart only by the sender.
    undoList_->OnAddedUndo = [this](TObject* sender) { UndoListAdded(sender); };
    redoList_->OnAddedUndo = [this](TObject* sender) { UndoListAdded(sender); };
    undoList_->OnBlockEnd = [this](TObject*) { UndoBlockEnded(); };

    keystrokes_->RestoreDefaults();
    marks_->OnChange = [this](TObject*) { InvalidateGutterLines(-1, -1); };
    gutter_->OnChange = [this](TObject* sender) { GutterChanged(sender); };
    selectedColor_->OnChange = [this](TObject*) { Invalidate(); };
    bookMarkOptions_->OnChange = [this](TObject*) { InvalidateGutterLines(-1, -1); };

    font_.SetSize(10);
    drawFont_ = font_;
    gutterWidth_ = gutter_->ComputedWidth(0);
    // Text starts two pixels right of the gutter: a gutter 30 wide gives an offset of 32.
    textOffset_ = gutterWidth_ + 2;
    RecalcCharExtent();
}

TCustomVorEdit::~TCustomVorEdit()
{
    // Set before anything is torn down, so that code reached from the calls below can tell the
    // editor is going away. The owned parts outlive this body, which is why marks_ can still be
    // asked about each bookmark.
    destroying_ = true;
    SetHighlighter(nullptr);
    // Bookmarks taken out of the mark list by "clear all" are still ours to release.
    for (TVorEditMark*& mark : bookmarks_)
        if (mark != nullptr && !marks_->Contains(mark))
            delete mark;
}

bool TCustomVorEdit::HandleAllocated() const { return host_ != nullptr && host_->HandleAllocated(); }

// The host is borrowed, never deleted here, and may be null. Without an allocated handle only the
// pointer is stored, and the gutter and size updates are skipped.
void TCustomVorEdit::SetHost(IEditorHost* host)
{
    host_ = host;
    if (HandleAllocated()) {
        GutterChanged(gutter_.get());
        SizeChanged();
    }
}

std::string TCustomVorEdit::LineText() const
{
    if (caretY_ < 1 || caretY_ > lines_->Count())
        return {};
    return lines_->Get(caretY_ - 1);
}

// ---- stored properties ----

void TCustomVorEdit::SetOptions(TVorEditorOptions value)
{
    if (value == options_)
        return;
    // The old set is kept because options_ is overwritten before the comparison below, which
    // repaints only if the special characters option flipped.
    const TVorEditorOptions old = options_;
    options_ = value;
    // Setting the caret to its own column sends it through SetCaretX again, now under the new
    // options.
    if (!value.Contains(TVorEditorOption::eoScrollPastEol))
        SetCaretX(caretX_);
    if (old.Contains(TVorEditorOption::eoShowSpecialChars) != value.Contains(TVorEditorOption::eoShowSpecialChars))
        Invalidate();
}

void TCustomVorEdit::SetInsertMode(bool value)
{
    if (!AssignChanged(insertMode_, value))
        return;
    InitializeCaret();
    ReportStatus({TVorStatusChange::scInsertMode});
}

void TCustomVorEdit::SetReadOnly(bool value)
{
    if (AssignChanged(readOnly_, value))
        ReportStatus({TVorStatusChange::scReadOnly});
}

void TCustomVorEdit::SetModified(bool value)
{
    if (AssignChanged(modified_, value))
        ReportStatus({TVorStatusChange::scModified});
}

void TCustomVorEdit::SetMaxLeftChar(std::int32_t value)
{
    // With a ceiling of 1000, a request for 5000 is stored as 1000 and one for 0 as 1.
    value = std::clamp(value, 1, maxLeftCharCeiling_);
    if (AssignChanged(maxLeftChar_, value))
        Invalidate();
}

void TCustomVorEdit::SetMaxLeftCharCeiling(std::int32_t value)
{
    // The ceiling must not drop below 1, or std::clamp in SetMaxLeftChar would get a lower bound
    // above its upper one, which is undefined. Reapplying the current maximum then pulls it under
    // a lowered ceiling.
    maxLeftCharCeiling_ = std::max(value, 1);
    SetMaxLeftChar(maxLeftChar_);
}

void TCustomVorEdit::SetTabWidth(std::int32_t value)
{
    // Out-of-range widths are adjusted, not refused: 0 becomes 1 and 300 becomes 256.
    value = std::clamp(value, 1, 256);
    if (!AssignChanged(tabWidth_, value))
        return;
    lines_->SetTabWidth(value);
    Invalidate();
}

void TCustomVorEdit::SetEncoding(TTextEncoding value)
{
    if (!AssignChanged(encoding_, value))
        return;
    lines_->SetEncoding(value);
    // A column that began a character in the old encoding may fall inside one in the new, so both
    // selection ends are snapped before the caret is placed again. The lock must be matched by the
    // EndUpdateLock below.
    BeginUpdateLock();
    selAnchor_.X = SnapToCharStart(selAnchor_);
    selHead_.X = SnapToCharStart(selHead_);
    PlaceCaret(CaretXY(), false);
    Invalidate();
    EndUpdateLock();
}

void TCustomVorEdit::SetMaxUndo(std::int32_t value)
{
    // A negative limit is ignored, leaving both lists as they were.
    if (value < 0)
        return;
    undoList_->SetMaxUndo(value);
    redoList_->SetMaxUndo(value);
}

void TCustomVorEdit::SetExtraLineSpacing(std::int32_t value)
{
    if (AssignChanged(extraLineSpacing_, value))
        FontChanged();
}

void TCustomVorEdit::SetFont(const TFont& value)
{
    // font_ keeps the font as requested, while drawFont_ may hold a fixed-pitch substitute.
    font_ = value;
    if (metrics_.IsFixedPitch(value)) {
        drawFont_ = value;
    } else {
        // A proportional font would break the character grid: keep its look, on a fixed-pitch face.
        drawFont_ = TFont{};
        drawFont_.Height = value.Height;
        drawFont_.Style = value.Style;
        drawFont_.Color = value.Color;
        drawFont_.Pitch = TFontPitch::fpFixed;
    }
    FontChanged();
}

void TCustomVorEdit::SetColor(TColor value)
{
    if (AssignChanged(color_, value))
        Invalidate();
}

void TCustomVorEdit::SetInsertCaret(TVorEditCaretType value)
{
    if (AssignChanged(insertCaret_, value))
        InitializeCaret();
}

void TCustomVorEdit::SetOverwriteCaret(TVorEditCaretType value)
{
    if (AssignChanged(overwriteCaret_, value))
        InitializeCaret();
}

void TCustomVorEdit::SetHideSelection(bool value)
{
    if (AssignChanged(hideSelection_, value))
        Invalidate();
}

void TCustomVorEdit::SetRightEdge(std::int32_t value)
{
    if (AssignChanged(rightEdge_, value))
        Invalidate();
}

void TCustomVorEdit::SetRightEdgeColor(TColor value)
{
    if (!AssignChanged(rightEdgeColor_, value))
        return;
    if (HandleAllocated()) {
        // Only a strip around the line is repainted: offset 32, edge 80 and character width 8 give
        // x = 672, so the strip runs from 671 to 673.
        const std::int32_t x = textOffset_ + rightEdge_ * charWidth_;
        AddInvalidRect(TRect{x - 1, 0, x + 1, host_->ClientHeight()});
    }
}

void TCustomVorEdit::SetScrollBars(TScrollStyle value)
{
    if (!AssignChanged(scrollBars_, value))
        return;
    UpdateScrollBars();
    Invalidate();
}

void TCustomVorEdit::SetBorderStyle(TBorderStyle value)
{
    // A border takes room from the client area, hence the size update instead of a plain repaint.
    if (AssignChanged(borderStyle_, value))
        SizeChanged();
}

}  // namespace vor
