// What an editor control asks of the window that shows it.
#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/types.h"

namespace vor {

enum class TScrollBarKind : std::uint8_t { sbHorizontal = 0, sbVertical = 1 };

// Which arrows of a scroll bar are disabled.
enum class TScrollArrows : std::uint8_t { saEnableBoth = 0, saDisableLeftUp = 1, saDisableRightDown = 2, saDisableBoth = 3 };

struct TScrollBarState {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Page = 0;
    std::int32_t Position = 0;

    friend bool operator==(const TScrollBarState&, const TScrollBarState&) = default;
};

class IEditorHost {
public:
    virtual ~IEditorHost() = default;

    // Window state.
    [[nodiscard]] virtual bool HandleAllocated() const = 0;
    [[nodiscard]] virtual std::int32_t ClientWidth() const = 0;
    [[nodiscard]] virtual std::int32_t ClientHeight() const = 0;
    [[nodiscard]] virtual bool Focused() const = 0;

    // Painting: a rectangle to repaint later, and moving already painted lines.
    virtual void InvalidateRect(const TRect& rect) = 0;
    virtual void ScrollContents(std::int32_t dy, const TRect& area) = 0;

    // The system caret.
    virtual void CreateCaret(std::int32_t width, std::int32_t height) = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCaretPos(std::int32_t x, std::int32_t y) = 0;
    virtual void DestroyCaret() = 0;

    // Scroll bars.
    // A bar whose page covers its whole range hides when hideWhenUnneeded, else shows disabled.
    virtual void SetScrollBar(TScrollBarKind bar, const TScrollBarState& state, bool hideWhenUnneeded) = 0;
    virtual void ShowScrollBar(TScrollBarKind bar, bool visible) = 0;
    virtual void EnableScrollBarArrows(TScrollBarKind bar, TScrollArrows arrows) = 0;

    // Mouse and timer.
    virtual void SetDragScrollTimer(bool enabled) = 0;
    virtual void SetMouseCapture(bool captured) = 0;
    [[nodiscard]] virtual bool MouseCaptured() const = 0;
    [[nodiscard]] virtual std::int32_t DragDistance() const = 0;
    [[nodiscard]] virtual std::int32_t WheelScrollLines() const = 0;

    virtual void Beep() = 0;

    // ---- mouse, drag-and-drop and the scroll hint ----
    virtual void SetFocus() = 0;
    // The pointer in client coordinates, wherever it is.
    [[nodiscard]] virtual TPoint PointerPosition() const = 0;
    [[nodiscard]] virtual bool ShiftKeyHeld() const = 0;
    // A context menu follows a right-button release.
    [[nodiscard]] virtual bool HasPopupMenu() const = 0;
    // Starts dragging the editor's selection; returns when the drop is done or cancelled.
    virtual void BeginDrag() = 0;
    [[nodiscard]] virtual TScrollBarState ScrollBar(TScrollBarKind bar) const = 0;
    [[nodiscard]] virtual std::int32_t ScrollBarArrowHeight() const = 0;
    // Width and height of the hint window showing the text, at most maxWidth wide.
    [[nodiscard]] virtual TPoint ScrollHintSize(const std::string& text, std::int32_t maxWidth) const = 0;
    // Shows the process's one scroll-hint window at a client position.
    virtual void ShowScrollHint(const std::string& text, TColor color, TPoint position) = 0;
    virtual void HideScrollHint() = 0;
    // Repaints what is invalid now rather than when the event queue empties.
    virtual void UpdateNow() = 0;
};

}  // namespace vor
