#include "app/editordocument.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <system_error>

#include "app/apptexts.h"
#include "app/commandsmodule.h"
#include "app/editorconfigrules.h"
#include "app/desktoprecent.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/indentstyle.h"
#include "app/searchstate.h"
#include "app/togglecomment.h"
#include "base/encodedtext.h"
#include "base/utf8.h"
#include "editor/customvoredit.h"
#include "qt/voreditwidget.h"

namespace vor {

TEditor::TEditor(TEditorForm* form)
    : form_(form), diskChecksum_([this] {
          if (form_)
              form_->DiskChecksumKnown();
      })
{
    assert(form);
}

void TEditor::BringToFront()
{
    if (form_)
        form_->ShowDocumentPage();
}

bool TEditor::QuerySaveChanges() { return !form_ || form_->PromptToSave(); }

void TEditor::CloseDocument()
{
    // Keep ourselves alive: the form may drop the last reference while it goes.
    const std::shared_ptr<TEditor> self = shared_from_this();
    // A form on its way out already gave up its number, which a new document may hold by now.
    if (form_ && form_->Closed())
        return;
    // Only a close that goes ahead gives up the number and the file: a document that stays open
    // must not share its title with a new one, nor stand in the recent-files list.
    if (form_ && !form_->CloseQuery())
        return;
    if (CommandsModule) {
        // A name never saved is no file to open again.
        std::error_code ec;
        if (!fileName_.empty() && std::filesystem::exists(fileName_, ec))
            CommandsModule->AddRecentFile(fileName_);
        if (untitledNumber_ != -1)
            CommandsModule->ReleaseUntitledNumber(untitledNumber_);
    }
    if (form_)
        form_->FormClose();
}

namespace {

// The caret's column as a user counts it in a UTF-8 line: characters, not bytes. Counting the bytes
// that start a sequence keeps this as fast as a memory scan on a line of megabytes.
std::int32_t CharacterColumn(std::string_view line, std::int32_t x)
{
    const auto before = static_cast<std::size_t>(std::max(x - 1, 0));
    const std::string_view inside = line.substr(0, std::min(before, line.size()));
    const auto starts = std::count_if(inside.begin(), inside.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<std::int32_t>(1 + starts + static_cast<std::ptrdiff_t>(before - inside.size()));
}

}  // namespace

TPoint TEditor::GetCaretPosition() const
{
    if (!form_)
        return TPoint{-1, -1};
    const TVorEdit& editor = form_->VorEditor();
    TPoint caret = editor.CaretXY();
    if (editor.Encoding() == TTextEncoding::Utf8) {
        std::string_view line = editor.Lines().LineView(caret.Y - 1);
        // A byte-order mark is no text: the first character after it is column 1.
        const auto mark = static_cast<std::int32_t>(utf8::kByteOrderMark.size());
        if (caret.Y == 1 && caret.X > mark && line.starts_with(utf8::kByteOrderMark)) {
            line.remove_prefix(utf8::kByteOrderMark.size());
            caret.X -= mark;
        }
        caret.X = CharacterColumn(line, caret.X);
    }
    return caret;
}

std::string TEditor::GetModeText() const
{
    if (!form_)
        return {};
    const TVorEdit& editor = form_->VorEditor();
    if (editor.ReadOnly())
        return apptext::ReadOnly;
    return editor.InsertMode() ? apptext::Insert : apptext::Overwrite;
}

std::string TEditor::GetEncodingName() const
{
    return form_ ? EncodingName(form_->VorEditor().Encoding()) : std::string();
}

std::optional<TLineBreakStyle> TEditor::GetLineBreakStyle() const
{
    if (!form_)
        return std::nullopt;
    return form_->VorEditor().Lines().LineBreakStyle();
}

void TEditor::SetLineBreakStyle(TLineBreakStyle style)
{
    if (form_)
        form_->VorEditor().SetLineBreakStyleRecorded(style);
}

bool TEditor::ToggleCommentEnabled() const
{
    if (!form_ || form_->VorEditor().ReadOnly())
        return false;
    const TCommentForms forms = CommentFormsOf(form_->VorEditor());
    return !forms.Line.empty() || !forms.BlockStart.empty();
}

void TEditor::ToggleComment()
{
    if (form_)
        vor::ToggleComment(form_->VorEditor(), CommentFormsOf(form_->VorEditor()));
}

std::string TEditor::GetLanguageName() const
{
    return form_ ? form_->LanguageChoice().LanguageName : std::string();
}

void TEditor::ChooseLanguage(const std::string& language)
{
    if (form_)
        form_->ChooseLanguage(language);
}

std::string TEditor::GetDisplayTitle()
{
    if (!fileName_.empty())
        return ExtractFileName(fileName_);
    if (untitledNumber_ == -1 && CommandsModule)
        untitledNumber_ = CommandsModule->TakeUntitledNumber();
    return apptext::Untitled + std::to_string(untitledNumber_);
}

bool TEditor::GetModified() const { return form_ && form_->VorEditor().Modified(); }

void TEditor::LoadFile(const std::string& fileName)
{
    fileName_ = fileName;
    if (!form_)
        return;
    const auto refresh = [this] {
        form_->RefreshCaption();
        form_->RefreshHighlighter();
    };
    TVorEdit& editor = form_->VorEditor();
    TVorEditStringList& lines = editor.Lines();
    std::error_code ec;
    // Taken before reading: a change while the file is read then shows as a change afterwards.
    const TFileIdentity identity = ReadFileIdentity(fileName);
    diskIdentity_.reset();
    diskChecksum_.Set(std::nullopt);
    // A new document is UTF-8, the locale's encoding; a file is what its bytes read as.
    TTextEncoding encoding = TTextEncoding::Utf8;
    // A character set named there wins over what the bytes suggest; a line break, for a new file.
    const TEditorConfigRules rules = EditorConfigRulesFor(fileName);
    bool read = false;
    try {
        if (!fileName.empty() && std::filesystem::exists(fileName, ec)) {
            // A large file shows its first lines at once; the form takes in the rest as found.
            lines.StartLoadingFile(fileName);
            read = true;
            encoding = rules.Charset.value_or(lines.LoadedEncoding());
        } else {
            lines.Clear();
            encoding = rules.Charset.value_or(encoding);
            if (rules.EndOfLine)
                lines.SetLineBreakStyle(*rules.EndOfLine);
        }
    } catch (...) {
        // Half a file must not look like the file, and a page that could not read the file must
        // not write over it: the page is left empty and untitled.
        lines.Clear();
        fileName_.clear();
        editor.SetEncoding(TTextEncoding::Utf8);
        refresh();
        throw;
    }
    editor.SetEncoding(encoding);
    AdoptIndentStyle(form_->VorEditor(), fileName);
    if (!fileName.empty()) {
        form_->RememberDiskFile(identity);
        // The checksum reads the whole file, and the recovery counts its lines: a file still being
        // indexed takes both once whole.
        if (!lines.Indexing()) {
            form_->RememberDiskText();
            if (read)
                form_->TextIsTheFile();
        }
        form_->MentionKeptCopies();
        // A name of a missing file is no file the desktop could open again.
        if (std::filesystem::exists(fileName, ec))
            NoteRecentlyUsed(fileName);
    }
    refresh();
    form_->FollowLineIndex(!rules.Charset);
}

bool TEditor::CopyEnabled() const { return form_ && selectionAvailable_; }

bool TEditor::CutEnabled() const { return form_ && selectionAvailable_ && !isReadOnly_; }

bool TEditor::PasteEnabled() const { return form_ && form_->VorEditor().CanPaste(); }

bool TEditor::RedoEnabled() const { return form_ && form_->VorEditor().CanRedo(); }

bool TEditor::UndoEnabled() const { return form_ && form_->VorEditor().CanUndo(); }

void TEditor::RunCopy()
{
    if (form_)
        form_->VorEditor().CopyToClipboard();
}

void TEditor::RunCut()
{
    if (form_)
        form_->VorEditor().CutToClipboard();
}

void TEditor::RunDelete()
{
    if (form_)
        form_->VorEditor().ReplaceSelectionRecorded({});
}

void TEditor::RunPaste()
{
    if (form_)
        form_->VorEditor().PasteFromClipboard();
}

void TEditor::RunRedo()
{
    if (form_)
        form_->VorEditor().Redo();
}

void TEditor::RunSelectAll()
{
    if (!form_)
        return;
    form_->VorEditor().ProcessCommand(ecSelectAll, '\0');
    form_->VorEditorWidget().OfferPrimarySelection();
}

void TEditor::RunUndo()
{
    if (form_)
        form_->VorEditor().Undo();
}

bool TEditor::SaveEnabled() const { return form_ && (isModified_ || fileName_.empty()); }

void TEditor::RunSave()
{
    if (form_)
        form_->SaveDocument();
}

void TEditor::RunSaveAs()
{
    if (form_)
        form_->SaveDocumentAs();
}

void TEditor::RunPrint()
{
    if (form_)
        form_->PrintDocument();
}

void TEditor::RunPrintPreview()
{
    if (form_)
        form_->PreviewDocument();
}

void TEditor::RunExportPdf()
{
    if (form_)
        form_->ExportPdf();
}

void TEditor::RunExportHtml()
{
    if (form_)
        form_->ExportHtml();
}

bool TEditor::ReopenEnabled() const { return form_ && diskIdentity_ && diskIdentity_->Exists; }

void TEditor::RunReopen(TTextEncoding encoding)
{
    if (form_)
        form_->ReopenWithEncoding(encoding);
}

bool TEditor::FindEnabled() const { return form_ && !isEmpty_; }

bool TEditor::FindNextEnabled() const { return FindEnabled() && !SearchState().LastSearchText.empty(); }

bool TEditor::ReplaceEnabled() const { return form_ && !isReadOnly_ && !isEmpty_; }

void TEditor::RunFind()
{
    if (form_)
        form_->ShowSearchDialog(false);
}

void TEditor::RunFindNext()
{
    if (form_)
        form_->RunSearch(false, false);
}

void TEditor::RunFindPrev()
{
    if (form_)
        form_->RunSearch(false, true);
}

void TEditor::RunReplace()
{
    if (form_)
        form_->ShowSearchDialog(true);
}

void TEditor::RunGoToLine()
{
    if (form_)
        form_->ShowGoToLineDialog();
}

void ForEachOpenEditorDocument(const std::function<void(TEditor&)>& visit)
{
    if (!DocumentFactory)
        return;
    for (int i = 0; i < DocumentFactory->DocumentCount(); ++i) {
        const auto document = std::dynamic_pointer_cast<TEditor>(DocumentFactory->DocumentAt(i));
        if (document && document->Form())
            visit(*document);
    }
}

}  // namespace vor
