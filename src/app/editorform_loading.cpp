// A large file shown before all its lines are known: the lines the background index finds are
// taken in on a timer, the status bar shows how far it got, and what needs the whole text waits
// for it in a progress window that can be cancelled.
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/progresswindow.h"
#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "keys/commands.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

// Often enough for the scroll bar to grow smoothly, seldom enough to leave the workers the cores.
constexpr int kIndexTickMs = 40;
constexpr int kBarSteps = 1000;

QString Megabytes(std::uint64_t bytes) { return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 0); }

}  // namespace

void TEditorForm::FollowLineIndex(bool encodingFromBytes)
{
    if (!VorEditor().Lines().Indexing())
        return;
    encodingFromBytes_ = encodingFromBytes;
    if (indexTimer_ == nullptr) {
        indexTimer_ = new QTimer(this);
        indexTimer_->setInterval(kIndexTickMs);
        connect(indexTimer_, &QTimer::timeout, this, [this] { TakeInIndexedLines(); });
    }
    ShowIndexProgress();
    indexTimer_->start();
}

void TEditorForm::ShowIndexProgress()
{
    const TVorEditStringList& lines = VorEditor().Lines();
    if (indexProgress_ == nullptr) {
        auto* main = qobject_cast<QMainWindow*>(window());
        if (main == nullptr)
            return;
        indexProgress_ = new QWidget(main->statusBar());
        auto* layout = new QHBoxLayout(indexProgress_);
        layout->setContentsMargins(0, 0, 0, 0);
        indexLabel_ = new QLabel(indexProgress_);
        indexBar_ = new QProgressBar(indexProgress_);
        indexBar_->setRange(0, kBarSteps);
        indexBar_->setTextVisible(false);
        indexBar_->setMaximumWidth(160);
        layout->addWidget(indexLabel_);
        layout->addWidget(indexBar_);
        main->statusBar()->addPermanentWidget(indexProgress_);
        // The page may go first: the bar goes with it.
        connect(this, &QObject::destroyed, indexProgress_, &QObject::deleteLater);
    }
    const std::uint64_t total = std::max<std::uint64_t>(lines.IndexTotalBytes(), 1);
    indexLabel_->setText(QStringLiteral("Reading lines: %1 of %2 MB").arg(Megabytes(lines.IndexedBytes()), Megabytes(total)));
    indexBar_->setValue(static_cast<int>(lines.IndexedBytes() * kBarSteps / total));
    indexProgress_->show();
}

void TEditorForm::TakeInIndexedLines()
{
    TVorEdit& editor = VorEditor();
    TVorEditStringList& lines = editor.Lines();
    const TTextEncoding before = lines.LoadedEncoding();
    const bool whole = lines.AbsorbIndexedLines();
    // The lines came in a batch, not one by one: the column limit follows them all at once.
    const std::int64_t width = std::min<std::int64_t>(lines.IndexedWidthBound() + 1, INT32_MAX - 2);
    if (width > editor.MaxLeftChar())
        editor.SetMaxLeftChar(static_cast<std::int32_t>(width));
    // A byte that is no UTF-8 further on: the file is Windows-1252 after all, its bytes unchanged,
    // unless the encoding was named (.editorconfig, Reopen with Encoding).
    if (encodingFromBytes_ && before == TTextEncoding::Utf8 && lines.LoadedEncoding() == TTextEncoding::Windows1252 &&
        editor.Encoding() == TTextEncoding::Utf8) {
        editor.SetEncoding(TTextEncoding::Windows1252);
        ShowStatusMessage(QStringLiteral("Not UTF-8 further on: the file is read as Windows-1252"));
    }
    if (!whole) {
        ShowIndexProgress();
        return;
    }
    indexTimer_->stop();
    if (indexProgress_ != nullptr)
        indexProgress_->hide();
    RememberDiskText();
    // Edits made while the lines came in are not changes against the file's lines counted now.
    if (!editor.Modified())
        TextIsTheFile();
    RefreshCaption();
}

bool TEditorForm::WaitForWholeFile()
{
    TVorEditStringList& lines = VorEditor().Lines();
    if (!lines.Indexing())
        return true;
    TProgressWindow progress(this, QStringLiteral("Reading the rest of the file..."));
    while (lines.Indexing()) {
        if (!progress.Report(static_cast<std::int64_t>(lines.IndexedBytes()), static_cast<std::int64_t>(lines.IndexTotalBytes())))
            return false;
        lines.WaitForIndexedLines();
        TakeInIndexedLines();
    }
    return true;
}

void TEditorForm::WaitBeforeCommand(TVorEditorCommand& command)
{
    if (!WaitForWholeFile())
        command = ecNone;
}

}  // namespace vor
