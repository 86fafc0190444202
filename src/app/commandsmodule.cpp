/*
 * Builds the highlighters, dialog filters and actions that all documents share, and answers
 * lookups in them. The constructor collects the highlighters first, because the open dialog's
 * filter is made from them, then creates the actions and publishes the module through the global
 * pointer. Lookups answer null when nothing matches, and commands run through RunGuarded, which
 * turns an exception into an error box.
 */
#include "app/commandsmodule.h"

#include <exception>

#include <QAction>

#include "app/appdialogs.h"
#include "app/apptexts.h"
#include "app/filenames.h"
#include "app/highlightercomponents.h"
#include "app/modulelanguages.h"
#include "highlight/highlighter.h"

namespace vor {

TCommandsDataModule* CommandsModule = nullptr;

void RunGuarded(IDialogServices& dialogs, const std::function<void()>& command)
{
    // Only exceptions derived from std::exception are caught; others pass through to the caller.
    try {
        command();
    } catch (const std::exception& e) {
        dialogs.ShowError(e.what());
    }
}

TCommandsDataModule::TCommandsDataModule(IAppDialogs& dialogs, TIdleUpdate& idleUpdate, QObject* owner)
    : QObject(owner), dialogs_(dialogs), components_(CreateHighlighterComponents())
{
    CollectHighlighters(components_, highlighters_, false);
    dlgFileOpen_.Filter = HighlighterFilters(highlighters_) + apptext::AllFilesFilter;
    CreateActions(idleUpdate);
    CommandsModule = this;
}

TCommandsDataModule::~TCommandsDataModule()
{
    // A module made later may have taken the pointer over, and it must not be cleared for that
    // one.
    if (CommandsModule == this)
        CommandsModule = nullptr;
}

QAction* TCommandsDataModule::Action(std::string_view name) const
{
    for (QAction* action : actions_)
        if (action->objectName().toStdString() == name)
            return action;
    return nullptr;
}

TCustomHighlighter* TCommandsDataModule::HighlighterForFile(std::string_view fileName) const
{
    if (fileName.empty())
        return nullptr;
    return HighlighterForExtension(highlighters_, ExtractFileExt(fileName));
}

TChosenHighlighter TCommandsDataModule::HighlighterForDocument(const TChoiceFile& file) const
{
    TChosenHighlighter chosen;
    chosen.Choice = ChooseHighlighter(file, ChoiceLanguages(highlighters_));
    chosen.Highlighter = HighlighterNamed(highlighters_, chosen.Choice.LanguageName);
    return chosen;
}

void TCommandsDataModule::SelectOpenFilter(std::string_view activeLanguage)
{
    const TCustomHighlighter* highlighter = HighlighterNamed(highlighters_, activeLanguage);
    const std::string filter = highlighter ? highlighter->DefaultFilter() : std::string(apptext::AllFilesFilter);
    // The dialog selects by description alone: "All files|*.*|" is cut to "All files".
    dlgFileOpen_.SelectedFilter = filter.substr(0, filter.find('|'));
}

bool TCommandsDataModule::AskSaveFileName(std::string& fileName, const TCustomHighlighter* highlighter)
{
    // The request is reused between calls, so every field is set anew, also to empty.
    dlgFileSave_.InitialDir = fileName.empty() ? std::string() : ExtractFileDir(fileName);
    dlgFileSave_.FileName = fileName.empty() ? std::string() : ExtractFileName(fileName);
    dlgFileSave_.Filter = highlighter ? highlighter->DefaultFilter() : std::string(apptext::AllFilesFilter);
    // On cancel the caller's fileName stays unchanged.
    if (!dialogs_.SaveFile(dlgFileSave_))
        return false;
    fileName = dlgFileSave_.FileName;
    return true;
}

}  // namespace vor
