// The form's side of the file on disk: noticing outside changes, the bar that reports them, and
// the question before saving over a file that changed since it was read.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

#include <QShortcut>
#include <QVBoxLayout>

#include "app/appdialogs.h"
#include "app/choicebox.h"
#include "app/diskchangebar.h"
#include "app/disktexts.h"
#include "app/documentintfs.h"
#include "app/diskwatcher.h"
#include "qt/voreditwidget.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/indentstyle.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"
#include "base/tempfile.h"
#include "editor/customvoredit.h"

namespace vor {

void TEditorForm::RememberDiskFile(const TFileIdentity& identity)
{
    document_->diskIdentity_ = identity;
    if (diskBar_)
        diskBar_->hide();
    if (DiskWatcher)
        DiskWatcher->Refresh();
}

void TEditorForm::RememberDiskText()
{
    // Of the state just remembered: bytes read after a later change must not stand for it.
    const TFileIdentity identity = document_->diskIdentity_.value_or(ReadFileIdentity(document_->FileName()));
    document_->diskChecksum_.Start(document_->FileName(), identity);
}

bool TEditorForm::WaitForDiskChecksum()
{
    if (document_->diskChecksum_.Wait(this))
        return true;
    // No checksum to name the source by: the recovery keeps the whole text.
    if (sourceChecksumPending_) {
        sourceChecksumPending_ = false;
        sourceEdits_.Forget();
    }
    return false;
}

void TEditorForm::DiskChecksumKnown()
{
    if (!sourceChecksumPending_)
        return;
    sourceChecksumPending_ = false;
    const std::optional<std::uint64_t> checksum = document_->diskChecksum_.Value();
    if (checksum && sourceEdits_.Known() && sourceEdits_.SourceIdentity() == document_->diskChecksum_.Identity())
        sourceEdits_.SetSourceChecksum(*checksum);
    else
        sourceEdits_.Forget();
}

void TEditorForm::MentionKeptCopies()
{
    const std::vector<std::string> copies =
        KeptNewTextCopies(ExtractFileDir(document_->FileName()), ExtractFileName(document_->FileName()));
    if (copies.empty())
        return;
    std::string message = Format(apptext::KeptCopyNotice, copies.front().c_str());
    if (copies.size() > 1)
        message += Format(apptext::MoreKeptCopies, static_cast<int>(copies.size() - 1));
    ShowBar(message, {{apptext::OpenCopy, [this, copies] { OpenKeptCopies(copies); }},
                      {apptext::DeleteCopy,
                       [this, copies] {
                           for (const std::string& copy : copies)
                               if (::unlink(copy.c_str()) != 0 && errno != ENOENT)
                                   dialogs_.ShowError(FileErrorText("delete", copy, errno));
                           diskBar_->hide();
                       }},
                      {apptext::Hide, [this] { diskBar_->hide(); }}});
}

void TEditorForm::OpenKeptCopies(const std::vector<std::string>& copies)
{
    diskBar_->hide();
    TEditorTabSheet* sheet = nullptr;
    QTabWidget* pages = PageControl(sheet);
    for (const std::string& copy : copies) {
        const std::shared_ptr<IEditorDocument> page = DocumentFactory && pages ? DocumentFactory->CreateTabPage(pages) : nullptr;
        if (!page)
            return;
        try {
            page->LoadFile(copy);
        } catch (const std::exception& e) {
            page->CloseDocument();
            dialogs_.ShowError(e.what());
        }
    }
}

void TEditorForm::ForgetDiskFile()
{
    document_->diskIdentity_.reset();
    document_->diskChecksum_.Set(std::nullopt);
    if (diskBar_)
        diskBar_->hide();
}

bool TEditorForm::DiskTextUnchanged(const TFileIdentity& disk)
{
    // Within one tick of the file system's clock a rewrite keeping the size leaves the identity
    // as it was, and a change of permissions or links changes it with the text as it was: only
    // the bytes tell. Waiting cancelled: not known to be unchanged.
    if (disk.Size != document_->diskIdentity_->Size || !WaitForDiskChecksum())
        return false;
    TDiskChecksum now;
    now.Start(document_->FileName(), disk);
    return now.Wait(this) && now.SameBytes(document_->diskChecksum_);
}

bool TEditorForm::DiskBarShown() const { return diskBar_ && !diskBar_->isHidden(); }

bool TEditorForm::ConfirmOverwriteOnDisk()
{
    const std::optional<TFileIdentity>& known = document_->diskIdentity_;
    if (!known)
        return true;
    const TFileIdentity disk = ReadFileIdentity(document_->FileName());
    // A file that went away is simply written again; one that changed is the user's to judge.
    if (!disk.Exists || DiskTextUnchanged(disk))
        return true;
    const std::string name = ExtractFileName(document_->FileName());
    return AskChoice(dialogs_, Format(apptext::OverwritePrompt, name.c_str()), {apptext::Overwrite, apptext::Cancel}) == 0;
}

void TEditorForm::CheckDiskFile()
{
    if (searchRunning_) {
        diskCheckWaiting_ = true;
        return;
    }
    const std::optional<TFileIdentity>& known = document_->diskIdentity_;
    if (!known || closed_)
        return;
    // A file cut short loses the lines read where they lay past its new end: they show empty,
    // not as zeros, from now on.
    if (!VorEditor().Lines().CheckSource())
        VorEditor().Invalidate();
    const TFileIdentity disk = ReadFileIdentity(document_->FileName());
    if (disk == *known || (disk.Exists && DiskTextUnchanged(disk))) {
        // New permissions or links, or the same bytes written again: still the text read.
        document_->diskIdentity_ = disk;
        if (DiskBarShown() && barSaysDisk_)
            diskBar_->hide();
        return;
    }
    if (DiskBarShown() && barSaysDisk_ && disk == barIdentity_)
        return;
    if (disk.Exists && !VorEditor().Modified()) {
        ReloadFromDisk();
        return;
    }
    ShowDiskBar(disk);
}

void TEditorForm::ShowBar(const std::string& message, std::vector<TDiskChangeBar::TChoice> choices)
{
    if (!diskBar_) {
        diskBar_ = new TDiskChangeBar(this, VorEditorWidget_);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, diskBar_);
        auto* toBar = new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { diskBar_->ToggleFocus(); });
        toBar->setContext(Qt::WidgetWithChildrenShortcut);
    }
    diskBar_->Present(message, std::move(choices));
    barSaysDisk_ = false;
}

