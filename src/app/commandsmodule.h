// The commands module: what all documents share — the file, edit and search actions, the file
// dialogs, one configured highlighter per language, the recent files and the untitled numbers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "app/highlighterprocs.h"
#include "app/languagechoices.h"
#include "app/recentfiles.h"
#include "app/untitlednumbers.h"
#include "highlight/highlighterchoice.h"
#include "platform/dialogs.h"

class QAction;

namespace vor {

class IAppDialogs;
class TCustomHighlighter;
class TIdleUpdate;

struct TChosenHighlighter {
    // None for plain text.
    TCustomHighlighter* Highlighter = nullptr;
    THighlighterChoice Choice;
};

class TCommandsDataModule : public QObject {
public:
    // Becomes CommandsModule until destroyed.
    TCommandsDataModule(IAppDialogs& dialogs, TIdleUpdate& idleUpdate, QObject* owner);
    ~TCommandsDataModule() override;

    // The action of that name (actFileSave ... actSearchReplace), or none.
    [[nodiscard]] QAction* Action(std::string_view name) const;
    [[nodiscard]] const std::vector<QAction*>& Actions() const noexcept { return actions_; }

    [[nodiscard]] const THighlighterItems& Highlighters() const noexcept { return highlighters_; }
    [[nodiscard]] TCustomHighlighter* HighlighterForFile(std::string_view fileName) const;
    // What a document is shown with: the user's choice, a mode line, the name, the extension
    // (behind the table of Linux's extensions, HighlighterForFile's rule), the first line.
    [[nodiscard]] TChosenHighlighter HighlighterForDocument(const TChoiceFile& file) const;
    [[nodiscard]] TLanguageChoices& LanguageChoices() noexcept { return languageChoices_; }

    void AddRecentFile(std::string_view name) { recentFiles_.Add(name); }
    void RemoveRecentFile(std::string_view name) { recentFiles_.Remove(name); }
    [[nodiscard]] int RecentFileCount() const noexcept { return recentFiles_.Count(); }
    [[nodiscard]] std::string RecentFile(int index) const { return recentFiles_.Item(index); }

    // The open dialog's question; its filter lists every highlighter, then all files.
    [[nodiscard]] TFileDialogRequest& dlgFileOpen() noexcept { return dlgFileOpen_; }
    // The open dialog shows first the filter of the active document's language, or all files:
    // the list's first language would hide most files of a folder.
    void SelectOpenFilter(std::string_view activeLanguage);
    // Asks for a name to save under, offering only the highlighter's filter when there is one.
    bool AskSaveFileName(std::string& fileName, const TCustomHighlighter* highlighter);

    [[nodiscard]] std::int32_t TakeUntitledNumber() { return untitledNumbers_.Take(); }
    void ReleaseUntitledNumber(std::int32_t number) { untitledNumbers_.Release(number); }

private:
    void CreateActions(TIdleUpdate& idleUpdate);

    IAppDialogs& dialogs_;
    std::vector<std::unique_ptr<TCustomHighlighter>> components_;
    THighlighterItems highlighters_;
    TRecentFiles recentFiles_;
    TLanguageChoices languageChoices_;
    TUntitledNumbers untitledNumbers_;
    TFileDialogRequest dlgFileOpen_;
    TFileDialogRequest dlgFileSave_;
    std::vector<QAction*> actions_;
};

// The one commands module, or none.
extern TCommandsDataModule* CommandsModule;

// Runs a user command; an error that escapes it is shown and the program goes on.
void RunGuarded(IDialogServices& dialogs, const std::function<void()>& command);

}  // namespace vor
