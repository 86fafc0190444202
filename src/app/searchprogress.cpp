/*
 * Keeps the window alive during a search that runs on the same thread, by handling pending events
 * from inside the editor's progress callback. The constructor hooks the callback and the
 * destructor unhooks it, so the object must outlive the search it watches. Report shows the
 * progress and pumps events, while eventFilter swallows input and notes Escape in stopAsked_,
 * which Report passes back to the search.
 */
#include "app/searchprogress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include "app/apptexts.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"

namespace vor {

namespace {

// Close counts as input here so that the form cannot go away under the running search. Paint and
// timer events are not listed and pass through.
bool IsInput(QEvent::Type type) noexcept
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

TSearchProgress::TSearchProgress(TEditorForm& form)
    : form_(form), window_(qobject_cast<QMainWindow*>(form.window())), editor_(form.VorEditor())
{
    form_.SetSearchRunning(true);
    clock_.start();
    editor_.OnSearchProgress = [this](TObject*, std::int64_t done, std::int64_t total, bool& stop) {
        Report(done, total, stop);
    };
}

TSearchProgress::~TSearchProgress()
{
    // Unhooked first, since the callback holds a pointer to this object.
    editor_.OnSearchProgress = nullptr;
    delete label_;
    delete bar_;
    form_.SetSearchRunning(false);
}

void TSearchProgress::Report(std::int64_t done, std::int64_t total, bool& stop)
{
    // Created once, on the first report after the delay; without a main window nothing is shown,
    // but events are still handled.
    if (window_ != nullptr && label_ == nullptr && clock_.elapsed() >= kShowAfterMilliseconds) {
        label_ = new QLabel(QString::fromLatin1(apptext::Searching), window_->statusBar());
        bar_ = new QProgressBar(window_->statusBar());
        bar_->setRange(0, 1000);
        bar_->setMaximumWidth(200);
        window_->statusBar()->addWidget(label_);
        window_->statusBar()->addWidget(bar_);
        label_->show();
        bar_->show();
    }
    // A total of 0 would divide by zero. Otherwise the value is in thousandths: 250 of 2000 gives
    // 125.
    if (bar_ != nullptr && total > 0)
        bar_->setValue(static_cast<int>(std::min<std::int64_t>(done, total) * 1000 / total));
    // The filter sits on the application, so it sees events for all its widgets, and it is there
    // just while events are pumped.
    qApp->installEventFilter(this);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    stop = stopAsked_;
}

bool TSearchProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsInput(event->type()))
        return QObject::eventFilter(watched, event);
    // Escape may come as a key or, where it is some action's shortcut, as the question first.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        stopAsked_ = true;
    // Returning true stops delivery; ignoring the event also tells Qt that a Close was refused.
    event->ignore();
    return true;
}

}  // namespace vor
