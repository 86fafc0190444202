/*
 * Turns Qt events into calls on the editor engine the widget owns, converting keys, buttons,
 * modifiers and positions to the engine's own types. The engine answers through the host interface
 * attached at the end of construction, asking for repaints, caret moves and scroll bar changes. A
 * paint runs the painter over the exposed area and then draws the caret on top. Selections settled
 * by the mouse or typing are offered to the primary selection, and accessibility announcements are
 * gathered into one per turn of the event loop.
 */
#include "qt/voreditwidget.h"

#include <QAccessible>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QUrl>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "qt/qtcanvas.h"
#include "qt/qtclipboard.h"
#include "qt/qtcolors.h"
#include "qt/qtdragdata.h"
#include "qt/qtfonts.h"
#include "qt/qtkeys.h"
#include "qt/voreditaccessible.h"

namespace vor {

namespace {

// In milliseconds, the unit of QTimer intervals.
constexpr int kDragScrollInterval = 100;
// One idle slice of range scanning.
constexpr qint64 kRangeScanSliceNs = 5'000'000;

TMouseButton ButtonOf(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return TMouseButton::mbRight;
    if (button == Qt::MiddleButton)
        return TMouseButton::mbMiddle;
    // Every button other than right and middle counts as left.
    return TMouseButton::mbLeft;
}

Qt::CursorShape CursorShapeOf(std::int32_t cursor)
{
    switch (cursor) {
    case crIBeam:
        return Qt::IBeamCursor;
    case crDrag:
        return Qt::DragMoveCursor;
    case crMultiDrag:
        return Qt::DragCopyCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Both bars share these codes: on the horizontal one, "up" means towards the minimum.
TScrollCode ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return TScrollCode::scLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return TScrollCode::scLineDown;
    case QAbstractSlider::SliderPageStepSub:
        return TScrollCode::scPageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return TScrollCode::scPageDown;
    case QAbstractSlider::SliderToMinimum:
        return TScrollCode::scTop;
    case QAbstractSlider::SliderToMaximum:
        return TScrollCode::scBottom;
    default:
        // A dragged thumb ends up here. Its release does not, since ScrollBarAction handles
        // SliderNoAction itself.
        return TScrollCode::scTrack;
    }
}

// QRect's right() and bottom() name the last pixel inside, while TRect's edges lie one past it. A
// 10 pixel wide QRect at 0 has right() 9 and becomes Left 0, Right 10.
TRect ToRect(const QRect& r) { return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

// Calls f with each character of text in the editor's encoding: a byte, or a UTF-8 sequence.
template <typename F>
void ForEachCharacter(TTextEncoding encoding, std::string_view text, F f)
{
    // The step is the character's own length, so "aé" in UTF-8 gives pieces of 1 and 2 bytes. The
    // loop relies on SequenceLength being at least 1 to move on.
    for (std::size_t at = 0; at < text.size();) {
        const auto length =
            encoding == TTextEncoding::Utf8 ? static_cast<std::size_t>(utf8::SequenceLength(text, at)) : 1;
        f(text.substr(at, length));
        at += length;
    }
}

}  // namespace

// The clipboards ask the editor for its encoding through a callback at the time they need it, so a
// later change of encoding reaches them without further calls.
TVorEditWidget::TVorEditWidget(QWidget* parent)
    : QAbstractScrollArea(parent), edit_(QtFonts()), clipboard_([this] { return edit_.Encoding(); }),
      primarySelection_([this] { return edit_.Encoding(); }, QClipboard::Selection), painter_(QtFonts())
{
    LoadSystemColors(palette());
    // Every paint covers its whole area: nothing needs erasing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is down, and the pointer shape could
    // not follow the text under it.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    // Qt sends input method events only to widgets with this attribute.
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(edit_.BorderStyle() == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a whole on-and-off cycle and each tick flips the caret once: 1000 ms
    // gives ticks of 500. A flash time of 0 gives interval 0, for which CreateCaret leaves the
    // timer stopped and the caret steady.
    caretTimer_.setInterval(flashTime / 2);
    connect(&caretTimer_, &QTimer::timeout, this, [this] { BlinkCaret(); });
    dragScrollTimer_.setInterval(kDragScrollInterval);
    connect(&dragScrollTimer_, &QTimer::timeout, this, [this] { edit_.DragScrollTimer(); });
    // Range states far below what was needed so far are worked out when nothing else is to do, a
    // short slice at a time, so keys and paints never wait long behind them.
    rangeScanTimer_.setInterval(0);
    connect(&rangeScanTimer_, &QTimer::timeout, this, [this] {
        QElapsedTimer clock;
        clock.start();
        // The callback lets the scan go on until the slice's time is used up. A false result stops
        // the timer, and OnRangeScanPending starts it again.
        if (!edit_.ScanRangesSlice([&](std::int64_t) { return clock.nsecsElapsed() < kRangeScanSliceNs; }))
            rangeScanTimer_.stop();
    });
    edit_.OnRangeScanPending = [this](TObject*) { rangeScanTimer_.start(); };
    for (const TScrollBarKind bar : {TScrollBarKind::sbHorizontal, TScrollBarKind::sbVertical}) {
        QScrollBar* scrollBar = bar == TScrollBarKind::sbVertical ? verticalScrollBar() : horizontalScrollBar();
        connect(scrollBar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
            ScrollBarAction(bar, action);
        });
        // Letting go of the thumb is no slider action in Qt, so it is passed on as SliderNoAction,
        // which ScrollBarAction turns into scEndScroll.
        connect(scrollBar, &QAbstractSlider::sliderReleased, this, [this, bar] {
            ScrollBarAction(bar, QAbstractSlider::SliderNoAction);
        });
    }
    edit_.SetClipboard(&clipboard_);
    // The editor gets a primary selection only where the platform has one.
    if (primarySelection_.Supported())
        edit_.SetPrimarySelection(&primarySelection_);
    // Attached after the timers, bars and clipboards are set up, because from here on the engine
    // can call back into the widget.
    edit_.SetHost(this);
    InstallEditorAccessibility();
}

TVorEditWidget::~TVorEditWidget()
{
    // Members are destroyed in reverse order, so edit_ outlives the timers, clipboards and caret
    // state declared after it. Detaching the callback and the host keeps its destructor from
    // reaching them.
    edit_.OnRangeScanPending = nullptr;
    edit_.SetHost(nullptr);
}

void TVorEditWidget::ScheduleAccessibleAnnouncement()
{
    // Many changes in one turn share one queued announcement; with no tool listening, none is
    // queued.
    if (announcementPending_ || !QAccessible::isActive())
        return;
    announcementPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so a change made during the announcement can queue another one.
        announcementPending_ = false;
        AnnounceEditorChanges(*this);
    });
}

