// A window for editor tests: fixed client size, and a record of everything the editor asked of it.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/editorhost.h"
#include "platform/fontmetrics.h"

namespace vor::testing {

// Stands in for the editor's window, so that tests can drive the editor without a real one.
// Requests from the editor land in public fields, and queries are answered from those fields or
// from constants. Invalidated rectangles, scroll distances and caret calls are appended to lists,
// so their order can be checked, while scroll bars, timer and capture keep just the latest value.
// What the editor sets through SetScrollBar and SetMouseCapture it reads back through ScrollBar
// and MouseCaptured, as it would from a window.
class FakeHost : public IEditorHost {
public:
    std::int32_t width = 8 * 80 + 32;  // gutter of 30 + 2, then 80 columns of 8 pixels
    std::int32_t height = 16 * 25;     // 25 lines of 16 pixels
    bool focused = false;

    std::vector<TRect> invalidated;
    std::vector<std::int32_t> scrolled;
    std::vector<std::string> caretCalls;
    std::map<TScrollBarKind, TScrollBarState> bars;
    std::map<TScrollBarKind, bool> barHidesWhenUnneeded;
    std::map<TScrollBarKind, bool> barShown;
    std::map<TScrollBarKind, TScrollArrows> arrows;
    bool timer = false;
    bool captured = false;
    int beeps = 0;

    // Empties the three lists alone. Bars, timer, capture, hint fields and counters such as beeps
    // keep their values, so a later check on a counter has to allow for what was counted before.
    void ClearRecords()
    {
        invalidated.clear();
        scrolled.clear();
        caretCalls.clear();
    }

    bool HandleAllocated() const override { return true; }
    std::int32_t ClientWidth() const override { return width; }
    std::int32_t ClientHeight() const override { return height; }
    bool Focused() const override { return focused; }
    void InvalidateRect(const TRect& rect) override { invalidated.push_back(rect); }
    // Keeps the distance and drops the rectangle, so a test cannot tell which area was scrolled.
    void ScrollContents(std::int32_t dy, const TRect&) override { scrolled.push_back(dy); }
    void CreateCaret(std::int32_t w, std::int32_t h) override
    {
        // Caret calls of different kinds share one list as text, which keeps their order relative
        // to each other: a 2 by 16 caret is recorded as "create 2x16".
        caretCalls.push_back("create " + std::to_string(w) + "x" + std::to_string(h));
    }
    void ShowCaret() override { caretCalls.push_back("show"); }
    void HideCaret() override { caretCalls.push_back("hide"); }
    void SetCaretPos(std::int32_t x, std::int32_t y) override
    {
        caretCalls.push_back("pos " + std::to_string(x) + "," + std::to_string(y));
    }
    void DestroyCaret() override { caretCalls.push_back("destroy"); }
    void SetScrollBar(TScrollBarKind bar, const TScrollBarState& state, bool hideWhenUnneeded) override
    {
        bars[bar] = state;
        barHidesWhenUnneeded[bar] = hideWhenUnneeded;
    }
    void ShowScrollBar(TScrollBarKind bar, bool visible) override { barShown[bar] = visible; }
    void EnableScrollBarArrows(TScrollBarKind bar, TScrollArrows value) override { arrows[bar] = value; }
    void SetDragScrollTimer(bool enabled) override { timer = enabled; }
    void SetMouseCapture(bool value) override { captured = value; }
    bool MouseCaptured() const override { return captured; }
    std::int32_t DragDistance() const override { return 4; }
    std::int32_t WheelScrollLines() const override { return 3; }
    void Beep() override { ++beeps; }

    // ---- mouse, drag-and-drop and the scroll hint ----
    TPoint pointer;
    bool shiftHeld = false;
    bool popupMenu = false;
    int focusRequests = 0;
    int dragsStarted = 0;
    int immediateUpdates = 0;
    bool hintShown = false;
    std::string hintText;
    TColor hintColor = clNone;
    TPoint hintPosition;

    // Counts the request without setting focused; a test that wants the editor to see focus sets
    // that field itself.
    void SetFocus() override { ++focusRequests; }
    TPoint PointerPosition() const override { return pointer; }
    bool ShiftKeyHeld() const override { return shiftHeld; }
    bool HasPopupMenu() const override { return popupMenu; }
    void BeginDrag() override { ++dragsStarted; }
    TScrollBarState ScrollBar(TScrollBarKind bar) const override
    {
        // Looks up with find because operator[] would insert an entry and cannot be used in a
        // const method. A bar that was never set yields a default state.
        const auto found = bars.find(bar);
        return found != bars.end() ? found->second : TScrollBarState{};
    }
    std::int32_t ScrollBarArrowHeight() const override { return 16; }
    // Every character is 6 pixels wide, the hint 20 high.
    TPoint ScrollHintSize(const std::string& text, std::int32_t maxWidth) const override
    {
        // Five characters give 30 x 20. With a maxWidth of 24 the result is 24 x 20: the width is
        // cut, and the height does not grow for wrapped text.
        return TPoint{std::min(static_cast<std::int32_t>(text.size()) * 6, maxWidth), 20};
    }
    void ShowScrollHint(const std::string& text, TColor color, TPoint position) override
    {
        hintShown = true;
        hintText = text;
        hintColor = color;
        hintPosition = position;
    }
    // Text, color and position stay as they were, so the last hint can still be examined after it
    // is hidden.
    void HideScrollHint() override { hintShown = false; }
    void UpdateNow() override { ++immediateUpdates; }
};

// Every font has 8 x 16 cells; bold ones are 9 wide and italic ones 17 high, so tests see which
// style was measured. Faces starting with "Prop" are proportional.
class FakeFontMetrics : public IFontMetrics {
public:
    TCellSize CellSize(const TFont&, TFontStyles style) const override
    {
        return TCellSize{style.Contains(TFontStyle::fsBold) ? 9 : 8, style.Contains(TFontStyle::fsItalic) ? 17 : 16};
    }
    // Searching backwards from position 0 can match only at the start: "Prop Sans" gives 0 and is
    // proportional, while "MyProp" gives npos and counts as fixed pitch.
    bool IsFixedPitch(const TFont& font) const override { return font.Name.rfind("Prop", 0) != 0; }
};

}  // namespace vor::testing