void TEditorForm::ShowDiskBar(const TFileIdentity& disk)
{
    if (!disk.Exists)
        ShowBar(apptext::DeletedOnDisk, {{apptext::SaveAgain, [this] { WriteDocumentFile(); }},
                                         {apptext::Close, [this] { document_->CloseDocument(); }}});
    else
        ShowBar(VorEditor().Lines().SourceDamaged()
                    ? Format(apptext::CutShortOnDisk, VorEditor().Lines().LostLineCount())
                    : std::string(apptext::ChangedOnDisk),
                {{apptext::Reload, [this] { ConfirmReloadFromDisk(); }}, {apptext::KeepMine, [this] { KeepMineOverDisk(); }}});
    barIdentity_ = disk;
    barSaysDisk_ = true;
}

void TEditorForm::ConfirmReloadFromDisk()
{
    if (VorEditor().Modified()) {
        const std::string name = ExtractFileName(document_->GetDisplayTitle());
        if (AskChoice(dialogs_, Format(apptext::ReloadPrompt, name.c_str()), {apptext::Reload, apptext::Cancel}) != 0)
            return;
    }
    ReloadFromDisk();
}

void TEditorForm::KeepMineOverDisk()
{
    // The user has seen the file's new state and chose their text: saving it needs no question.
    document_->diskIdentity_ = barIdentity_;
    RememberDiskText();
    diskBar_->hide();
    // Lines whose bytes went with a cut are no text of anyone's: they go, and with them the undo
    // steps, which counted them.
    TVorEdit& editor = VorEditor();
    if (editor.Lines().SourceDamaged() && editor.Lines().DropLostLines() > 0) {
        editor.ClearUndo();
        editor.SetModified(true);
        editor.Invalidate();
    }
}

void TEditorForm::ReloadFromDisk()
{
    const TFileIdentity identity = ReadFileIdentity(document_->FileName());
    bool asTheFile = false;
    try {
        asTheFile = ReplaceTextFromDisk();
    } catch (const std::exception& e) {
        // The bar stays, so that the user may try again or keep the text as it is.
        ShowDiskBar(identity);
        dialogs_.ShowError(e.what());
        return;
    }
    RememberDiskFile(identity);
    RememberDiskText();
    if (asTheFile)
        TextIsTheFile();
    VorEditor().MarkSaved();
}

