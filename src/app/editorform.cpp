/*
 * Hosts one editor control in a widget and keeps the attached document's cached state in step with
 * it. The control and its menu are built before any document is attached, so the event handlers
 * return early while there is none. Change and status events then fill the flags from which the
 * document answers its enabled queries, and focus events decide whether it is the active one. A
 * save goes through the name question if needed, then the write, and only a finished write updates
 * the record of the file on disk. Closing asks first, then marks the form closed and defers its
 * deletion; the destructor cuts the document's pointer back to the form.
 */
#include "app/editorform.h"

#include <cassert>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

#include <QApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "app/desktoprecent.h"
#include "app/appdialogs.h"
#include "app/apptexts.h"
#include "app/commandsmodule.h"
#include "app/editordocument.h"
#include "app/editorlook.h"
#include "app/editortabsheet.h"
#include "app/filenames.h"
#include "app/menuitems.h"
#include "app/progresswindow.h"
#include "app/qtstrings.h"
#include "app/savepreferences.h"
#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "keys/commands.h"
#include "keys/keycodes.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

// The desktop theme's "save" icon where there is one, else a dot in the selection colour.
QIcon ModifiedMarkIcon(const QPalette& palette)
{
    QIcon themed = QIcon::fromTheme(QStringLiteral("document-save"));
    if (!themed.isNull())
        return themed;
    QPixmap dot(16, 16);
    // A new pixmap's pixels are undefined; without this fill the corners round the dot would show
    // whatever was in memory.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Highlight));
    // The circle spans 3 to 13 in both directions, which leaves a margin of 3 pixels on each side
    // of the 16.
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    return QIcon(dot);
}

}  // namespace

namespace {

// The default keystrokes less Shift+BkSp, Shift+Enter and Ctrl+F1.
void SetEditorKeystrokes(TVorEditKeyStrokes& keystrokes)
{
    TVorEditKeyStrokes defaults;
    defaults.RestoreDefaults();
    const auto dropped = [](const TVorEditKeyStroke& k) {
        // A stroke with a second key is kept whatever its first key is.
        if (k.Key2() != 0)
            return false;
        // The shift state must match exactly, so Ctrl+Shift+BkSp, for one, is not dropped by the
        // Shift+BkSp test.
        return (k.Key() == VK_BACK && k.Shift() == ssShift) || (k.Key() == VK_RETURN && k.Shift() == ssShift) ||
               (k.Key() == VK_F1 && k.Shift() == ssCtrl);
    };
    keystrokes.Clear();
    for (std::int32_t i = 0; i < defaults.Count(); ++i)
        if (!dropped(defaults.Items(i)))
            keystrokes.AddKeystroke().Assign(defaults.Items(i));
}

}  // namespace

// The editor comes first because the popup menu attaches itself to the editor's widget. The
// document arrives later through SetDocument.
TEditorForm::TEditorForm(IAppDialogs& dialogs, THostKind hostKind, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), hostKind_(hostKind)
{
    setWindowTitle(QString::fromLatin1(apptext::Editor));
    CreateEditor();
    CreatePopupMenu();
}

// Dereferences the widget unchecked, so it may be called only once CreateEditor has made it.
TVorEdit& TEditorForm::VorEditor() const noexcept { return VorEditorWidget_->Editor(); }

TEditorForm::~TEditorForm()
{
    // The editor outlives this part of the form and may still run commands while it goes.
    if (VorEditorWidget_ != nullptr)
        VorEditor().OnProcessCommand = nullptr;
    if (!document_)
        return;
    // Others may still hold the document. With this pointer null its methods do nothing or return
    // empty values instead of reaching a dead form.
    document_->form_ = nullptr;
    // Its file's bytes are no one's concern any more.
    document_->diskChecksum_.Set(std::nullopt);
    // The form's own reference is still held here, so the raw pointer stays valid throughout the
    // call.
    if (DocumentFactory)
        DocumentFactory->ForgetDocument(document_.get());
}