// ---- painting and size ----

void TVorEditWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    TQtCanvas canvas(painter, ToRect(event->rect()));
    // Empty when no caret is drawn, so appearing and disappearing also count as a change in the
    // comparison below.
    const QRect caretBefore = CaretDrawn() ? CaretRect() : QRect();
    // While this is set, the engine's caret calls neither request another repaint nor restart the
    // blinking.
    painting_ = true;
    painter_.Paint(edit_, canvas, canvas.ClipRect());
    painting_ = false;
    // From here UpdateNow forces out only what is invalidated after this paint.
    pending_ = QRegion();
    // The caret inverts the pixels beneath it, so the text must already be there.
    PaintCaret(painter);
    // The paint may have moved the caret: its old and new places need painting.
    if (const QRect caretAfter = CaretDrawn() ? CaretRect() : QRect(); caretAfter != caretBefore) {
        viewport()->update(caretBefore);
        viewport()->update(caretAfter);
    }
}

void TVorEditWidget::resizeEvent(QResizeEvent*) { edit_.SizeChanged(); }

// The engine scrolls the contents itself (ScrollContents); the bars only report what the user did.
void TVorEditWidget::scrollContentsBy(int, int) {}

// ---- focus and keyboard ----

void TVorEditWidget::focusInEvent(QFocusEvent*) { edit_.EnterFocus(); }

