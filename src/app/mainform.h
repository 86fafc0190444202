// The main window's base: menus, status bar, the window's own actions, the recent-files menu and
// the settings file. Documents come from CreateDocument, which the workbook window provides.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>

#include "app/commandline.h"
#include "app/preferencesdialog.h"
#include "app/settings.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace vor {

class IAppDialogs;
class IEditorDocument;
class TCommandsDataModule;
class THighlightingMenu;
class TFindInFilesPanel;
class TIdleUpdate;
class TRecoveryStore;

class TMainFormEditor : public QMainWindow {
public:
    // Reads the settings file; the command line is opened by OpenCommandLineFiles.
    TMainFormEditor(IAppDialogs& dialogs, std::string settingsFile, TStartup startup);
    // Writes the settings file and frees the commands module.
    ~TMainFormEditor() override;

    // An empty name starts a new document; an open file only comes to the front. The document
    // opened or brought to the front, if any.
    std::shared_ptr<IEditorDocument> OpenDocumentFile(const std::string& name);
    // Opens the parameters in order (only the first unless all); false when there are none.
    bool OpenCommandLineFiles(bool all);
    // Each file with its caret where the argument says; "-" takes standardInput.
    void OpenFileArguments(const std::vector<TFileArgument>& files, const std::string& standardInput);
    // The command line's files; without any, on the program's own start, the last session or
    // one untitled document.
    void OpenStartFiles();
    // Brings the window over the others, as a later start asks.
    void RaiseWindow();
    // Takes the open pages as the session to write; called before the documents close.
    void RememberSession();
    [[nodiscard]] const TSession& Session() const noexcept { return session_; }
    // What Settings → Preferences shows, from where each choice is kept (the View menu reads the same).
    [[nodiscard]] TPreferences Preferences() const;
    // Every open editor takes them at once; crash recovery's choices wait for the next start.
    void ApplyPreferences(const TPreferences& preferences);

    [[nodiscard]] QAction* Action(std::string_view name) const;
    // The four panels, then the encoding's panel (4).
    [[nodiscard]] QString PanelText(int index) const;
    [[nodiscard]] TIdleUpdate& IdleUpdate() const noexcept { return *idleUpdate_; }
    [[nodiscard]] QMenu* RecentFilesMenu() const noexcept { return mRecentFiles_; }
    [[nodiscard]] QAction* RecentFileItem(int index) const { return miFileMRU_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] bool StatusbarShown() const;
    [[nodiscard]] THighlightingMenu* HighlightingMenu() const noexcept { return highlightingMenu_; }
    [[nodiscard]] QToolButton* LanguageButton() const noexcept { return languageButton_; }
    [[nodiscard]] TFindInFilesPanel* FindInFiles() const noexcept { return findInFiles_; }

    // What the File and Recent Files menus do as they open.
    void mFileClick();
    // The Reopen with Encoding items: the active document's encoding checked.
    void mReopenClick();
    void mRecentFilesClick();

protected:
    virtual std::shared_ptr<IEditorDocument> CreateDocument(const std::string& name);
    // Files dropped on the window open as File → Open opens them, each as a page.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A closed modal dialog gives the keyboard back to this window.
    bool event(QEvent* event) override;
    [[nodiscard]] IAppDialogs& Dialogs() const noexcept { return dialogs_; }

private:
    void CreateActions();
    void CreateMenus();
    void CreateStatusBar();
    void ReadSettings();
    void WriteSettings();
    void OnOpenMRUFile(int index);
    void actFileOpenExecute();
    void actFileCloseAllExecute();
    // Shows the Find in Files panel, the active document's folder offered.
    void actSearchFindInFilesExecute();
    void actViewFontExecute();
    void actSettingsPreferencesExecute();
    // Watching starts or stops with the choice.
    void WatchFiles(bool watch);
    void actUpdateStatusBarPanelsUpdate(QAction& action);
    [[nodiscard]] QLabel* Panel(int index) const;
    void SetPanelText(int index, const QString& text);
    // Watching open files and keeping modified documents for recovery, as the settings say.
    void StartFileSafety();
    // Opens the remembered pages that still exist; false when none was opened.
    bool ReopenSession();

    IAppDialogs& dialogs_;
    std::string settingsFile_;
    TStartup startup_;
    TSession session_;
    TIdleUpdate* idleUpdate_;
    TCommandsDataModule* commands_;
    std::vector<QAction*> actions_;
    QMenu* mRecentFiles_ = nullptr;
    QMenu* mReopen_ = nullptr;
    QMenu* mLineEndings_ = nullptr;
    std::array<QAction*, 5> miFileMRU_{};
    std::array<QLabel*, 4> panels_{};
    QLabel* encodingPanel_ = nullptr;
    THighlightingMenu* highlightingMenu_ = nullptr;
    QToolButton* languageButton_ = nullptr;
    QToolButton* lineBreakButton_ = nullptr;
    TFindInFilesPanel* findInFiles_ = nullptr;
    TFileSafety fileSafety_;
    std::unique_ptr<TRecoveryStore> recoveryStore_;
};

}  // namespace vor
