// A window that does nothing, for benchmarks of the editor with a window but without painting.
#pragma once

#include "platform/editorhost.h"

namespace vor::bench {

// Questions get fixed answers and commands are dropped, so no call changes what a later one
// returns. A benchmark therefore sees the same window from start to end, present and focused, with
// no mouse or keyboard activity.
class NullHost : public IEditorHost {
public:
    bool HandleAllocated() const override { return true; }
    // 80 cells of 8 pixels are 640, and 32 more make 672. The cell size has to agree with the
    // metrics the benchmark gives the editor, such as the 8 by 16 of editor_search_bench.
    std::int32_t ClientWidth() const override { return 8 * 80 + 32; }
    // 25 rows of 16 pixels, 400 in all.
    std::int32_t ClientHeight() const override { return 16 * 25; }
    bool Focused() const override { return true; }
    void InvalidateRect(const TRect&) override {}
    void ScrollContents(std::int32_t, const TRect&) override {}
    void CreateCaret(std::int32_t, std::int32_t) override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    void SetCaretPos(std::int32_t, std::int32_t) override {}
    void DestroyCaret() override {}
    void SetScrollBar(TScrollBarKind, const TScrollBarState&, bool) override {}
    void ShowScrollBar(TScrollBarKind, bool) override {}
    void EnableScrollBarArrows(TScrollBarKind, TScrollArrows) override {}
    void SetDragScrollTimer(bool) override {}
    void SetMouseCapture(bool) override {}
    bool MouseCaptured() const override { return false; }
    std::int32_t DragDistance() const override { return 5; }
    std::int32_t WheelScrollLines() const override { return 3; }
    void Beep() override {}
    void SetFocus() override {}
    TPoint PointerPosition() const override { return {}; }
    bool ShiftKeyHeld() const override { return false; }
    bool HasPopupMenu() const override { return false; }
    void BeginDrag() override {}
    // This is a default state, not the one last passed to SetScrollBar, which is not kept.
    TScrollBarState ScrollBar(TScrollBarKind) const override { return {}; }
    std::int32_t ScrollBarArrowHeight() const override { return 16; }
    TPoint ScrollHintSize(const std::string&, std::int32_t) const override { return {}; }
    void ShowScrollHint(const std::string&, TColor, TPoint) override {}
    void HideScrollHint() override {}
    void UpdateNow() override {}
};

}  // namespace vor::bench
