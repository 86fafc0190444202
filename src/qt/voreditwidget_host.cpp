// The widget as the editor's window: repainting, the blinking caret, scroll bars, timers, the
// pointer, dragging and the scroll hint.
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "base/encodedtext.h"
#include "qt/qtcolors.h"
#include "qt/qtdragdata.h"
#include "qt/scrollhint.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The enum's values index the two-element bar arrays directly, so they must stay 0 and 1.
std::size_t Index(TScrollBarKind bar) { return static_cast<std::size_t>(bar); }

}  // namespace

std::int32_t TVorEditWidget::ClientWidth() const { return viewport()->width(); }
std::int32_t TVorEditWidget::ClientHeight() const { return viewport()->height(); }

void TVorEditWidget::InvalidateRect(const TRect& rect)
{
    // Kept alongside Qt's own update region so that UpdateNow knows what to paint at once.
    pending_ += ToQRect(rect);
    viewport()->update(ToQRect(rect));
    // Text and selection changes all repaint.
    ScheduleAccessibleAnnouncement();
}

void TVorEditWidget::ScrollContents(std::int32_t dy, const TRect& area)
{
    // The drawn caret moves with the pixels: its old and new places are painted again.
    const bool caret = CaretDrawn();
    if (caret)
        viewport()->update(CaretRect());
    viewport()->scroll(0, dy, ToQRect(area));
    if (caret)
        viewport()->update(CaretRect().translated(0, dy));
    // The strip uncovered by the move needs painting. A positive dy opens it at the top; with dy
    // -20 and Bottom 100 it starts at 80 and is 20 high.
    pending_ += dy > 0 ? QRect(area.Left, area.Top, area.Width(), dy)
                       : QRect(area.Left, area.Bottom + dy, area.Width(), -dy);
}

void TVorEditWidget::UpdateNow()
{
    // repaint runs paintEvent before it returns, and that empties pending_. With nothing pending,
    // no paint is forced.
    if (!pending_.isEmpty())
        viewport()->repaint(pending_);
}

// ---- caret ----

QRect TVorEditWidget::CaretRect() const { return QRect(caretPos_, caretSize_); }

// While painting, the paint itself decides what to draw again.
void TVorEditWidget::RepaintCaret()
{
    if (!painting_ && caretCreated_)
        viewport()->update(CaretRect());
}

void TVorEditWidget::CreateCaret(std::int32_t width, std::int32_t height)
{
    // Requested while the old size is still known, so that the old caret is wiped. The new one
    // stays hidden until ShowCaret.
    RepaintCaret();
    caretSize_ = QSize(width, height);
    caretCreated_ = true;
    caretShown_ = false;
    blinkOn_ = true;
    if (caretTimer_.interval() > 0)
        caretTimer_.start();
}

// Every paint hides and shows the caret again; that must not restart its blinking, since the
// blinking itself causes paints.
void TVorEditWidget::ShowCaret()
{
    caretShown_ = true;
    if (painting_)
        return;
    blinkOn_ = true;
    // Restarting gives the caret a full tick before it first blinks off. A timer that is not
    // running stays stopped.
    if (caretTimer_.isActive())
        caretTimer_.start();
    RepaintCaret();
}

void TVorEditWidget::HideCaret()
{
    // Only marks the area; by the time Qt paints it, caretShown_ is false and no caret is drawn.
    RepaintCaret();
    caretShown_ = false;
}

