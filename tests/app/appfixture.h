// A workbook main window under the offscreen platform, with scripted dialogs and scratch files.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "app/checksumgate.h"
#include "app/commandsmodule.h"
#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorfactory.h"
#include "app/editorform.h"
#include "app/idleupdate.h"
#include "app/scripteddialogs.h"
#include "app/searchstate.h"
#include "app/workbookform.h"
#include "editor/customvoredit.h"
#include "support/tempdir.h"

namespace vor::testing {

// One application for the whole test program, on the offscreen platform.
inline void EnsureApplication()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

class AppTest : public ::testing::Test {
protected:
    AppTest()
    {
        EnsureApplication();
        // Recovery files of the test's own, never the user's.
        ::setenv("XDG_STATE_HOME", stateDir.Path().c_str(), 1);
        DocumentFactory = std::make_unique<TEditorFactory>(dialogs);
    }
    ~AppTest() override
    {
        CloseWindow();
        ClearActiveReferences();
        DocumentFactory.reset();
        ClearSearchState();
    }

    // The command line opens once the message loop runs.
    void OpenWindow(std::vector<std::string> parameters = {})
    {
        window = std::make_unique<TWorkbookMainForm>(dialogs, settingsFile, std::move(parameters));
        Flush();
    }
    // As the program starts: the last session, or one untitled document, when no file is named.
    void StartProgram(TStartup startup = {})
    {
        startup.RestoreSession = true;
        window = std::make_unique<TWorkbookMainForm>(dialogs, settingsFile, std::move(startup));
        Flush();
    }
    // Destroys the window as the program's end does: documents closed, settings written.
    void CloseWindow()
    {
        window.reset();
        Flush();
    }
    // Lets queued calls run: closed pages free themselves.
    static void Flush() { QCoreApplication::processEvents(); }
    void Idle() { window->IdleUpdate().RunAll(); }

    int Count() const { return DocumentFactory->DocumentCount(); }
    std::shared_ptr<IEditorDocument> Doc(int index) const { return DocumentFactory->DocumentAt(index); }
    TEditor& Editor(int index) const { return *std::dynamic_pointer_cast<TEditor>(Doc(index)); }
    TVorEdit& Edit(int index) const { return Editor(index).Form()->VorEditor(); }
    QString TabText(int index) const { return window->PageControl()->tabText(index); }
    bool Enabled(const char* action)
    {
        Idle();
        return window->Action(action)->isEnabled();
    }
    std::string Path(const std::string& name) const { return dir.File(name); }

    TempDir dir;
    // Where the program keeps its state (recovery files): beside the test's files, not among them.
    TempDir stateDir;
    std::string settingsFile = dir.File("settings/vormelin.ini");
    ScriptedDialogs dialogs;
    ChecksumGate checksums;
    std::unique_ptr<TWorkbookMainForm> window;
};

}  // namespace vor::testing
