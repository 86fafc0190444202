/*
 * Carries the main window from one settings file write to the next: the constructor builds the
 * actions, menus and status bar, loads the saved choices into them and starts disk watching and
 * recovery; the destructor writes the choices back. Named files from the dialog, a drop, the
 * recent menu, the command line or the session go through OpenDocumentFile, which reuses an open
 * page or asks the virtual CreateDocument for one. DocumentFactory and ActiveDocument are globals
 * that can be null, so they are tested before use. RememberSession must run while the documents
 * are still open, because WriteSettings stores only what it left in session_.
 */
#include "app/mainform.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "app/appdialogs.h"
#include "app/apptexts.h"
#include "app/commandsmodule.h"
#include "app/diskwatcher.h"
#include "app/editorlook.h"
#include "app/documentintfs.h"
#include "app/filenames.h"
#include "app/highlightingmenu.h"
#include "app/idleupdate.h"
#include "app/indentstyle.h"
#include "app/qtstrings.h"
#include "app/recoveryclock.h"
#include "app/recoveryoffer.h"
#include "app/recoverystore.h"
#include "app/savepreferences.h"
#include "app/findinfilespanel.h"
#include "app/searchstate.h"
#include "app/settings.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"

namespace vor {

namespace {

// A rectangle from a damaged settings file must not put the window beyond reach.
QRect FitOnScreen(QRect rect)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect available = screen->availableGeometry();
    // The size is cut before the position is tested. On an available area of 1920 by 1040, a 3000
    // by 2000 window at x 5000 becomes 1920 by 1040 and then moves to the top left corner; a
    // window that is partly visible keeps its place.
    rect.setSize(rect.size().boundedTo(available.size()));
    if (!rect.intersects(available))
        rect.moveTopLeft(available.topLeft());
    return rect;
}

// Without settings the window takes two thirds of the screen, in its middle, as desktop editors do.
QRect FirstStartGeometry(const QRect& design)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return design;
    const QRect available = screen->availableGeometry();
    // Multiplying comes first because 2 / 3 alone is 0 in whole numbers. An available area of 1920
    // by 1080 gives 1280 by 720.
    QRect rect(0, 0, available.width() * 2 / 3, available.height() * 2 / 3);
    rect.moveCenter(available.center());
    return rect;
}

}  // namespace

// The member order in the class matters: idleUpdate_ is declared before commands_, so it exists
// when the commands module receives it.
TMainFormEditor::TMainFormEditor(IAppDialogs& dialogs, std::string settingsFile, TStartup startup)
    : dialogs_(dialogs), settingsFile_(std::move(settingsFile)), startup_(std::move(startup)),
      idleUpdate_(new TIdleUpdate(this)), commands_(new TCommandsDataModule(dialogs, *idleUpdate_, this))
{
    setWindowTitle(QString::fromLatin1(apptext::MainCaption));
    setAcceptDrops(true);
    // This size and place stay only when a settings file exists but holds no usable size;
    // otherwise ReadSettings replaces them.
    resize(514, 346);
    move(186, 133);
    CreateActions();
    CreateMenus();
    CreateStatusBar();
    // Comes after the three Create calls, because it uses the status bar and findInFiles_, and
    // before StartFileSafety, which acts on the fileSafety_ loaded here.
    ReadSettings();
    StartFileSafety();
}

TMainFormEditor::~TMainFormEditor()
{
    // A normal end: what was kept for recovery is not needed any more.
    RecoveryStore = nullptr;
    // Freed only after the global pointer to it was cleared, so nothing can reach a dead store
    // through RecoveryStore.
    recoveryStore_.reset();
    // Must come before the commands module is deleted: the recent files and the language choices
    // are read from it.
    WriteSettings();
    delete commands_;
}

// With this default, OpenDocumentFile can still bring an open document to the front but returns
// nullptr for anything else.
std::shared_ptr<IEditorDocument> TMainFormEditor::CreateDocument(const std::string&) { return nullptr; }