void TEditorForm::CreateEditor()
{
    VorEditorWidget_ = new TVorEditWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(VorEditorWidget_);
    // Focus given to the form lands on the editor, which is where the event filter below watches
    // for it.
    setFocusProxy(VorEditorWidget_);
    VorEditorWidget_->installEventFilter(this);
    TVorEdit& editor = VorEditor();
    // The column limit follows the longest line, whatever its length, as the text is loaded and
    // edited, so every character can be reached and the scroll range is the text's own width.
    editor.SetMaxLeftCharCeiling(std::numeric_limits<std::int32_t>::max() - 2);
    editor.SetOptions(editor.Options().Include(TVorEditorOption::eoAutoSizeMaxLeftChar));
    // The limit starts at its smallest and grows with the text through the option set above.
    editor.SetMaxLeftChar(1);
    SetEditorKeystrokes(editor.Keystrokes());
    // A huge file shows at once: its range states are worked out as far as it is looked at.
    editor.SetLazyRanges(true);
    ApplyEditorLook(editor);
    VorEditorWidget_->OnZoomWheel = ZoomEditors;
    // The platform's line break: new documents and files without any are saved with LF.
    editor.Lines().SetPlatformLineBreak(TLineBreakStyle::lbsLf);
    // The locale's encoding, UTF-8, for a new document; a loaded file brings its own.
    editor.SetEncoding(TTextEncoding::Utf8);
    FollowSourceEdits();
    editor.OnChange = [this](TObject*) { VorEditorChange(); };
    editor.OnStatusChange = [this](TObject*, TVorStatusChanges changes) { VorEditorStatusChange(changes); };
    // The command is passed on by reference, so a cancelled wait can change it before the editor
    // runs it.
    editor.OnProcessCommand = [this](TObject*, TVorEditorCommand& command, char&, const TCommandData&) {
        if (command == ecEditorBottom || command == ecSelEditorBottom || command == ecSelectAll)
            WaitBeforeCommand(command);
    };
    editor.OnReplaceText = [this](TObject*, const std::string& search, const std::string& replace,
                                  std::int32_t line, std::int32_t column, TVorReplaceAction& action) {
        VorEditorReplaceText(search, replace, line, column, action);
    };
}

void TEditorForm::CreatePopupMenu()
{
    pmnuEditor_ = new QMenu(this);
    VorEditorWidget_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VorEditorWidget_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { pmnuEditor_->popup(VorEditorWidget_->viewport()->mapToGlobal(position)); });
    // Without a commands module there are no actions to show; the menu exists but stays empty.
    if (!CommandsModule)
        return;
    AddActionItems(*pmnuEditor_,
                   {"actEditUndo", "actEditRedo", "", "actEditCut", "actEditCopy", "actEditPaste", "actEditDelete", "",
                    "actEditSelectAll"},
                   [](std::string_view name) { return CommandsModule->Action(name); });
}

void TEditorForm::SetActiveDocument(bool active)
{
    if (!document_)
        return;
    if (active) {
        // One document serves as all four targets, each seen through its own interface, and each
        // reference shares in owning it.
        ActiveDocument = document_;
        ActiveEditTarget = document_;
        ActiveFileTarget = document_;
        ActiveSearchTarget = document_;
        return;
    }
    // Only references that still name this document are cleared. If another form has already made
    // its document active, a late deactivation here must not wipe that out.
    const auto clearIfOurs = [this](auto& reference) {
        // The cast brings each interface pointer back to the document's own type, so that the
        // comparison is between like pointers.
        if (reference && dynamic_cast<TEditor*>(reference.get()) == document_.get())
            reference.reset();
    };
    clearIfOurs(ActiveDocument);
    clearIfOurs(ActiveEditTarget);
    clearIfOurs(ActiveFileTarget);
    clearIfOurs(ActiveSearchTarget);
}

bool TEditorForm::CloseQuery() { return destroying_ || PromptToSave(); }

void TEditorForm::FormClose()
{
    // Deletion comes later, so the flag marks the time between: a second CloseDocument sees it and
    // returns before asking again or releasing the untitled number twice.
    closed_ = true;
    if (hostKind_ == THostKind::hkTabPage) {
        if (auto* sheet = dynamic_cast<TEditorTabSheet*>(parentWidget()))
            sheet->PostFree();
        return;
    }
    // Deletion waits for the event loop, so the callers still running on this form can return
    // first.
    deleteLater();
}

