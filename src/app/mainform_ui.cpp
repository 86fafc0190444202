// The main window's actions, menus and status bar, built as the form stores them.
#include <filesystem>
#include <functional>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "app/appdialogs.h"
#include "app/commandsmodule.h"
#include "app/documentintfs.h"
#include "app/editorlook.h"
#include "app/findinfilespanel.h"
#include "app/highlightingmenu.h"
#include "app/idleupdate.h"
#include "app/mainform.h"
#include "app/menuitems.h"

namespace vor {

namespace {

// One row of the table in CreateActions. A null execute leaves the action unconnected, and a null
// update leaves its state to whoever sets it; actUpdateStatusBarPanels has only an update and
// exists for that handler's sake.
struct TWindowActionRow {
    const char* name;
    const char* category;
    const char* caption;
    const char* shortcut;
    std::function<void(TMainFormEditor&)> execute;
    TIdleUpdate::TUpdateHandler update;
};

// Shared by New and Open, which both need a factory to make the document.
void actFileNewOrOpenUpdate(QAction& action) { SetActionEnabled(action, DocumentFactory != nullptr); }

// Reads the whole view settings, changes one field and writes them back, so font, zoom and
// wrapping stay as they are.
void SetColourScheme(TColourScheme scheme)
{
    TViewSettings view = EditorView();
    view.ColourScheme = scheme;
    SetEditorView(view);
}

// The returned handler outlives this call, so it holds the scheme by value.
TIdleUpdate::TUpdateHandler SchemeUpdate(TColourScheme scheme)
{
    return [scheme](QAction& action) {
        // Touches the action only on a difference, so repeated updates raise no needless change
        // signals.
        if (const bool chosen = EditorView().ColourScheme == scheme; action.isChecked() != chosen)
            action.setChecked(chosen);
    };
}

// Builds the handler for one line break item: enabled while the active document reports a style,
// checked when that style is its own.
TIdleUpdate::TUpdateHandler LineBreakUpdate(TLineBreakStyle style)
{
    return [style](QAction& action) {
        const std::optional<TLineBreakStyle> current =
            ActiveDocument ? ActiveDocument->GetLineBreakStyle() : std::nullopt;
        SetActionEnabled(action, current.has_value());
        // An empty optional equals no style, so without a document all three items lose their
        // check mark; with a CR LF document only the CR LF item has one.
        if (const bool chosen = current == style; action.isChecked() != chosen)
            action.setChecked(chosen);
    };
}

void SetLineBreak(TLineBreakStyle style)
{
    // The item's enabled state is refreshed apart from the click, so the document is tested again
    // here.
    if (ActiveDocument)
        ActiveDocument->SetLineBreakStyle(style);
}

}  // namespace

// Builds the window's own actions from a table, then adds second keys, check marks and exclusive
// groups. It also looks up actFileSaveAs and actFileClose, which the table lacks, so those must be
// registered before this runs. CreateMenus needs the result.
void TMainFormEditor::CreateActions()
{
    // The table lives only during this call; whatever has to last is copied out of it in the loop
    // below.
    const TWindowActionRow rows[] = {
        {"actFileNew", "File", "&New", "Ctrl+N", [](TMainFormEditor& w) { w.OpenDocumentFile({}); },
         actFileNewOrOpenUpdate},
        {"actFileOpen", "File", "&Open...", "Ctrl+O", [](TMainFormEditor& w) { w.actFileOpenExecute(); },
         actFileNewOrOpenUpdate},
        {"actFileCloseAll", "File", "Close All Fi&les", "Shift+Ctrl+F4",
         [](TMainFormEditor& w) { w.actFileCloseAllExecute(); },
         [](QAction& a) { SetActionEnabled(a, DocumentFactory && DocumentFactory->DocumentCount() > 0); }},
        {"actFileReopenSession", "File", "Reopen &the last session", "",
         [](TMainFormEditor& w) { w.session_.Reopen = !w.session_.Reopen; },
         [this](QAction& a) {
             // A click flips the action's own check mark and execute flips the setting; this
             // brings the mark back in line if the setting changed by another way.
             if (a.isChecked() != session_.Reopen)
                 a.setChecked(session_.Reopen);
         }},
        {"actFileLineEndingsLf", "File", "&LF", "", [](TMainFormEditor&) { SetLineBreak(TLineBreakStyle::lbsLf); },
         LineBreakUpdate(TLineBreakStyle::lbsLf)},
        {"actFileLineEndingsCrLf", "File", "CR L&F", "", [](TMainFormEditor&) { SetLineBreak(TLineBreakStyle::lbsCrLf); },
         LineBreakUpdate(TLineBreakStyle::lbsCrLf)},
        {"actFileLineEndingsCr", "File", "&CR", "", [](TMainFormEditor&) { SetLineBreak(TLineBreakStyle::lbsCr); },
         LineBreakUpdate(TLineBreakStyle::lbsCr)},
        {"actFileExit", "File", "E&xit", "Alt+F4", [](TMainFormEditor& w) { w.close(); }, nullptr},
        {"actViewStatusbar", "View", "&Status Bar", "",
         [](TMainFormEditor& w) { w.statusBar()->setVisible(!w.StatusbarShown()); },
         [this](QAction& a) {
             // The check mark follows the status bar itself, not a stored flag, since execute
             // toggles the bar's visibility directly.
             if (a.isChecked() != StatusbarShown())
                 a.setChecked(StatusbarShown());
         }},
        {"actViewLineNumbers", "View", "&Line Numbers", "",
         [](TMainFormEditor&) { ShowLineNumbers(!LineNumbersShown()); },
         [](QAction& a) {
             if (a.isChecked() != LineNumbersShown())
                 a.setChecked(LineNumbersShown());
         }},
        {"actViewWordWrap", "View", "&Word Wrap", "",
         [](TMainFormEditor&) {
             TViewSettings view = EditorView();
             view.WordWrap = !view.WordWrap;
             SetEditorView(view);
         },
         [](QAction& a) {
             if (a.isChecked() != EditorView().WordWrap)
                 a.setChecked(EditorView().WordWrap);
         }},
        {"actViewZoomIn", "View", "Zoom &In", "Ctrl++", [](TMainFormEditor&) { ZoomEditors(1); }, nullptr},
        {"actViewZoomOut", "View", "Zoom &Out", "Ctrl+-", [](TMainFormEditor&) { ZoomEditors(-1); }, nullptr},
        {"actViewZoomReset", "View", "&Reset Zoom", "", [](TMainFormEditor&) { ZoomEditors(0); }, nullptr},
        {"actViewFont", "View", "&Font...", "", [](TMainFormEditor& w) { w.actViewFontExecute(); }, nullptr},
        {"actViewSchemeDesktop", "View", "Follow the &Desktop", "",
         [](TMainFormEditor&) { SetColourScheme(TColourScheme::csFollowDesktop); }, SchemeUpdate(TColourScheme::csFollowDesktop)},
        {"actViewSchemeLight", "View", "&Light", "", [](TMainFormEditor&) { SetColourScheme(TColourScheme::csLight); },
         SchemeUpdate(TColourScheme::csLight)},
        {"actViewSchemeDark", "View", "D&ark", "", [](TMainFormEditor&) { SetColourScheme(TColourScheme::csDark); },
         SchemeUpdate(TColourScheme::csDark)},
        {"actSettingsPreferences", "Settings", "&Preferences...", "",
         [](TMainFormEditor& w) { w.actSettingsPreferencesExecute(); }, nullptr},
        // Ctrl+/: the editor's keystroke map leaves it free.
        {"actEditToggleComment", "Edit", "Toggle Co&mment", "Ctrl+/",
         [](TMainFormEditor&) {
             if (ActiveDocument)
                 ActiveDocument->ToggleComment();
         },
         [](QAction& a) { SetActionEnabled(a, ActiveDocument && ActiveDocument->ToggleCommentEnabled()); }},
        // Ctrl+Shift+F and Ctrl+G: the editor's keystroke map leaves them free.
        {"actSearchFindInFiles", "Search", "Find in F&iles...", "Ctrl+Shift+F",
         [](TMainFormEditor& w) { w.actSearchFindInFilesExecute(); }, nullptr},
        {"actSearchGoToLine", "Search", "&Go to Line...", "Ctrl+G",
         [](TMainFormEditor&) {
             // The target can be gone between the last update and the key press, hence the second
             // test.
             if (ActiveSearchTarget)
                 ActiveSearchTarget->RunGoToLine();
         },
         [](QAction& a) { SetActionEnabled(a, ActiveSearchTarget && ActiveSearchTarget->GoToLineEnabled()); }},
        {"actUpdateStatusBarPanels", "", "actUpdateStatusBarPanels", "", nullptr,
         [this](QAction& a) { actUpdateStatusBarPanelsUpdate(a); }},
    };
    // Runs before the lookups below, which use the returned actions without a null test and so
    // need every row registered.
    for (const TWindowActionRow& row : rows) {
        // The window is the parent and deletes the action with itself.
        auto* action = new QAction(QString::fromLatin1(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        // The category is only a property of the action; the menu an action appears in is decided
        // by the lists in CreateMenus.
        action->setProperty("category", QString::fromLatin1(row.category));
        // An empty string gives an empty key sequence, which means no shortcut.
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // The function is copied into the connection because the row is gone once this method
        // returns. RunGuarded wraps the call, so each command of the table runs through the same
        // guard with the window's dialogs.
        if (row.execute)
            connect(action, &QAction::triggered, this,
                    [this, execute = row.execute] { RunGuarded(dialogs_, [&] { execute(*this); }); });
        if (row.update)
            IdleUpdate().Add(action, row.update);
        // The list holds plain pointers; ownership stays with the window as parent.
        actions_.push_back(action);
    }
    // The keys desktop editors share, beside the menu's own: the editor's keystroke map leaves them
    // free. Ctrl+= is Ctrl+plus without Shift on most layouts.
    for (const auto& [name, desktopKey] : {std::pair{"actFileSaveAs", "Ctrl+Shift+S"}, std::pair{"actFileClose", "Ctrl+W"},
                                          std::pair{"actFileExit", "Ctrl+Q"}, std::pair{"actViewZoomIn", "Ctrl+="}}) {
        QAction* action = Action(name);
        // setShortcuts replaces the whole list, so the existing keys are read first and the new
        // one goes last. actFileExit ends with Alt+F4 and Ctrl+Q, and the first stays the primary
        // key that the menu shows.
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(QKeySequence(QString::fromLatin1(desktopKey)));
        action->setShortcuts(keys);
    }
    // Starts disabled, until its handler first finds an open document.
    Action("actFileCloseAll")->setEnabled(false);
    Action("actViewStatusbar")->setCheckable(true);
    Action("actFileReopenSession")->setCheckable(true);
    Action("actViewLineNumbers")->setCheckable(true);
    Action("actViewWordWrap")->setCheckable(true);
    // An action group is exclusive by default: checking one style unchecks the other two, and a
    // click on the checked one leaves it checked.
    auto* lineBreaks = new QActionGroup(this);
    for (const char* name : {"actFileLineEndingsLf", "actFileLineEndingsCrLf", "actFileLineEndingsCr"}) {
        Action(name)->setCheckable(true);
        lineBreaks->addAction(Action(name));
    }
    // A group of its own, so that choosing a scheme does not disturb the line break choice.
    auto* schemes = new QActionGroup(this);
    for (const char* name : {"actViewSchemeDesktop", "actViewSchemeLight", "actViewSchemeDark"}) {
        Action(name)->setCheckable(true);
        schemes->addAction(Action(name));
    }
}

// Needs the actions from CreateActions and the commands module. It leaves behind mLineEndings_ and
// highlightingMenu_, both of which CreateStatusBar uses, so it has to run before that.
void TMainFormEditor::CreateMenus()
{
    // The lookup is used only while AddActionItems runs, so capturing the window in it is enough.
    const auto addItems = [this](QMenu* menu, std::initializer_list<const char*> names) {
        AddActionItems(*menu, names, [this](std::string_view name) { return Action(name); });
    };

    QMenu* mFile = menuBar()->addMenu(QStringLiteral("&File"));
    addItems(mFile, {"actFileNew", "actFileOpen"});
    mRecentFiles_ = mFile->addMenu(QStringLiteral("&Recent Files"));
    for (std::size_t i = 0; i < miFileMRU_.size(); ++i) {
        // The caption is a placeholder counted from one: slot 0 reads [MRU1]. The slots are made
        // once and their number is fixed by the array.
        miFileMRU_[i] = mRecentFiles_->addAction(QStringLiteral("[MRU%1]").arg(i + 1));
        // The index is captured by value, so each item keeps its own zero-based slot after the
        // loop has moved on.
        connect(miFileMRU_[i], &QAction::triggered, this,
                [this, i] { RunGuarded(dialogs_, [&] { OnOpenMRUFile(static_cast<int>(i)); }); });
    }
    mReopen_ = mFile->addMenu(QStringLiteral("Reopen with &Encoding"));
    addItems(mReopen_, {"actFileReopenUtf8", "actFileReopenWindows1252"});
    mLineEndings_ = mFile->addMenu(QStringLiteral("Line En&dings"));
    // The same menu later hangs on the status bar's line break button, so both places show the
    // same actions and check marks.
    addItems(mLineEndings_, {"actFileLineEndingsLf", "actFileLineEndingsCrLf", "actFileLineEndingsCr"});
    addItems(mFile, {"", "actFileSave", "actFileSaveAs", "actFileClose", "actFileCloseAll", "", "actFilePrint",
                     "actFilePrintPreview", "actFileExportPdf", "actFileExportHtml", "",
                     "actFileReopenSession", "", "actFileExit"});
    // aboutToShow fires before each opening, so these three handlers can bring the items up to
    // date just in time.
    connect(mFile, &QMenu::aboutToShow, this, &TMainFormEditor::mFileClick);
    connect(mRecentFiles_, &QMenu::aboutToShow, this, &TMainFormEditor::mRecentFilesClick);
    connect(mReopen_, &QMenu::aboutToShow, this, &TMainFormEditor::mReopenClick);

    QMenu* mEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // The search commands sit in this menu although their category is Search; no separate Search
    // menu is built.
    addItems(mEdit, {"actEditUndo", "actEditRedo", "", "actEditCut", "actEditCopy", "actEditPaste", "actEditDelete",
                     "actEditSelectAll", "", "actEditToggleComment", "", "actSearchFind", "actSearchFindNext", "actSearchFindPrev",
                     "actSearchReplace", "actSearchFindInFiles", "", "actSearchGoToLine"});

    // Made before any command can run, because actSearchFindInFilesExecute uses the panel without
    // a null test. The callback lets the panel open a file in this window.
    findInFiles_ = new TFindInFilesPanel(this, [this](const std::string& file) { OpenDocumentFile(file); });
    addDockWidget(Qt::BottomDockWidgetArea, findInFiles_);
    // Docked but hidden until the user asks for Find in Files.
    findInFiles_->hide();

    QMenu* mView = menuBar()->addMenu(QStringLiteral("&View"));
    addItems(mView, {"actViewStatusbar", "actViewLineNumbers", "actViewWordWrap", "", "actViewZoomIn", "actViewZoomOut",
                     "actViewZoomReset", "actViewFont"});
    addItems(mView->addMenu(QStringLiteral("&Colour Scheme")),
             {"actViewSchemeDesktop", "actViewSchemeLight", "actViewSchemeDark"});
    // Kept in a member because the language button of the status bar is built from this same menu.
    highlightingMenu_ = new THighlightingMenu(commands_->Highlighters(), this);
    mView->addMenu(highlightingMenu_);

    addItems(menuBar()->addMenu(QStringLiteral("Se&ttings")), {"actSettingsPreferences"});
}

// Lays out the text panels on the left and the language, line break and encoding fields on the
// right. Runs after CreateMenus, whose two menus it attaches.
void TMainFormEditor::CreateStatusBar()
{
    // One width per panel, read by the panel's index, so panels_ must not grow beyond these four
    // without a new entry here.
    constexpr int kWidths[] = {84, 72, 84, 50};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(this);
        // At least the stored width, wider when the text needs it (a caret on line 1132525).
        panels_[i]->setMinimumWidth(kWidths[i]);
        // Panels 0 to 2 are centred; panel 3 is left aligned.
        panels_[i]->setAlignment(i < 3 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        // Widgets added this way can be covered by a temporary status message; the permanent ones
        // below stay visible.
        statusBar()->addWidget(panels_[i]);
    }
    // Dereferences the menu, which must therefore exist by now.
    languageButton_ = CreateLanguageButton(*highlightingMenu_, this);
    statusBar()->addPermanentWidget(languageButton_);
    // The line break saving writes; a click offers the others.
    lineBreakButton_ = new QToolButton(this);
    lineBreakButton_->setObjectName(QStringLiteral("lineBreakButton"));
    lineBreakButton_->setAutoRaise(true);
    // Tab stays with the editor; the keyboard reaches the choice by File → Line Endings.
    lineBreakButton_->setFocusPolicy(Qt::NoFocus);
    // One press opens the menu at once; the button has no action of its own.
    lineBreakButton_->setPopupMode(QToolButton::InstantPopup);
    lineBreakButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lineBreakButton_->setToolTip(QStringLiteral("Line Endings"));
    // The button does not take ownership, so the menu still belongs to the File menu's side.
    lineBreakButton_->setMenu(mLineEndings_);
    statusBar()->addPermanentWidget(lineBreakButton_);
    // The document's encoding, at the right end as desktop editors show it.
    encodingPanel_ = new QLabel(this);
    encodingPanel_->setAlignment(Qt::AlignCenter);
    encodingPanel_->setMinimumWidth(96);
    statusBar()->addPermanentWidget(encodingPanel_);
}

// Opens the search panel, proposing the active document's folder as the place to search.
void TMainFormEditor::actSearchFindInFilesExecute()
{
    // A document without a file name has no folder to offer, and the panel then keeps the one it
    // has. For /home/me/src/a.cpp the offer is /home/me/src.
    if (ActiveDocument && !ActiveDocument->GetFileName().empty())
        findInFiles_->OfferFolder(
            QString::fromStdString(std::filesystem::path(ActiveDocument->GetFileName()).parent_path().string()));
    findInFiles_->show();
    // Showing alone is not enough when the dock shares its place with others as tabs: raising
    // brings it to the front before the search text gets the focus.
    findInFiles_->raise();
    findInFiles_->FocusSearchText();
}

}  // namespace vor