void TVorEditWidget::focusOutEvent(QFocusEvent*)
{
    // Losing focus in the middle of a drag is reported as lost capture, before the engine learns
    // that focus has gone.
    if (captured_)
        edit_.MouseCaptureLost();
    edit_.LeaveFocus();
}

bool TVorEditWidget::focusNextPrevChild(bool next)
{
    // False tells Qt that focus did not move, and the Tab key then arrives in keyPressEvent.
    return edit_.WantTabs() ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

// A key press is the key itself, which may be a command, and then the characters it types. A key
// held with Ctrl, Alt or Super is a command or nothing, as desktop editors treat it; AltGr is not Alt
// on X11, so the characters it gives still type.
void TVorEditWidget::keyPressEvent(QKeyEvent* event)
{
    std::uint16_t key = VirtualKeyOf(event->key(), event->modifiers());
    bool handled = edit_.KeyDown(key, ShiftStateOf(event->modifiers()));
    constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // An unhandled command key is left unaccepted, so Qt passes it on to the parent widget.
    if (event->modifiers() & kCommandModifiers) {
        event->setAccepted(handled);
        return;
    }
    const std::string text = edit_.EncodeInput(event->text().toStdU32String());
    ForEachCharacter(edit_.Encoding(), text, [this, &handled](std::string_view character) {
        // A printable character counts as handled; a control character such as Escape (27) does so
        // only if KeyDown took the key. The cast matters where char is signed: the first UTF-8
        // byte of "é" is 195 and would otherwise compare as -61.
        handled = handled || static_cast<unsigned char>(character.front()) >= 32;
        edit_.KeyPressSequence(character);
    });
    event->setAccepted(handled);
    OfferPrimarySelection();
}

void TVorEditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // An event that only updates an unfinished composition has an empty commit string and inserts
    // nothing.
    const std::string text = edit_.EncodeInput(event->commitString().toStdU32String());
    if (!text.empty()) {
        edit_.ImeComposition(text);
        // The engine expects the composed characters once more as key presses, and skips them.
        ForEachCharacter(edit_.Encoding(), text, [this](std::string_view character) { edit_.KeyPressSequence(character); });
    }
    event->accept();
}

QVariant TVorEditWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // CaretRect is relative to the viewport, but Qt asks for widget coordinates, so the
        // viewport's offset inside the frame is added.
        return CaretRect().translated(viewport()->pos());
    case Qt::ImFont:
        return MakeQFont(TheFontsInfoManager::GetNormalizedLogFont(edit_.DrawFont()));
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- mouse ----

void TVorEditWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    edit_.MouseDown(ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVorEditWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Asked again at each move, since the shape depends on what lies under the pointer.
    viewport()->setCursor(CursorShapeOf(edit_.CursorAt(p.x(), p.y())));
    edit_.MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVorEditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    edit_.MouseUp(ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    // The release settles a mouse selection, so it is offered here and not from the move events.
    OfferPrimarySelection();
}

// Qt sends this in place of the second press.
void TVorEditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The engine still needs a press for the second click, so it gets MouseDown marked ssDouble,
    // and for the left button DblClick after it.
    edit_.MouseDown(ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()) | ssDouble, p.x(),
                    p.y());
    if (event->button() == Qt::LeftButton)
        edit_.DblClick(p.x(), p.y());
}

void TVorEditWidget::OfferPrimarySelection()
{
    // Forgetting the last offer lets the same range be offered again once it is reselected.
    if (!edit_.HasSelection()) {
        offered_.reset();
        return;
    }
    const TOfferedSelection selection{edit_.SelAnchor(), edit_.SelHead(), edit_.SelectionMode()};
    // Anchor, head and mode must all agree, so the same range selected in the other direction is
    // offered again.
    if (offered_ == selection)
        return;
    offered_ = selection;
    edit_.CopyToPrimarySelection();
}

