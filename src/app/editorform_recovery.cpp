// The form's side of crash recovery: its journal, the record of which lines are still the file's,
// and a document brought back from one.
#include <algorithm>

#include "app/disktexts.h"
#include "app/diskwatcher.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/indentstyle.h"
#include "app/recoverychanges.h"
#include "app/recoveryjournal.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "editor/customvoredit.h"

namespace vor {

void TEditorForm::KeepForRecovery()
{
    if (!RecoveryStore || !VorEditor().Modified())
        return;
    if (!journal_)
        journal_ = new TRecoveryJournal(*this, *RecoveryStore);
    journal_->TextChanged();
}

void TEditorForm::NothingToRecover()
{
    if (journal_)
        journal_->Clear();
}

void TEditorForm::FollowSourceEdits()
{
    // After the editor's own handlers: the list's count is then the one after the change, and the
    // difference to the count last seen is how many lines came or went (a range is one event).
    TVorEditStringList& lines = VorEditor().Lines();
    lines.OnLinesCleared = [this, next = std::move(lines.OnLinesCleared)](TObject* sender) {
        next(sender);
        sourceEdits_.Forget();
    };
    const auto inserted = [this](std::int32_t index) {
        sourceEdits_.Inserted(index, VorEditor().Lines().Count() - sourceEdits_.LineCount());
    };
    lines.OnLinesAdded = [inserted, next = std::move(lines.OnLinesAdded)](std::int32_t index, std::string_view text) {
        next(index, text);
        inserted(index);
    };
    lines.OnLineInserted = [inserted, next = std::move(lines.OnLineInserted)](std::int32_t index, std::string_view text) {
        next(index, text);
        inserted(index);
    };
    lines.OnLinesDeleted = [this, next = std::move(lines.OnLinesDeleted)](std::int32_t index) {
        next(index);
        sourceEdits_.Deleted(index, sourceEdits_.LineCount() - VorEditor().Lines().Count());
    };
    lines.OnLineReplaced = [this, next = std::move(lines.OnLineReplaced)](std::int32_t index, std::string_view text) {
        next(index, text);
        sourceEdits_.Replaced(index);
    };
}

void TEditorForm::TextIsTheFile()
{
    if (document_->diskIdentity_ && document_->diskChecksum_)
        sourceEdits_.Reset(VorEditor().Lines().Count(), document_->FileName(), *document_->diskIdentity_,
                           *document_->diskChecksum_);
    else
        sourceEdits_.Forget();
}

void TEditorForm::RecoverDocument(const TRecoveryEntry& entry)
{
    const std::string& name = entry.FileName.empty() ? entry.Title : entry.FileName;
    // Changes are only worth the lines they were made to.
    if (entry.Changes && entry.Damaged)
        throw EFileError(Format(apptext::DamagedChanges, name.c_str()));
    // Looked at again: the file may have changed while the offer was shown.
    const bool sourceChanged = entry.Changes && (entry.SourceChanged || !SourceUnchanged(entry));
    // A damaged text is not the file's, nor are changes put on a file that changed since: it comes
    // back untitled, so that saving cannot put it over the file, and the bar says what it is.
    const bool untitled = entry.Damaged || sourceChanged;
    TRecoveryEntry kept = entry;
    if (untitled) {
        kept.FileName.clear();
        kept.DiskIdentity.reset();
        kept.DiskChecksum.reset();
        kept.Changes = false;
    }
    TVorEdit& editor = VorEditor();
    TVorEditStringList& lines = editor.Lines();
    std::vector<TLineRun> runs;
    std::int32_t sourceLines = 0;
    if (entry.Changes) {
        if (!ReadFileIdentity(entry.FileName).Exists)
            throw EFileError(Format(apptext::ChangesWithoutFile, name.c_str()));
        const std::string changes = ReadRegularFile(entry.TextPath);
        lines.LoadFromFile(entry.FileName);
        sourceLines = lines.Count();
        try {
            runs = ApplyRecoveryChanges(changes, lines);
        } catch (const EFileError&) {
            lines.Clear();
            if (sourceChanged)
                throw EFileError(Format(apptext::ChangesDoNotFit, name.c_str()));
            throw;
        }
    } else {
        lines.LoadFromFile(entry.TextPath);
    }
    lines.SetLineBreakStyle(entry.LineBreak);
    AdoptIndentStyle(editor, kept.FileName);
    // Descriptions of earlier versions name no encoding: the bytes tell.
    editor.SetEncoding(EncodingNamed(kept.Encoding).value_or(lines.LoadedEncoding()));
    document_->fileName_ = kept.FileName;
    document_->diskIdentity_ = kept.DiskIdentity;
    document_->diskChecksum_ = kept.DiskChecksum;
    if (kept.Changes)
        sourceEdits_.Reset(sourceLines, std::move(runs), kept.FileName, *kept.SourceIdentity, *kept.SourceChecksum);
    // Not saved yet, and undoing the next changes does not make it so.
    editor.UndoList().MarkFullUndoImpossible();
    editor.SetModified(true);
    const std::int32_t lastLine = std::max(lines.Count(), 1);
    editor.SetTopLine(std::clamp(kept.TopLine, 1, lastLine));
    editor.SetCaretXY(TPoint{std::max(kept.Caret.X, 1), std::clamp(kept.Caret.Y, 1, lastLine)});
    RefreshCaption();
    RefreshHighlighter();
    if (RecoveryStore) {
        if (!journal_)
            journal_ = new TRecoveryJournal(*this, *RecoveryStore);
        // Changes put on a file that changed since are no longer changes of that file: the entry
        // stays as it was found until the untitled text is kept whole.
        journal_->Adopt(entry.Changes ? entry : kept);
        if (entry.Changes && untitled)
            journal_->TextChanged();
    }
    if (untitled)
        ShowBar(Format(entry.Damaged ? apptext::DamagedNotice : apptext::SourceChangedNotice, name.c_str()),
                {{apptext::Hide, [this] { diskBar_->hide(); }}});
    if (DiskWatcher)
        DiskWatcher->Refresh();
}

}  // namespace vor