bool TEditorForm::ReplaceTextFromDisk()
{
    TVorEdit& editor = VorEditor();
    TVorEditStringList disk;
    if (const auto platform = editor.Lines().PlatformLineBreak())
        disk.SetPlatformLineBreak(*platform);
    disk.LoadFromFile(document_->FileName());
    std::string text;
    for (std::int32_t i = 0; i < disk.Count(); ++i) {
        if (i > 0)
            text += '\n';
        text.append(disk.LineView(i));
    }
    const TVorEditStringList& lines = editor.Lines();
    bool same = lines.Count() == disk.Count();
    for (std::int32_t i = 0; same && i < lines.Count(); ++i)
        same = lines.LineView(i) == disk.LineView(i);
    editor.Lines().SetLineBreakStyle(disk.LineBreakStyle());
    if (same)
        return true;
    // The document keeps its encoding (one the user chose stays chosen), and caret and top line
    // stay where the lines still exist.
    const TPoint caret = editor.CaretXY();
    const std::int32_t topLine = editor.TopLine();
    const TVorSelectionMode mode = editor.SelectionMode();
    editor.SetSelectionMode(TVorSelectionMode::smNormal);
    const std::int32_t last = std::max(lines.Count(), 1);
    const TPoint end{lines.Count() == 0 ? 1 : static_cast<std::int32_t>(lines.LineView(last - 1).size()) + 1, last};
    editor.SetCaretAndSelection(end, TPoint{1, 1}, end);
    // A step of its own: undo takes back the reload alone, never the typing before it.
    editor.UndoList().AddGroupBreak();
    editor.ReplaceSelectionRecorded(text);
    editor.UndoList().AddGroupBreak();
    // An empty file has no line, not one empty line: saving it again writes no line break. (Undo
    // brings the old text back; redo leaves the one empty line.)
    if (disk.Count() == 0 && editor.Lines().Count() == 1)
        editor.Lines().Delete(0);
    editor.SetSelectionMode(mode);
    AdoptIndentStyle(editor, document_->FileName());
    const std::int32_t lastLine = std::max(editor.Lines().Count(), 1);
    editor.SetTopLine(std::min(topLine, lastLine));
    editor.SetCaretXY(TPoint{caret.X, std::min(caret.Y, lastLine)});
    // Trimming may have left the text other than the file's.
    if (lines.Count() != disk.Count())
        return false;
    for (std::int32_t i = 0; i < lines.Count(); ++i)
        if (lines.LineView(i) != disk.LineView(i))
            return false;
    return true;
}

void TEditorForm::ReopenWithEncoding(TTextEncoding encoding)
{
    if (document_->FileName().empty())
        return;
    if (VorEditor().Modified()) {
        const std::string name = ExtractFileName(document_->GetDisplayTitle());
        if (AskChoice(dialogs_, Format(apptext::ReopenPrompt, name.c_str(), EncodingName(encoding)),
                      {apptext::Reopen, apptext::Cancel}) != 0)
            return;
    }
    try {
        ReadDiskFile(encoding, ReadFileIdentity(document_->FileName()));
    } catch (const std::exception& e) {
        dialogs_.ShowError(e.what());
    }
}

void TEditorForm::ReadDiskFile(TTextEncoding encoding, const TFileIdentity& identity)
{
    TVorEdit& editor = VorEditor();
    const TPoint caret = editor.CaretXY();
    const std::int32_t topLine = editor.TopLine();
    editor.Lines().StartLoadingFile(document_->FileName());
    encodingFromBytes_ = false;  // the encoding is the one asked for
    // The caret goes back to its line, which may lie further on; a cancelled wait leaves the
    // rest to come in as it is found.
    (void)WaitForWholeFile();
    editor.SetEncoding(encoding);
    AdoptIndentStyle(editor, document_->FileName());
    editor.SetModified(false);
    const std::int32_t lastLine = std::max(editor.Lines().Count(), 1);
    editor.SetTopLine(std::min(topLine, lastLine));
    editor.SetCaretXY(TPoint{caret.X, std::min(caret.Y, lastLine)});
    RememberDiskFile(identity);
    if (editor.Lines().Indexing()) {
        FollowLineIndex(false);  // which takes the checksum and counts the lines once whole
        return;
    }
    RememberDiskText();
    TextIsTheFile();
}

}  // namespace vor
