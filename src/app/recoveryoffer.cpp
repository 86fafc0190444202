/*
 * Runs the recovery offer from claim to release: it claims the entries left by programs no longer
 * running, works out which changes no longer fit their file, and lets the dialog call back to
 * recover or discard each one. Entries not dealt with stay in the store when the claims are
 * released.
 */
#include "app/recoveryoffer.h"

#include <exception>
#include <string>
#include <vector>

#include <QApplication>

#include "app/appdialogs.h"
#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/recoverychanges.h"
#include "app/recoverydialog.h"
#include "app/recoverystore.h"

namespace vor {

namespace {

// The same file opened from the command line before the offer: its unchanged page gives way to the
// recovered text, so the file is not open twice.
void CloseUnchangedPagesOf(const std::string& fileName, const IEditorDocument& recovered)
{
    if (fileName.empty() || !DocumentFactory)
        return;
    // Counting down, since closing a document may take it out of the factory's list and shift
    // those behind it.
    for (int i = DocumentFactory->DocumentCount() - 1; i >= 0; --i) {
        const std::shared_ptr<IEditorDocument> document = DocumentFactory->DocumentAt(i);
        if (document.get() != &recovered && !document->GetModified() &&
            SameTextAscii(document->GetFileName(), fileName))
            document->CloseDocument();
    }
}

}  // namespace

void OfferRecovery(IAppDialogs& dialogs, TRecoveryStore& store,
                   const std::function<std::shared_ptr<IEditorDocument>()>& newDocument)
{
    std::vector<TRecoveryEntry> entries = store.ClaimOrphans();
    if (entries.empty())
        return;
    for (TRecoveryEntry& entry : entries)
        entry.SourceChanged = entry.Changes && !entry.Damaged && !SourceUnchanged(entry);
    // False, also for a new document that is no TEditor or has no form, keeps the entry in the
    // dialog.
    const auto recover = [&](const TRecoveryEntry& entry) {
        const auto document = std::dynamic_pointer_cast<TEditor>(newDocument());
        if (!document || !document->Form())
            return false;
        try {
            document->Form()->RecoverDocument(entry);
            // For a damaged text or a changed file, the file's own page stays open beside the
            // recovered one.
            if (!entry.Damaged && !entry.SourceChanged)
                CloseUnchangedPagesOf(entry.FileName, *document);
            return true;
        } catch (const std::exception& e) {
            // The entry stays for a later start; the empty page goes.
            dialogs.ShowError(e.what());
            document->CloseDocument();
            return false;
        }
    };
    TRecoveryDialog dialog(QApplication::activeWindow(), std::move(entries), recover,
                           [&](const TRecoveryEntry& entry) { store.Discard(entry); });
    dialogs.ExecModal(dialog);
    store.ReleaseClaims();
}

}  // namespace vor
