#include "app/recoveryoffer.h"

#include <ctime>
#include <exception>
#include <string>
#include <vector>

#include "app/appdialogs.h"
#include "app/choicebox.h"
#include "app/disktexts.h"
#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/recoverystore.h"

namespace vor {

namespace {

enum { kRecover = 0, kDiscard = 1 };

std::string DescribeEntry(const TRecoveryEntry& entry)
{
    const std::time_t saved = static_cast<std::time_t>(entry.SavedAt);
    std::tm local{};
    char when[64] = "";
    if (::localtime_r(&saved, &local))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const std::string& name = entry.FileName.empty() ? entry.Title : entry.FileName;
    return name + "  (" + when + ")";
}

// The same file opened from the command line before the offer: its unchanged page gives way to the
// recovered text, so the file is not open twice.
void CloseUnchangedPagesOf(const std::string& fileName, const IEditorDocument& recovered)
{
    if (fileName.empty() || !DocumentFactory)
        return;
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
    const std::vector<TRecoveryEntry> entries = store.ClaimOrphans();
    if (entries.empty())
        return;
    std::string list;
    for (const TRecoveryEntry& entry : entries)
        list += DescribeEntry(entry) + "\n";
    const int choice =
        AskChoice(dialogs, apptext::RecoveryPrompt, {apptext::Recover, apptext::Discard, apptext::Later}, list);
    if (choice == kDiscard) {
        for (const TRecoveryEntry& entry : entries)
            store.Discard(entry);
    } else if (choice == kRecover) {
        for (const TRecoveryEntry& entry : entries) {
            const auto document = std::dynamic_pointer_cast<TEditor>(newDocument());
            if (!document || !document->Form())
                break;
            try {
                document->Form()->RecoverDocument(entry);
                CloseUnchangedPagesOf(entry.FileName, *document);
            } catch (const std::exception& e) {
                // The entry stays for a later start; the empty page goes.
                dialogs.ShowError(e.what());
                document->CloseDocument();
            }
        }
    }
    store.ReleaseClaims();
}

}  // namespace vor