void TVorEditWidget::wheelEvent(QWheelEvent* event)
{
    if (OnZoomWheel && event->modifiers().testFlag(Qt::ControlModifier)) {
        // A fine-grained wheel sends parts of a notch; they add up to whole ones.
        zoomAngle_ += event->angleDelta().y();
        // One notch is 120 units. Four events of 30 make one notch; 150 gives one and keeps 30.
        // Division truncates towards zero, so -150 gives -1 and keeps -30.
        if (const int notches = zoomAngle_ / 120; notches != 0) {
            zoomAngle_ -= notches * 120;
            OnZoomWheel(notches);
        }
        return;
    }
    edit_.MouseWheel(event->angleDelta().y(), ShiftStateOf(event->modifiers()));
}

void TVorEditWidget::ScrollBarAction(TScrollBarKind bar, int action)
{
    const bool vertical = bar == TScrollBarKind::sbVertical;
    // Qt emits actionTriggered after moving the slider position but before changing the value, so
    // this is where the action leads, not where the bar was.
    const int position = (vertical ? verticalScrollBar() : horizontalScrollBar())->sliderPosition();
    const TScrollCode code = action == QAbstractSlider::SliderNoAction ? TScrollCode::scEndScroll : ScrollCodeOf(action);
    if (vertical)
        edit_.VScroll(code, position);
    else
        edit_.HScroll(code, position);
    // The bar shows where the engine went, not where Qt would have gone.
    ApplyScrollBar(bar);
}

// ---- drag-and-drop ----

TVorEdit* TVorEditWidget::DraggedEditor(const QDropEvent* event) const
{
    // A drag begun by an editor of this program carries the original data object, which leads back
    // to its source. Other drags fail the cast and give null.
    const auto* data = dynamic_cast<const TEditorDragData*>(event->mimeData());
    return data != nullptr ? &data->Source() : nullptr;
}

void TVorEditWidget::DragAcross(QDropEvent* event, TDragState state)
{
    const QPoint p = event->position().toPoint();
    if (TVorEdit* source = DraggedEditor(event)) {
        bool accept = false;
        std::int32_t cursor = crDefault;
        // accept and cursor are filled in by the engine; crMultiDrag means that the drop would
        // copy.
        edit_.DragOver(source, p.x(), p.y(), state, ShiftStateOf(event->modifiers()), accept, cursor);
        event->setDropAction(cursor == crMultiDrag ? Qt::CopyAction : Qt::MoveAction);
        event->setAccepted(accept);
        return;
    }
    // A drag from elsewhere is taken only for its URLs and only with eoDropFiles set; plain text
    // is refused.
    event->setAccepted(event->mimeData()->hasUrls() && edit_.HasOption(TVorEditorOption::eoDropFiles));
}

void TVorEditWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Remembered for dragLeaveEvent, whose event carries no data to find the source from.
    draggedEditor_ = DraggedEditor(event);
    DragAcross(event, TDragState::dsDragEnter);
}

void TVorEditWidget::dragMoveEvent(QDragMoveEvent* event) { DragAcross(event, TDragState::dsDragMove); }

void TVorEditWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    bool accept = false;
    std::int32_t cursor = crDefault;
    // A leave event has no position or modifiers, hence 0, 0 and ssNone.
    if (draggedEditor_ != nullptr)
        edit_.DragOver(draggedEditor_, 0, 0, TDragState::dsDragLeave, ssNone, accept, cursor);
    draggedEditor_ = nullptr;
}

void TVorEditWidget::dropEvent(QDropEvent* event)
{
    // A drop comes in place of a leave event, so the remembered source is forgotten here.
    draggedEditor_ = nullptr;
    const QPoint p = event->position().toPoint();
    if (TVorEdit* source = DraggedEditor(event)) {
        edit_.DragDrop(source, p.x(), p.y(), ShiftStateOf(event->modifiers()));
    } else {
        std::vector<std::string> files;
        // Local files are passed as paths, other addresses as the whole URL.
        for (const QUrl& url : event->mimeData()->urls())
            files.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
        edit_.DropFiles(p.x(), p.y(), files);
    }
    // The engine has moved or copied the text itself; the source must not remove anything.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace vor