QTabWidget* TEditorForm::PageControl(TEditorTabSheet*& sheet) const
{
    // The caller's sheet is set even when no page control is found; with a null sheet the loop
    // does not run and the result is null.
    sheet = dynamic_cast<TEditorTabSheet*>(parentWidget());
    // The page sits in the page control's stack of pages.
    for (QWidget* w = sheet ? sheet->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w))
            return pages;
    return nullptr;
}

void TEditorForm::ShowDocumentPage()
{
    if (hostKind_ == THostKind::hkChildWindow) {
        raise();
        activateWindow();
        return;
    }
    TEditorTabSheet* sheet = nullptr;
    if (QTabWidget* pages = PageControl(sheet))
        pages->setCurrentWidget(sheet);
}

// True means the close may go on: nothing was modified, the user gave up the changes, or the save
// succeeded.
bool TEditorForm::PromptToSave()
{
    if (!VorEditor().Modified())
        return true;
    ShowDocumentPage();
    dialogs_.MessageBeep(TBeepKind::bkQuestion);
    const std::string title = ExtractFileName(document_->GetDisplayTitle());
    const TModalResult answer =
        dialogs_.MessageBox(Format(apptext::SavePrompt, title.c_str()), apptext::ApplicationTitle,
                            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    switch (answer) {
    case TModalResult::mrYes:
        // A save that fails or is cancelled returns false, which keeps the document open with its
        // changes.
        return SaveDocument();
    case TModalResult::mrNo:
        return true;
    default:
        return false;
    }
}

bool TEditorForm::SaveDocument() { return document_->FileName().empty() ? SaveDocumentAs() : WriteDocumentFile(); }

bool TEditorForm::WriteDocumentFile()
{
    if (!WaitForWholeFile())
        return false;
    if (!ConfirmOverwriteOnDisk())
        return false;
    // Runs after both checks above, so a save refused by either never gets as far as preparing the
    // text.
    PrepareTextForSave(VorEditor(), document_->FileName());
    TVorEditStringList& lines = VorEditor().Lines();
    TProgressWindow progress(this, QStringLiteral("Saving..."));
    lines.OnSaveProgress = [&](std::uint64_t done, std::uint64_t total) {
        return progress.Report(static_cast<std::int64_t>(done), static_cast<std::int64_t>(total));
    };
    // The callback refers to the local progress window. The guard is declared after the window and
    // so runs before it is destroyed, on every way out.
    const auto forgetProgress = qScopeGuard([&] { lines.OnSaveProgress = nullptr; });
    try {
        lines.SaveToFileAsSource(document_->FileName());
    } catch (const ESaveCancelled&) {
        // The user asked for this, so no error is shown; the document keeps its modified state.
        return false;
    } catch (const std::exception& e) {
        dialogs_.ShowError(e.what());
        return false;
    }
    // Read after the write, so that later disk checks compare against the file this save produced
    // and do not take it for an outside change.
    RememberDiskFile(ReadFileIdentity(document_->FileName()));
    RememberDiskText();
    TextIsTheFile();
    VorEditor().MarkSaved();
    NoteRecentlyUsed(document_->FileName());
    return true;
}

bool TEditorForm::SaveDocumentAs()
{
    assert(CommandsModule);
    std::string name = document_->FileName();
    if (!CommandsModule->AskSaveFileName(name, VorEditor().Highlighter()))
        return false;
    if (!AgreeToReplace(name))
        return false;
    // Under the same name the remembered disk state is kept, so the write can still notice a
    // change made by others. Under a new name that state belongs to the old file and is dropped.
    if (name != document_->fileName_) {
        document_->fileName_ = name;
        ForgetDiskFile();
        if (document_->untitledNumber_ != -1) {
            CommandsModule->ReleaseUntitledNumber(document_->untitledNumber_);
            // -1 means no number is held, so a later close does not release it a second time.
            document_->untitledNumber_ = -1;
        }
    }
    RefreshCaption();
    RefreshHighlighter();
    return WriteDocumentFile();
}

bool TEditorForm::AgreeToReplace(const std::string& name)
{
    std::error_code ec;
    if (!std::filesystem::exists(name, ec))
        return true;
    const std::string& current = document_->FileName();
    // Saving over the document's own file needs no question, even when spelled differently:
    // /a/b.txt and /a/./b.txt are equivalent.
    if (!current.empty() && (current == name || std::filesystem::equivalent(current, name, ec)))
        return true;
    return dialogs_.MessageBox(Format(apptext::OverwritePrompt, ExtractFileName(name).c_str()), apptext::ApplicationTitle,
                               TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                               TMsgDlgBtn::mbNo) == TModalResult::mrYes;
}

// A modified document's tab carries a mark beside its caption, which stays the file's name.
void TEditorForm::ShowModifiedMark()
{
    TEditorTabSheet* sheet = nullptr;
    QTabWidget* pages = PageControl(sheet);
    if (!pages)
        return;
    const int index = pages->indexOf(sheet);
    const bool modified = VorEditor().Modified();
    // The tab's icon itself records what is shown. Modified with an icon present gives true ==
    // true and returns; modified without one gives true == false and sets the mark.
    if (modified == !pages->tabIcon(index).isNull())
        return;
    pages->setTabIcon(index, modified ? ModifiedMarkIcon(pages->palette()) : QIcon());
}

void TEditorForm::RefreshCaption()
{
    switch (hostKind_) {
    case THostKind::hkTabPage: {
        TEditorTabSheet* sheet = nullptr;
        if (QTabWidget* pages = PageControl(sheet)) {
            // A file named R&D.txt is passed to the tab as R&&D.txt.
            QString title = FileNameToQString(document_->GetDisplayTitle());
            // A tab shows '&' as a mnemonic unless doubled.
            pages->setTabText(pages->indexOf(sheet), title.replace('&', QStringLiteral("&&")));
        }
        ShowModifiedMark();
        break;
    }
    case THostKind::hkChildWindow:
        setWindowTitle(FileNameToQString(document_->GetDisplayTitle() + " - " + apptext::Editor));
        break;
    case THostKind::hkEmbedded:
        break;
    }
    // A screen reader names the editor after its document.
    VorEditorWidget_->setAccessibleName(FileNameToQString(document_->GetDisplayTitle()));
}

void TEditorForm::VorEditorChange()
{
    if (!document_)
        return;
    const TVorEditStringList& lines = VorEditor().Lines();
    bool empty = true;
    // Scans from the end and stops at the first line with text. No lines, or only lines of length
    // zero, count as empty, which turns off Find and Replace; a single space does not.
    for (std::int32_t i = lines.Count() - 1; i >= 0 && empty; --i)
        empty = lines.LineView(i).empty();
    document_->isEmpty_ = empty;
    KeepForRecovery();
}

void TEditorForm::VorEditorStatusChange(TVorStatusChanges changes)
{
    if (!document_)
        return;
    const TVorEdit& editor = VorEditor();
    const bool all = changes.Contains(TVorStatusChange::scAll);
    // Read-only changes count too: Cut and Replace must follow the read-only switch at once.
    if (all || changes.Contains(TVorStatusChange::scSelection) || changes.Contains(TVorStatusChange::scReadOnly)) {
        document_->selectionAvailable_ = editor.HasSelection();
        document_->isReadOnly_ = editor.ReadOnly();
    }
    if (all || changes.Contains(TVorStatusChange::scSelection) || changes.Contains(TVorStatusChange::scCaretX) ||
        changes.Contains(TVorStatusChange::scCaretY))
        ScheduleWordMarks();
    if (all || changes.Contains(TVorStatusChange::scModified)) {
        document_->isModified_ = editor.Modified();
        ShowModifiedMark();
        // Text that no longer differs from its saved state needs no recovery copy.
        if (!editor.Modified())
            NothingToRecover();
    }
}

bool TEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EndSearchMarks();
    } else if (event->type() == QEvent::FocusIn) {
        SetActiveDocument(true);
    } else if (event->type() == QEvent::FocusOut) {
        // A menu, the menu bar (Alt pressed) or another window taking the focus for a while leaves
        // the document active: the menus act on it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* next = QApplication::focusWidget();
        const bool menu = qobject_cast<const QMenuBar*>(next) != nullptr || qobject_cast<const QMenu*>(next) != nullptr;
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::MenuBarFocusReason && !menu)
            SetActiveDocument(false);
    }
    // The events are only observed: the base filter returns false, so Escape and the focus changes
    // still reach the editor.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vor
