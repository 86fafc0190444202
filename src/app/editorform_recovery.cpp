// The form's side of crash recovery: its journal, and a document brought back from one.
#include <algorithm>

#include "app/disktexts.h"
#include "app/diskwatcher.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/indentstyle.h"
#include "app/recoveryjournal.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"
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

void TEditorForm::RecoverDocument(const TRecoveryEntry& entry)
{
    // A damaged text is not the file's: it comes back untitled, so that saving cannot put it
    // over the file, and the bar says what it is.
    TRecoveryEntry kept = entry;
    if (entry.Damaged) {
        kept.FileName.clear();
        kept.DiskIdentity.reset();
        kept.DiskChecksum.reset();
    }
    TVorEdit& editor = VorEditor();
    editor.Lines().LoadFromFile(kept.TextPath);
    AdoptIndentStyle(editor, kept.FileName);
    // Descriptions of earlier versions name no encoding: the bytes tell.
    editor.SetEncoding(EncodingNamed(kept.Encoding).value_or(editor.Lines().LoadedEncoding()));
    document_->fileName_ = kept.FileName;
    document_->diskIdentity_ = kept.DiskIdentity;
    document_->diskChecksum_ = kept.DiskChecksum;
    // Not saved yet, and undoing the next changes does not make it so.
    editor.UndoList().MarkFullUndoImpossible();
    editor.SetModified(true);
    const std::int32_t lastLine = std::max(editor.Lines().Count(), 1);
    editor.SetTopLine(std::clamp(kept.TopLine, 1, lastLine));
    editor.SetCaretXY(TPoint{std::max(kept.Caret.X, 1), std::clamp(kept.Caret.Y, 1, lastLine)});
    RefreshCaption();
    RefreshHighlighter();
    if (RecoveryStore) {
        if (!journal_)
            journal_ = new TRecoveryJournal(*this, *RecoveryStore);
        journal_->Adopt(kept);
    }
    if (entry.Damaged) {
        const std::string& name = entry.FileName.empty() ? entry.Title : entry.FileName;
        ShowBar(Format(apptext::DamagedNotice, name.c_str()), {{apptext::Hide, [this] { diskBar_->hide(); }}});
    }
    if (DiskWatcher)
        DiskWatcher->Refresh();
}

}  // namespace vor
