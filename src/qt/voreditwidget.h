// The editor control as a Qt widget: it owns a TVorEdit and its painter, is the editor's window,
// and hands every Qt event to the engine.
#pragma once

#include <QAbstractScrollArea>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include "editor/customvoredit.h"
#include "platform/editorhost.h"
#include "qt/qtclipboard.h"
#include "render/painter.h"

namespace vor {

class TVorEditWidget : public QAbstractScrollArea, private IEditorHost {
public:
    explicit TVorEditWidget(QWidget* parent = nullptr);
    ~TVorEditWidget() override;

    [[nodiscard]] TVorEdit& Editor() noexcept { return edit_; }
    // A selection the user has made is offered to the middle button of other programs: once it
    // settles (not at every step of a drag), and not again while it stays the same.
    void OfferPrimarySelection();
    // Ctrl+wheel, in whole notches (up positive), when set; otherwise the editor takes the wheel.
    std::function<void(int notches)> OnZoomWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Once the engine's changes of this turn of the event loop are done, while a tool listens.
    void ScheduleAccessibleAnnouncement();

    // ---- IEditorHost (voreditwidget_host.cpp) ----
    bool HandleAllocated() const override { return true; }
    std::int32_t ClientWidth() const override;
    std::int32_t ClientHeight() const override;
    bool Focused() const override { return hasFocus(); }
    void InvalidateRect(const TRect& rect) override;
    void ScrollContents(std::int32_t dy, const TRect& area) override;
    void CreateCaret(std::int32_t width, std::int32_t height) override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPos(std::int32_t x, std::int32_t y) override;
    void DestroyCaret() override;
    void SetScrollBar(TScrollBarKind bar, const TScrollBarState& state, bool hideWhenUnneeded) override;
    void ShowScrollBar(TScrollBarKind bar, bool visible) override;
    void EnableScrollBarArrows(TScrollBarKind bar, TScrollArrows arrows) override;
    void SetDragScrollTimer(bool enabled) override;
    // Only a flag: Qt itself sends moves and the release to the widget while a button is held.
    // focusOutEvent reads it to report a lost capture.
    void SetMouseCapture(bool captured) override { captured_ = captured; }
    bool MouseCaptured() const override { return captured_; }
    std::int32_t DragDistance() const override;
    std::int32_t WheelScrollLines() const override;
    void Beep() override;
    void SetFocus() override;
    TPoint PointerPosition() const override;
    bool ShiftKeyHeld() const override;
    bool HasPopupMenu() const override;
    void BeginDrag() override;
    // Gives back the state last set by the engine, in its Min, Max and Page terms, not what the
    // QScrollBar holds.
    TScrollBarState ScrollBar(TScrollBarKind bar) const override;
    std::int32_t ScrollBarArrowHeight() const override;
    TPoint ScrollHintSize(const std::string& text, std::int32_t maxWidth) const override;
    void ShowScrollHint(const std::string& text, TColor color, TPoint position) override;
    void HideScrollHint() override;
    void UpdateNow() override;

    // ---- the blinking caret (voreditwidget_host.cpp) ----
    [[nodiscard]] QRect CaretRect() const;
    // The caret is on the screen only when it exists, is shown and is in the visible half of its
    // blink.
    [[nodiscard]] bool CaretDrawn() const noexcept { return caretCreated_ && caretShown_ && blinkOn_; }
    void RepaintCaret();
    void BlinkCaret();
    void PaintCaret(QPainter& painter) const;

    // ---- helpers of the event handlers (voreditwidget.cpp) ----
    void ApplyScrollBar(TScrollBarKind bar);
    void ScrollBarAction(TScrollBarKind bar, int action);
    void DragAcross(QDropEvent* event, TDragState state);
    // Null when the dragged data does not come from an editor of this process.
    [[nodiscard]] TVorEdit* DraggedEditor(const QDropEvent* event) const;

    TVorEdit edit_;
    // Serves this editor's document: its plain text is in the document's encoding.
    TQtClipboard clipboard_;
    TQtClipboard primarySelection_;
    TVorEditPainter painter_;
    QTimer caretTimer_;
    QTimer dragScrollTimer_;
    QTimer rangeScanTimer_;

    struct TOfferedSelection {
        TPoint anchor;
        TPoint head;
        TVorSelectionMode mode;
        friend bool operator==(const TOfferedSelection&, const TOfferedSelection&) = default;
    };
    // The last selection offered; empty when OfferPrimarySelection last found none.
    std::optional<TOfferedSelection> offered_;

    bool captured_ = false;
    bool announcementPending_ = false;
    int zoomAngle_ = 0;
    // Not owned; set from drag enter until leave or drop, and null when the drag comes from
    // elsewhere.
    TVorEdit* draggedEditor_ = nullptr;
    // True only during paintEvent's call of the painter; keeps caret calls from asking for further
    // paints.
    bool painting_ = false;
    // Areas marked since the last paint, which UpdateNow repaints at once.
    QRegion pending_;

    QPoint caretPos_;
    QSize caretSize_;
    bool caretCreated_ = false;
    bool caretShown_ = false;
    // Flipped by the timer, and set back to true when the caret is created, shown outside a paint
    // or moved.
    bool blinkOn_ = true;

    std::array<TScrollBarState, 2> bars_{};
    // What ShowScrollBar asked for; a bar appears only when it is wanted and not hidden.
    std::array<bool, 2> barWanted_{true, true};
    // Set by SetScrollBar when everything fits on one page and the bar may go.
    std::array<bool, 2> barHidden_{false, false};
};

}  // namespace vor
