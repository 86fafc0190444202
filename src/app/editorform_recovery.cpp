// The form's side of crash recovery: its journal, and a document brought back from one.
#include <algorithm>

#include "app/diskwatcher.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/indentstyle.h"
#include "app/recoveryjournal.h"
#include "base/encodedtext.h"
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
    TVorEdit& editor = VorEditor();
    editor.Lines().LoadFromFile(entry.TextPath);
    AdoptIndentStyle(editor);
    // Descriptions of earlier versions name no encoding: the bytes tell.
    editor.SetEncoding(EncodingNamed(entry.Encoding).value_or(editor.Lines().LoadedEncoding()));
    document_->fileName_ = entry.FileName;
    document_->diskIdentity_ = entry.DiskIdentity;
    // Not saved yet, and undoing the next changes does not make it so.
    editor.UndoList().MarkFullUndoImpossible();
    editor.SetModified(true);
    const std::int32_t lastLine = std::max(editor.Lines().Count(), 1);
    editor.SetTopLine(std::clamp(entry.TopLine, 1, lastLine));
    editor.SetCaretXY(TPoint{std::max(entry.Caret.X, 1), std::clamp(entry.Caret.Y, 1, lastLine)});
    RefreshCaption();
    RefreshHighlighter();
    if (RecoveryStore) {
        if (!journal_)
            journal_ = new TRecoveryJournal(*this, *RecoveryStore);
        journal_->Adopt(entry);
    }
    if (DiskWatcher)
        DiskWatcher->Refresh();
}

}  // namespace vor