namespace {

// Links that are not local files are left out. An empty result makes dragEnterEvent refuse the
// drag.
std::vector<std::string> DroppedFiles(const QMimeData& data)
{
    std::vector<std::string> files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.push_back(QStringToFileName(url.toLocalFile()));
    return files;
}

}  // namespace

void TMainFormEditor::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && !DroppedFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void TMainFormEditor::dropEvent(QDropEvent* event)
{
    if (!event->mimeData())
        return;
    for (const std::string& file : DroppedFiles(*event->mimeData()))
        // One file that cannot be read must not keep the others from opening.
        RunGuarded(dialogs_, [&] { OpenDocumentFile(file); });
    event->acceptProposedAction();
}

// An empty name skips the search for an open page, so it gets a new one; LoadFile is then called
// with the empty name too and has to accept it.
std::shared_ptr<IEditorDocument> TMainFormEditor::OpenDocumentFile(const std::string& name)
{
    const std::string fileName = ExpandFileName(name);
    if (!fileName.empty() && DocumentFactory) {
        commands_->RemoveRecentFile(fileName);
        for (int i = DocumentFactory->DocumentCount() - 1; i >= 0; --i) {
            std::shared_ptr<IEditorDocument> document = DocumentFactory->DocumentAt(i);
            if (SameTextAscii(document->GetFileName(), fileName)) {
                document->BringToFront();
                return document;
            }
        }
    }
    std::shared_ptr<IEditorDocument> document = CreateDocument(fileName);
    if (!document)
        return nullptr;
    try {
        document->LoadFile(fileName);
    } catch (...) {
        // The page of a file that could not be read goes again; the caller shows the error.
        document->CloseDocument();
        throw;
    }
    return document;
}

bool TMainFormEditor::OpenCommandLineFiles(bool all)
{
    // False tells OpenStartFiles that it may go on to the session.
    if (startup_.Files.empty())
        return false;
    if (all)
        OpenFileArguments(startup_.Files, startup_.StandardInput);
    else
        OpenFileArguments({startup_.Files.front()}, startup_.StandardInput);
    return true;
}

void TMainFormEditor::OpenFileArguments(const std::vector<TFileArgument>& files, const std::string& standardInput)
{
    for (const TFileArgument& file : files) {
        // One file that cannot be read must not keep the others from opening.
        RunGuarded(dialogs_, [&] {
            // Standard input has no file name, so it bypasses OpenDocumentFile and its search for
            // an open page, and the text goes straight into a new document.
            if (file.FromStandardInput) {
                if (const std::shared_ptr<IEditorDocument> document = CreateDocument({}))
                    document->LoadText(standardInput);
                return;
            }
            const std::shared_ptr<IEditorDocument> document = OpenDocumentFile(file.FileName);
            // A line of 0 means the argument named no position, and the caret is left alone.
            if (document && file.Line > 0)
                document->ShowLineColumn(file.Line, file.Column);
        });
    }
}

void TMainFormEditor::OpenStartFiles()
{
    if (OpenCommandLineFiles(true) || !startup_.RestoreSession)
        return;
    // The untitled document is the fallback both when reopening is switched off and when not one
    // page of the session could be opened.
    if (!(session_.Reopen && ReopenSession()))
        RunGuarded(dialogs_, [&] { OpenDocumentFile({}); });
}