void TVorEditWidget::SetCaretPos(std::int32_t x, std::int32_t y)
{
    // An unchanged position must not turn a caret that has blinked off back on.
    if (caretPos_ == QPoint(x, y))
        return;
    // Called before and after the move, because each call covers only the rectangle the caret has
    // at that moment.
    RepaintCaret();
    ScheduleAccessibleAnnouncement();
    caretPos_ = QPoint(x, y);
    blinkOn_ = true;
    RepaintCaret();
    // Lets the input method keep its window beside the caret.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void TVorEditWidget::DestroyCaret()
{
    // Has to come before the flags are cleared: RepaintCaret does nothing once caretCreated_ is
    // false.
    RepaintCaret();
    caretCreated_ = false;
    caretShown_ = false;
    caretTimer_.stop();
}

void TVorEditWidget::BlinkCaret()
{
    // The phase flips even while the caret is hidden; only the repaint is skipped.
    blinkOn_ = !blinkOn_;
    if (caretShown_)
        RepaintCaret();
}

// The caret inverts what is under it, as the desktop's own caret does.
void TVorEditWidget::PaintCaret(QPainter& painter) const
{
    if (!CaretDrawn())
        return;
    // XOR with white flips each colour bit, so black turns white and white black. The normal mode
    // is restored afterwards for whatever the painter draws next.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(CaretRect(), Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---- scroll bars ----

// Windows-style bars: positions Min .. Max - Page + 1 with a thumb of Page.
void TVorEditWidget::ApplyScrollBar(TScrollBarKind bar)
{
    QScrollBar* scrollBar = bar == TScrollBarKind::sbVertical ? verticalScrollBar() : horizontalScrollBar();
    const TScrollBarState& state = bars_[Index(bar)];
    // With Min 1, Max 100 and Page 20 the last position is 81, which shows 81 to 100. A page
    // larger than the content would put the end below Min, so it is held at Min.
    scrollBar->setRange(state.Min, std::max(state.Min, state.Max - state.Page + 1));
    scrollBar->setPageStep(std::max(state.Page, 1));
    scrollBar->setSingleStep(1);
    // Set after the range, which would clamp it. setValue does not emit actionTriggered, so the
    // engine is not called back from here.
    scrollBar->setValue(state.Position);
    const bool shown = barWanted_[Index(bar)] && !barHidden_[Index(bar)];
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    // A change of policy lays the widget out again and can resize the viewport, so it is made only
    // when the policy differs.
    if (bar == TScrollBarKind::sbVertical && verticalScrollBarPolicy() != policy)
        setVerticalScrollBarPolicy(policy);
    if (bar == TScrollBarKind::sbHorizontal && horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
}

void TVorEditWidget::SetScrollBar(TScrollBarKind bar, const TScrollBarState& state, bool hideWhenUnneeded)
{
    bars_[Index(bar)] = state;
    // Min 1 and Max 20 make 20 units: a page of 20 exceeds 19 and hides the bar, a page of 19
    // keeps it.
    barHidden_[Index(bar)] = hideWhenUnneeded && state.Page > state.Max - state.Min;
    ApplyScrollBar(bar);
}

void TVorEditWidget::ShowScrollBar(TScrollBarKind bar, bool visible)
{
    if (barWanted_[Index(bar)] == visible)
        return;
    barWanted_[Index(bar)] = visible;
    ApplyScrollBar(bar);
}

// Qt's bars have no arrows of their own to disable; a bar with both disabled is disabled.
void TVorEditWidget::EnableScrollBarArrows(TScrollBarKind bar, TScrollArrows arrows)
{
    (bar == TScrollBarKind::sbVertical ? verticalScrollBar() : horizontalScrollBar())
        ->setEnabled(arrows != TScrollArrows::saDisableBoth);
}

TScrollBarState TVorEditWidget::ScrollBar(TScrollBarKind bar) const { return bars_[Index(bar)]; }

std::int32_t TVorEditWidget::ScrollBarArrowHeight() const
{
    // The bar's thickness serves as the height of its arrows.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

// ---- pointer, timers and desktop settings ----

void TVorEditWidget::SetDragScrollTimer(bool enabled)
{
    // A running timer is left alone, since starting it again would put off its next tick.
    if (!enabled)
        dragScrollTimer_.stop();
    else if (!dragScrollTimer_.isActive())
        dragScrollTimer_.start();
}

std::int32_t TVorEditWidget::DragDistance() const { return QApplication::startDragDistance(); }
std::int32_t TVorEditWidget::WheelScrollLines() const { return QApplication::wheelScrollLines(); }
void TVorEditWidget::Beep() { QApplication::beep(); }
void TVorEditWidget::SetFocus() { setFocus(Qt::MouseFocusReason); }

TPoint TVorEditWidget::PointerPosition() const
{
    // The engine works in viewport coordinates, while the cursor's position is on the screen.
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    return TPoint{p.x(), p.y()};
}

bool TVorEditWidget::ShiftKeyHeld() const
{
    // Asks the window system for the present state, not for the one at the last event Qt handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool TVorEditWidget::HasPopupMenu() const
{
    return contextMenuPolicy() == Qt::CustomContextMenu ||
           (contextMenuPolicy() == Qt::ActionsContextMenu && !actions().isEmpty());
}

void TVorEditWidget::BeginDrag()
{
    // The data carries a reference to this editor, by which a drop on an editor of the same
    // program finds its source. The drag takes ownership of it.
    auto* data = new TEditorDragData(edit_);
    data->setText(QString::fromStdU32String(DecodeText(edit_.SelectedText(), edit_.Encoding())));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Blocks until the drag ends. The result is not used, because the receiving engine moves or
    // copies the text itself.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

// ---- scroll hint ----

TPoint TVorEditWidget::ScrollHintSize(const std::string& text, std::int32_t maxWidth) const
{
    // Measuring uses the shared window and replaces its text, so ShowScrollHint sets the text
    // again. Only the width is limited to maxWidth.
    QLabel& hint = ScrollHintWindow();
    hint.setText(QString::fromStdString(text));
    const QSize size = hint.sizeHint().boundedTo(QSize(maxWidth, QWIDGETSIZE_MAX));
    return TPoint{size.width(), size.height()};
}

void TVorEditWidget::ShowScrollHint(const std::string& text, TColor color, TPoint position)
{
    QLabel& hint = ScrollHintWindow();
    hint.setText(QString::fromStdString(text));
    QPalette palette = hint.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    hint.setPalette(palette);
    // The size hint depends on the text, so this follows setText.
    hint.resize(hint.sizeHint());
    // The hint is a window of its own, so the viewport position is turned into a screen position.
    hint.move(viewport()->mapToGlobal(QPoint(position.X, position.Y)));
    hint.show();
    // Draws the new text at once, without waiting for the event loop.
    hint.repaint();
}

void TVorEditWidget::HideScrollHint() { ScrollHintWindow().hide(); }

}  // namespace vor
