// The module's actions as one table: each acts on one of the active document's targets.
#include <functional>
#include <memory>

#include <QAction>
#include <QKeySequence>

#include "app/appdialogs.h"
#include "app/commandsmodule.h"
#include "app/documentintfs.h"
#include "app/idleupdate.h"

namespace vor {

namespace {

// Both functions look the target up when they are called, so one binding serves whichever document
// is active at that moment.
struct TActionBinding {
    std::function<bool()> enabled;
    std::function<void()> run;
};

// Binds a query and a command of the target that `target` refers to when the action runs.
template <class Target>
TActionBinding Bind(const std::shared_ptr<Target>& target, bool (Target::*enabled)() const, void (Target::*run)())
{
    // The lambdas keep a reference to the shared pointer itself, not a copy of it. They therefore
    // see every later change of the active target, and the variable passed in must outlive the
    // action. With no target the query answers false and the command does nothing.
    return TActionBinding{[&target, enabled] { return target && (*target.*enabled)(); },
                          [&target, run] {
                              // The target may change while the command runs.
                              if (const std::shared_ptr<Target> held = target)
                                  (*held.*run)();
                          }};
}

// Reopening the target's file as one encoding.
TActionBinding BindReopen(const std::shared_ptr<IFileCommandTarget>& target, TTextEncoding encoding)
{
    // Bind takes only commands without arguments, so the encoding needs this variant. It is
    // captured by value because the parameter is gone once this function returns, while the target
    // stays a reference as in Bind.
    return TActionBinding{[&target] { return target && target->ReopenEnabled(); },
                          [&target, encoding] {
                              // The local copy keeps the object alive until RunReopen returns,
                              // even if the active target is replaced or cleared meanwhile.
                              if (const std::shared_ptr<IFileCommandTarget> held = target)
                                  held->RunReopen(encoding);
                          }};
}

// The texts are literals and stay plain pointers; the binding is moved out when the action is
// made.
struct TActionRow {
    const char* name;
    const char* category;
    const char* caption;
    const char* shortcut;
    TActionBinding binding;
};

// The order of the rows becomes the order of Actions().
std::vector<TActionRow> ActionRows()
{
    using F = IFileCommandTarget;
    using E = IEditCommandTarget;
    using S = ISearchCommandTarget;
    // These must stay references: Bind keeps the address of what it is given, and a local copy
    // would be gone when the action runs.
    const auto& file = ActiveFileTarget;
    const auto& edit = ActiveEditTarget;
    const auto& search = ActiveSearchTarget;
    return {
        {"actFileSave", "File", "&Save", "Ctrl+S", Bind(file, &F::SaveEnabled, &F::RunSave)},
        {"actFileSaveAs", "File", "Save &As...", "", Bind(file, &F::SaveAsEnabled, &F::RunSaveAs)},
        {"actFileClose", "File", "&Close", "Ctrl+F4", Bind(file, &F::CloseEnabled, &F::RunClose)},
        // Ctrl+P: the editor's keystroke map leaves it free.
        {"actFilePrint", "File", "&Print...", "Ctrl+P", Bind(file, &F::PrintEnabled, &F::RunPrint)},
        {"actFilePrintPreview", "File", "Print Pre&view...", "", Bind(file, &F::PrintEnabled, &F::RunPrintPreview)},
        {"actFileExportPdf", "File", "Export as PD&F...", "", Bind(file, &F::PrintEnabled, &F::RunExportPdf)},
        {"actFileExportHtml", "File", "Export as &HTML...", "", Bind(file, &F::PrintEnabled, &F::RunExportHtml)},
        {"actFileReopenUtf8", "File", "UTF-&8", "", BindReopen(file, TTextEncoding::Utf8)},
        {"actFileReopenWindows1252", "File", "&Windows-1252", "", BindReopen(file, TTextEncoding::Windows1252)},
        {"actEditCut", "Edit", "Cu&t", "Ctrl+X", Bind(edit, &E::CutEnabled, &E::RunCut)},
        {"actEditCopy", "Edit", "&Copy", "Ctrl+C", Bind(edit, &E::CopyEnabled, &E::RunCopy)},
        {"actEditPaste", "Edit", "&Paste", "Ctrl+V", Bind(edit, &E::PasteEnabled, &E::RunPaste)},
        {"actEditDelete", "Edit", "De&lete", "", Bind(edit, &E::DeleteEnabled, &E::RunDelete)},
        {"actEditUndo", "Edit", "&Undo", "Ctrl+Z", Bind(edit, &E::UndoEnabled, &E::RunUndo)},
        {"actEditRedo", "Edit", "&Redo", "Shift+Ctrl+Z", Bind(edit, &E::RedoEnabled, &E::RunRedo)},
        {"actEditSelectAll", "Edit", "Select &All", "Ctrl+A", Bind(edit, &E::SelectAllEnabled, &E::RunSelectAll)},
        {"actSearchFind", "Search", "&Find...", "Ctrl+F", Bind(search, &S::FindEnabled, &S::RunFind)},
        {"actSearchFindNext", "Search", "Find &Next", "F3", Bind(search, &S::FindNextEnabled, &S::RunFindNext)},
        {"actSearchFindPrev", "Search", "Find &Previous", "Shift+F3",
         Bind(search, &S::FindPrevEnabled, &S::RunFindPrev)},
        {"actSearchReplace", "Search", "&Replace...", "Ctrl+H", Bind(search, &S::ReplaceEnabled, &S::RunReplace)},
    };
}

}  // namespace

// Turns each row into an action that belongs to this module: its command is wired to the trigger,
// its query is handed to the idle update, and a plain pointer goes into actions_ for lookup.
void TCommandsDataModule::CreateActions(TIdleUpdate& idleUpdate)
{
    // The temporary table lives until the loop ends. The row is not const, so that its two
    // functions can be moved out of it.
    for (TActionRow& row : ActionRows()) {
        auto* action = new QAction(QString::fromLatin1(row.caption), this);
        // The object name is the key that Action() compares, so it must be unique in the table.
        action->setObjectName(QString::fromLatin1(row.name));
        action->setProperty("category", QString::fromLatin1(row.category));
        // An empty text gives an empty key sequence, which means no shortcut.
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // Disabled until its query is first asked, so that nothing can be triggered before a
        // target is known.
        action->setEnabled(false);
        // With this module as the context object, the connection ends when the module is
        // destroyed, so the lambda cannot use a dead dialogs_.
        connect(action, &QAction::triggered, this,
                [this, run = std::move(row.binding.run)] { RunGuarded(dialogs_, run); });
        idleUpdate.Add(action, [enabled = std::move(row.binding.enabled)](QAction& a) { SetActionEnabled(a, enabled()); });
        actions_.push_back(action);
    }
}

}  // namespace vor