bool TMainFormEditor::ReopenSession()
{
    // Long enough to be read; the caret's panel comes back after it.
    constexpr int kSessionMessageMs = 10000;
    std::shared_ptr<IEditorDocument> active;
    int opened = 0;
    int gone = 0;
    for (std::size_t i = 0; i < session_.Pages.size(); ++i) {
        const TSessionPage& page = session_.Pages[i];
        std::error_code ec;
        // The error_code form reports a failure as false instead of throwing, so an unreachable
        // path or a folder counts as gone and the loop goes on.
        if (!std::filesystem::is_regular_file(page.FileName, ec)) {
            ++gone;
            continue;
        }
        RunGuarded(dialogs_, [&] {
            const std::shared_ptr<IEditorDocument> document = OpenDocumentFile(page.FileName);
            if (!document)
                return;
            // An encoding name that is not known gives no value, and the document stays as
            // LoadFile read it.
            const std::optional<TTextEncoding> encoding = EncodingNamed(page.Encoding);
            // The file is read a second time only if the first reading settled on another encoding
            // than the remembered one.
            if (encoding && document->GetEncodingName() != page.Encoding)
                if (auto file = std::dynamic_pointer_cast<IFileCommandTarget>(document))
                    file->RunReopen(*encoding);
            // Set after a possible second reading, so that the view applies to the text as it
            // finally stands.
            document->SetView(page.View);
            ++opened;
            // Compares the place in the saved list, not the number opened. With ActivePage 2 and
            // page 0 gone, the third entry is still the active one.
            if (static_cast<std::int32_t>(i) == session_.ActivePage)
                active = document;
        });
    }
    // Done after the loop, since pages opened later could otherwise end up in front of it.
    if (active)
        active->BringToFront();
    if (gone > 0)
        statusBar()->showMessage(QString::fromStdString(gone == 1 ? std::string(apptext::OneSessionFileGone)
                                                                  : Format(apptext::SessionFilesGone, gone)),
                                 kSessionMessageMs);
    return opened > 0;
}

