/*
 * Shows a message over an editor with a button for each choice, and stays hidden until Present
 * fills it. A click first gives the keyboard back to the editor if the bar had it, then queues the
 * choice's action. Choose goes the same way by clicking the matching button, and a further Present
 * replaces the message and buttons.
 */
#include "app/diskchangebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vor {

namespace {

QString WithoutMnemonics(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

TDiskChangeBar::TDiskChangeBar(QWidget* parent, QWidget* editor)
    : QFrame(parent), editor_(editor), message_(new QLabel(this)), layout_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("diskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    message_->setForegroundRole(QPalette::ToolTipText);
    layout_->setContentsMargins(6, 3, 6, 3);
    layout_->addWidget(message_, 1);
    hide();
}

void TDiskChangeBar::Present(const std::string& message, std::vector<TChoice> choices)
{
    // The event loop frees the old buttons later, so one still delivering its click is not
    // destroyed under it.
    for (QWidget* button : buttons_)
        button->deleteLater();
    buttons_.clear();
    message_->setText(QString::fromStdString(message));
    for (TChoice& choice : choices) {
        auto* button = new QPushButton(QString::fromStdString(choice.Caption), this);
        // A mouse click does not take the focus, so the first handler below moves it only when the
        // keyboard was already on the bar.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this] {
            if (isAncestorOf(QApplication::focusWidget()))
                editor_->setFocus();
        });
        // Queued: the button's action may free the form and with it this bar.
        connect(button, &QPushButton::clicked, this, [run = std::move(choice.Run)] { run(); }, Qt::QueuedConnection);
        layout_->addWidget(button);
        buttons_.push_back(button);
    }
    show();
}

QString TDiskChangeBar::Message() const { return message_->text(); }

// "Keep mine" finds "&Keep mine". True means the button was clicked: its action is still queued
// when this returns.
bool TDiskChangeBar::Choose(const std::string& caption)
{
    for (QWidget* widget : buttons_) {
        auto* button = static_cast<QPushButton*>(widget);
        if (WithoutMnemonics(button->text()).toStdString() == caption) {
            button->click();
            return true;
        }
    }
    return false;
}

void TDiskChangeBar::ToggleFocus()
{
    if (isHidden())
        return;
    if (isAncestorOf(QApplication::focusWidget()))
        editor_->setFocus(Qt::ShortcutFocusReason);
    else if (!buttons_.empty())
        buttons_.front()->setFocus(Qt::ShortcutFocusReason);
}

void TDiskChangeBar::keyPressEvent(QKeyEvent* event)
{
    // Escape that a focused button leaves unhandled comes up to the bar as its parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace vor