void TMainFormEditor::RaiseWindow()
{
    // Raising only changes the stacking order, so a minimized window has to be restored first.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool TMainFormEditor::event(QEvent* event)
{
    // Without a window manager the focus does not come back by itself, and the shortcuts and
    // menu mnemonics would stop working after the first dialog.
    if (event->type() == QEvent::WindowUnblocked)
        activateWindow();
    // The event is only observed above; QMainWindow still has to handle it.
    return QMainWindow::event(event);
}

void TMainFormEditor::RememberSession()
{
    session_.Pages.clear();
    // Stays -1 when the active document is one that is skipped below, so no page is marked as
    // active.
    session_.ActivePage = -1;
    if (!DocumentFactory)
        return;
    for (int i = 0; i < DocumentFactory->DocumentCount(); ++i) {
        const std::shared_ptr<IEditorDocument> document = DocumentFactory->DocumentAt(i);
        std::error_code ec;
        // An untitled page, or one whose file was never saved, has nothing to open again.
        if (document->GetFileName().empty() || !std::filesystem::is_regular_file(document->GetFileName(), ec))
            continue;
        // Taken before the push, the size is the index this page is about to get. With an untitled
        // page, a.txt and b.txt open and b.txt active, ActivePage becomes 1, not 2.
        if (document == ActiveDocument)
            session_.ActivePage = static_cast<std::int32_t>(session_.Pages.size());
        session_.Pages.push_back(TSessionPage{document->GetFileName(), document->GetView(), document->GetEncodingName()});
    }
}

QAction* TMainFormEditor::Action(std::string_view name) const
{
    // The window's own actions are searched first and so win over one of the same name in the
    // commands module.
    for (QAction* action : actions_)
        if (action->objectName().toStdString() == name)
            return action;
    return commands_->Action(name);
}

QLabel* TMainFormEditor::Panel(int index) const
{
    // Index 4 is one past the array and stands for the encoding's panel. Any other index outside 0
    // to 3 makes at() throw.
    return index == static_cast<int>(panels_.size()) ? encodingPanel_ : panels_.at(static_cast<std::size_t>(index));
}

QString TMainFormEditor::PanelText(int index) const { return Panel(index)->text(); }

// isVisible would be false whenever the window itself is not shown, as when the destructor saves
// the settings; isHidden tells whether the bar itself was switched off.
bool TMainFormEditor::StatusbarShown() const { return !statusBar()->isHidden(); }

void TMainFormEditor::ReadSettings()
{
    std::error_code error;
    const bool firstStart = !std::filesystem::exists(settingsFile_, error);
    // The vor:: is needed, because the member function of the same name hides the free one.
    const TMainSettings settings = vor::ReadSettings(settingsFile_);
    if (settings.Width > 0 && settings.Height > 0)
        setGeometry(FitOnScreen(QRect(settings.Left, settings.Top, settings.Width, settings.Height)));
    else if (firstStart)
        setGeometry(FirstStartGeometry(geometry()));
    // Follows the geometry, so that leaving the maximized state returns to the rectangle set
    // above.
    if (settings.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    statusBar()->setVisible(settings.ShowStatusbar);
    ShowLineNumbers(settings.ShowLineNumbers);
    for (auto it = settings.RecentFiles.rbegin(); it != settings.RecentFiles.rend(); ++it)
        commands_->AddRecentFile(*it);
    // Set puts each choice at the front, so going backwards restores the order: a saved list A, B
    // is set as B, then A, and reads A, B again.
    for (auto it = settings.LanguageChoices.rbegin(); it != settings.LanguageChoices.rend(); ++it)
        commands_->LanguageChoices().Set(it->FileName, it->Language);
    // Only kept here; StartFileSafety acts on it once the constructor has finished with the
    // settings.
    fileSafety_ = settings.Safety;
    SetEditorView(settings.View);
    SetIndentPreferences(settings.Indent);
    SetSavePreferences(settings.Save);
    SearchState().LastWrapAround = settings.Search.WrapAround;
    SearchState().LastRegularExpression = settings.Search.RegularExpression;
    findInFiles_->SetSettings(settings.FindInFiles);
    session_ = settings.Session;
}

void TMainFormEditor::WriteSettings()
{
    TMainSettings settings;
    // A maximized window's geometry is the whole screen, so the rectangle to go back to is saved
    // instead, with the Maximized flag beside it.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    settings.Left = normal.left();
    settings.Top = normal.top();
    settings.Width = normal.width();
    settings.Height = normal.height();
    settings.Maximized = isMaximized();
    settings.ShowStatusbar = StatusbarShown();
    settings.ShowLineNumbers = LineNumbersShown();
    for (std::size_t i = 0; i < settings.RecentFiles.size(); ++i)
        settings.RecentFiles[i] = commands_->RecentFile(static_cast<int>(i));
    settings.Safety = fileSafety_;
    settings.View = EditorView();
    settings.Indent = IndentPreferences();
    settings.Save = SavePreferences();
    settings.Search.WrapAround = SearchState().LastWrapAround;
    settings.Search.RegularExpression = SearchState().LastRegularExpression;
    settings.FindInFiles = findInFiles_->Settings();
    settings.LanguageChoices = commands_->LanguageChoices().Items();
    // Whatever RememberSession took last, or the session as it was read if that never ran.
    settings.Session = session_;
    std::string error;
    // The destructor calls this, so a failure is reported on standard error and the shutdown goes
    // on.
    if (!vor::WriteSettings(settingsFile_, settings, error))
        std::fprintf(stderr, "vormelin: settings not saved: %s\n", error.c_str());
}

void TMainFormEditor::StartFileSafety()
{
    // Watching does not depend on crash recovery and is started before the early return.
    WatchFiles(fileSafety_.WatchFiles);
    if (!fileSafety_.CrashRecovery)
        return;
    std::string refusal;
    const std::string folder = DefaultRecoveryFolder();
    if (folder.empty()) {
        refusal = apptext::NoRecoveryWithoutHome;
    } else {
        try {
            // The constructor may throw. The reason is then kept in refusal, recoveryStore_ stays
            // empty and the program runs on without recovery.
            recoveryStore_ = std::make_unique<TRecoveryStore>(folder, fileSafety_.RecoveryInterval, RecoveryClock());
        } catch (const Exception& e) {
            refusal = Format(apptext::NoRecovery, e.what());
        }
    }
    RecoveryStore = recoveryStore_.get();
    // Once the window and the command line's files are there.
    QTimer::singleShot(0, this, [this, refusal] {
        // The lambda holds its own copy of refusal, because the local one is gone when the event
        // loop gets here.
        if (!refusal.empty()) {
            // Unsaved work is not being kept: the user has to know, whoever caused it.
            std::fprintf(stderr, "vormelin: %s\n", refusal.c_str());
            dialogs_.ShowError(refusal);
        } else if (RecoveryStore) {
            OfferRecovery(dialogs_, *RecoveryStore, [this] { return CreateDocument({}); });
        }
    });
}

void TMainFormEditor::WatchFiles(bool watch)
{
    if (watch && !DiskWatcher) {
        // The result of new is not stored: the next line relies on the constructor having set the
        // global DiskWatcher.
        new TDiskWatcher(this);
        DiskWatcher->Refresh();
        // Changes made while nobody watched show now.
        DiskWatcher->CheckNow();
    } else if (!watch) {
        // Deleting null does nothing, so switching off what is already off is harmless as long as
        // the watcher's destructor clears DiskWatcher.
        delete DiskWatcher;
    }
}

TPreferences TMainFormEditor::Preferences() const
{
    // The values are matched by position, so they have to follow the order of the members in
    // TPreferences.
    return TPreferences{EditorView(),   LineNumbersShown(), IndentPreferences(), SavePreferences(),
                        fileSafety_, session_.Reopen};
}

void TMainFormEditor::ApplyPreferences(const TPreferences& preferences)
{
    SetEditorView(preferences.View);
    ShowLineNumbers(preferences.ShowLineNumbers);
    SetIndentPreferences(preferences.Indent);
    SetSavePreferences(preferences.Save);
    // Of these choices only watching takes effect at once, on the next line; the recovery store is
    // built in StartFileSafety alone.
    fileSafety_ = preferences.Safety;
    WatchFiles(fileSafety_.WatchFiles);
    session_.Reopen = preferences.ReopenSession;
}

void TMainFormEditor::actSettingsPreferencesExecute()
{
    // The choices come back through the callback, which is why the result of ExecModal is not
    // looked at.
    TPreferencesDialog dialog(Preferences(), [this](const TPreferences& chosen) { ApplyPreferences(chosen); }, this);
    dialogs_.ExecModal(dialog);
}

void TMainFormEditor::mFileClick()
{
    // Worked out as the menu opens, since the list and the active document may have changed since
    // the last time.
    mRecentFiles_->menuAction()->setEnabled(commands_->RecentFileCount() > 0);
    // Only a document read from a file has anything to read again.
    mReopen_->menuAction()->setEnabled(ActiveFileTarget && ActiveFileTarget->ReopenEnabled());
}

void TMainFormEditor::mReopenClick()
{
    const std::string current = ActiveDocument ? ActiveDocument->GetEncodingName() : std::string();
    for (const auto& [name, encoding] : {std::pair{"actFileReopenUtf8", TTextEncoding::Utf8},
                                         std::pair{"actFileReopenWindows1252", TTextEncoding::Windows1252}}) {
        QAction* item = Action(name);
        // Only a checkable action shows a check mark. Clicking such an item also toggles it, so
        // the mark is set anew at each opening.
        item->setCheckable(true);
        item->setChecked(current == EncodingName(encoding));
    }
}

void TMainFormEditor::mRecentFilesClick()
{
    for (std::size_t i = 0; i < miFileMRU_.size(); ++i) {
        QString caption = FileNameToQString(commands_->RecentFile(static_cast<int>(i)));
        // A single & would be taken as a mnemonic and vanish: R&D.txt is set as R&&D.txt and shows
        // as R&D.txt.
        miFileMRU_[i]->setText(caption.replace('&', QStringLiteral("&&")));
        miFileMRU_[i]->setVisible(!caption.isEmpty());
    }
}

void TMainFormEditor::OnOpenMRUFile(int index)
{
    // A copy, because OpenDocumentFile takes the name off the recent list while it still needs it.
    const std::string name = commands_->RecentFile(index);
    // An empty name would start a new document instead of doing nothing.
    if (!name.empty())
        OpenDocumentFile(name);
}

void TMainFormEditor::actFileOpenExecute()
{
    commands_->SelectOpenFilter(ActiveDocument ? ActiveDocument->GetLanguageName() : std::string());
    // A reference to the request held by the commands module; the name the user chose is read back
    // from it.
    TFileDialogRequest& request = commands_->dlgFileOpen();
    if (dialogs_.OpenFile(request))
        OpenDocumentFile(request.FileName);
}

void TMainFormEditor::actFileCloseAllExecute()
{
    if (DocumentFactory)
        DocumentFactory->CloseAllDocuments();
}

// A fixed-pitch font for every editor; its size replaces the zoom.
void TMainFormEditor::actViewFontExecute()
{
    TViewSettings view = EditorView();
    const TFont current = EditorFont(view);
    QFontDialog dialog(QFont(QString::fromStdString(current.Name), current.Size()), this);
    dialog.setOption(QFontDialog::MonospacedFonts);
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (dialogs_.ExecModal(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.currentFont();
    view.FontName = chosen.family().toStdString();
    // pointSize is -1 for a font measured in pixels; the current size is then kept.
    view.FontSize = chosen.pointSize() > 0 ? chosen.pointSize() : current.Size();
    view.Zoom = 0;
    SetEditorView(view);
}

void TMainFormEditor::actUpdateStatusBarPanelsUpdate(QAction& action)
{
    SetActionEnabled(action, true);
    if (!ActiveDocument) {
        // Panel 3 is not managed here and keeps its text.
        for (const int i : {0, 1, 2, 4})
            SetPanelText(i, {});
        languageButton_->setVisible(false);
        lineBreakButton_->setVisible(false);
        return;
    }
    const TPoint caret = ActiveDocument->GetCaretPosition();
    // The line goes before the column: X 5 and Y 12 are passed as 12, 5. A coordinate of 0 or less
    // leaves the panel blank.
    SetPanelText(0, caret.X > 0 && caret.Y > 0 ? QString::fromStdString(Format(apptext::CaretPanel, caret.Y, caret.X))
                                               : QString());
    SetPanelText(1, ActiveDocument->GetModified() ? QString::fromLatin1(apptext::Modified) : QString());
    SetPanelText(2, QString::fromStdString(ActiveDocument->GetModeText()));
    SetPanelText(4, QString::fromStdString(ActiveDocument->GetEncodingName()));
    const QString language = LanguageCaption(ActiveDocument->GetLanguageName());
    // This runs whenever the event queue empties. Setting an unchanged text could post new events
    // and so bring on another round without end.
    if (languageButton_->text() != language)
        languageButton_->setText(language);
    languageButton_->setVisible(true);
    // Without a style the button keeps its old caption, but it is hidden below.
    if (const std::optional<TLineBreakStyle> style = ActiveDocument->GetLineBreakStyle()) {
        const QString caption = QString::fromLatin1(LineBreakName(*style));
        if (lineBreakButton_->text() != caption)
            lineBreakButton_->setText(caption);
    }
    lineBreakButton_->setVisible(ActiveDocument->GetLineBreakStyle().has_value());
}

void TMainFormEditor::SetPanelText(int index, const QString& text)
{
    QLabel* panel = Panel(index);
    // Compared first for the same reason as the buttons' captions: an idle round that changes
    // nothing must cause no new events.
    if (panel->text() != text)
        panel->setText(text);
}

}  // namespace vor
