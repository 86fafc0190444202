// The shared actions' enabling rules, the window's actions and the status bar.
#include "app/appfixture.h"

#include <QAction>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "qt/voreditwidget.h"

namespace vor {
namespace {

using testing::AppTest;

// Each test starts with a window that has no documents, since OpenWindow gets no file names here;
// tests open what they need.
class CommandsTest : public AppTest {
protected:
    CommandsTest() { OpenWindow(); }

    // The enabled actions among the module's fifteen, in table order.
    std::string EnabledModuleActions()
    {
        // The idle updates run first, so that the list shows the state after the test's last
        // change.
        Idle();
        std::string names;
        for (QAction* action : CommandsModule->Actions())
            if (action->isEnabled())
                names += (names.empty() ? "" : " ") + action->objectName().toStdString();
        return names;
    }
};

TEST_F(CommandsTest, WithoutADocumentEveryModuleActionIsDisabled)
{
    // An empty string means that not one of the module's actions is enabled. The three actions
    // below are asked of the window by name.
    EXPECT_EQ(EnabledModuleActions(), "");
    EXPECT_FALSE(Enabled("actFileCloseAll"));
    EXPECT_TRUE(Enabled("actFileNew"));
    EXPECT_TRUE(Enabled("actFileOpen"));
}

TEST_F(CommandsTest, ActionsFollowTheActiveDocumentsState)
{
    // An empty file name opens a new untitled document.
    window->OpenDocumentFile({});
    TVorEdit& edit = Edit(0);
    edit.Lines().SetText("alpha beta\ngamma");
    // A new untitled document can be saved, closed, printed and have all selected.
    EXPECT_EQ(EnabledModuleActions(), "actFileSave actFileSaveAs actFileClose actFilePrint actFilePrintPreview "
                                      "actFileExportPdf actFileExportHtml actEditSelectAll actSearchFind "
                                      "actSearchReplace");
    // This action is enabled here but absent from the list above, so it is the window's own and
    // not one of the module's.
    EXPECT_TRUE(Enabled("actFileCloseAll"));

    // Points are column and line, counted from 1. The selection runs from column 1 up to but not
    // including column 6, which is the word alpha.
    edit.SetCaretAndSelection(TPoint{6, 1}, TPoint{1, 1}, TPoint{6, 1});
    EXPECT_TRUE(Enabled("actEditCopy"));
    EXPECT_TRUE(Enabled("actEditCut"));
    EXPECT_TRUE(Enabled("actEditDelete"));

    // The selection stays in place, so copying still has something to work on while the actions
    // that would change the text go off.
    edit.SetReadOnly(true);
    EXPECT_TRUE(Enabled("actEditCopy"));
    EXPECT_FALSE(Enabled("actEditCut"));
    EXPECT_FALSE(Enabled("actEditDelete"));
    EXPECT_FALSE(Enabled("actSearchReplace"));
    EXPECT_TRUE(Enabled("actSearchFind"));
    EXPECT_TRUE(Enabled("actFilePrint")) << "a read-only text prints";
}

TEST_F(CommandsTest, SaveNeedsChangesOnceTheDocumentHasAName)
{
    // Unlike the untitled document above, one read from a file has nothing to save until it is
    // modified.
    testing::WriteFile(Path("a.txt"), "x\n");
    window->OpenDocumentFile(Path("a.txt"));
    EXPECT_FALSE(Enabled("actFileSave"));
    Edit(0).SetModified(true);
    EXPECT_TRUE(Enabled("actFileSave"));
    // The document already has a name, so saving asks for none and no file answer has to be
    // queued.
    window->Action("actFileSave")->trigger();
    EXPECT_FALSE(Edit(0).Modified());
    EXPECT_FALSE(Enabled("actFileSave"));
}

TEST_F(CommandsTest, FindNextNeedsARememberedText)
{
    window->OpenDocumentFile({});
    Edit(0).Lines().SetText("abc");
    EXPECT_TRUE(Enabled("actSearchFind"));
    EXPECT_FALSE(Enabled("actSearchFindNext"));
    EXPECT_FALSE(Enabled("actSearchFindPrev"));
    // The remembered text is state shared by the whole program, set directly here instead of
    // through a dialog. The fixture's destructor clears it, so it does not leak into the next
    // test.
    SearchState().LastSearchText = "b";
    EXPECT_TRUE(Enabled("actSearchFindNext"));
    EXPECT_TRUE(Enabled("actSearchFindPrev"));
}

TEST_F(CommandsTest, EmptiedTextStopsSearchingAndUndoRedoFollowTheLists)
{
    window->OpenDocumentFile({});
    TVorEdit& edit = Edit(0);
    edit.Lines().SetText("abc\n\nd");
    // With a text remembered, it is the emptied document that disables find next and find previous
    // below, not a missing search text.
    SearchState().LastSearchText = "b";
    EXPECT_FALSE(Enabled("actEditUndo"));
    ASSERT_TRUE(Enabled("actEditSelectAll"));
    window->Action("actEditSelectAll")->trigger();
    ASSERT_TRUE(Enabled("actEditDelete"));
    window->Action("actEditDelete")->trigger();
    for (const char* action : {"actSearchFind", "actSearchFindNext", "actSearchFindPrev", "actSearchReplace"})
        EXPECT_FALSE(Enabled(action)) << action;
    EXPECT_TRUE(Enabled("actEditUndo"));
    EXPECT_FALSE(Enabled("actEditRedo"));

    window->Action("actEditUndo")->trigger();
    // Text() ends each line with CR LF, the last one too, although the text was set with bare line
    // feeds and no final one.
    EXPECT_EQ(edit.Lines().Text(), "abc\r\n\r\nd\r\n");
    EXPECT_TRUE(Enabled("actSearchFindNext"));
    EXPECT_TRUE(Enabled("actEditRedo"));
    // The redo list still holds the deletion, as the line before shows, so it is the read-only
    // state that disables redo.
    edit.SetReadOnly(true);
    EXPECT_FALSE(Enabled("actEditRedo"));
    EXPECT_FALSE(Enabled("actEditUndo"));
}

TEST_F(CommandsTest, TheFocusedEditorsDocumentIsActiveAndAMenuDoesNotTakeThat)
{
    window->OpenDocumentFile({});
    window->OpenDocumentFile({});
    // Sends the focus event straight to the editor's widget. That way the test picks the reason
    // itself and needs no window on the screen.
    const auto focus = [this](int index, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QCoreApplication::sendEvent(&Editor(index).Form()->VorEditorWidget(), &event);
    };
    ASSERT_EQ(ActiveDocument, Doc(1));
    focus(0, QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_EQ(ActiveDocument, Doc(0));
    // Opening a menu takes the focus with this reason. The document has to stay active, or the
    // menu's own commands would find nothing to act on.
    focus(0, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(ActiveDocument, Doc(0));
    focus(1, QEvent::FocusOut, Qt::TabFocusReason);  // not the active one: nothing changes
    EXPECT_EQ(ActiveDocument, Doc(0));
    // Leaving for another reason clears the active document and the edit target together, which in
    // turn disables the module's actions.
    focus(0, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(ActiveDocument, nullptr);
    EXPECT_EQ(ActiveEditTarget, nullptr);
    EXPECT_EQ(EnabledModuleActions(), "");
}

// The window on the screen, active, with the keyboard in the last document's editor.
class ShownWindowTest : public CommandsTest {
protected:
    // Reports failure by its result, so callers must wrap it in ASSERT_TRUE: the key strokes that
    // follow depend on the focus being where it is expected.
    bool ShowWithDocuments(int count)
    {
        for (int i = 0; i < count; ++i)
            window->OpenDocumentFile({});
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        // A widget gets the keyboard focus only in an active window, hence the wait before this.
        // The comparison at the end checks that the focus arrived.
        Editor(count - 1).Form()->VorEditorWidget().setFocus();
        Flush();
        return QApplication::focusWidget() == &Editor(count - 1).Form()->VorEditorWidget();
    }
};

TEST_F(ShownWindowTest, TheMenuBarTakingTheKeyboardLeavesTheDocumentActive)
{
    ASSERT_TRUE(ShowWithDocuments(1));
    QTest::keyClicks(QApplication::focusWidget(), "text");
    Idle();
    // Alt pressed and released: the menu bar takes the keyboard to open a menu from it.
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    Flush();
    // Makes sure that the keyboard has really left the editor; otherwise the checks below would
    // pass without testing anything.
    ASSERT_NE(QApplication::focusWidget(), &Editor(0).Form()->VorEditorWidget());
    EXPECT_EQ(ActiveDocument, Doc(0));
    for (const char* action : {"actFileSave", "actFileSaveAs", "actFileClose", "actEditUndo", "actEditSelectAll",
                               "actSearchFind", "actSearchReplace"})
        EXPECT_TRUE(Enabled(action)) << action;
    EXPECT_EQ(window->PanelText(1), "Modified");
    // The document is untitled, so saving asks for a file name. The answer must be queued before
    // the action is triggered.
    dialogs.fileAnswers.push_back(Path("saved.txt"));
    window->Action("actFileSave")->trigger();
    // Compares the four typed characters and leaves aside any line end that saving adds.
    EXPECT_EQ(testing::ReadFile(Path("saved.txt")).substr(0, 4), "text");
}

TEST_F(ShownWindowTest, KeysGoToTheNextDocumentAfterClosingOne)
{
    ASSERT_TRUE(ShowWithDocuments(2));
    Idle();
    // The document is unmodified, so no message answer is queued for closing it. The flush
    // afterwards lets the closed page free itself.
    window->Action("actFileClose")->trigger();  // Ctrl+F4
    Flush();
    ASSERT_EQ(Count(), 1);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, &Editor(0).Form()->VorEditorWidget());
    // The keys go to the widget that has the focus. After "ab" the caret stands behind b, Left
    // moves it between the two letters, and x lands there: "axb".
    QTest::keyClicks(focus, "ab");
    QTest::keyClick(focus, Qt::Key_Left);
    QTest::keyClicks(focus, "x");
    EXPECT_EQ(Edit(0).Lines().Get(0), "axb");
    EXPECT_EQ(ActiveDocument, Doc(0));
}

TEST_F(CommandsTest, StatusBarPanels)
{
    Idle();
    EXPECT_EQ(window->PanelText(0), "");
    window->OpenDocumentFile({});
    TVorEdit& edit = Edit(0);
    edit.Lines().SetText(std::string(11, '\n') + "line twelve");
    edit.SetCaretXY(TPoint{5, 12});
    Idle();
    // The line number is right-aligned in seven places and the column in three, with a blank at
    // the end.
    EXPECT_EQ(window->PanelText(0), "     12:  5 ");
    // Setting the lines from code does not mark the document as modified, so this panel stays
    // empty until SetModified.
    EXPECT_EQ(window->PanelText(1), "");
    EXPECT_EQ(window->PanelText(2), "Insert");

    edit.SetModified(true);
    edit.SetInsertMode(false);
    Idle();
    EXPECT_EQ(window->PanelText(1), "Modified");
    EXPECT_EQ(window->PanelText(2), "Overwrite");
    // Insert mode is still off at this point, so the panel shows that read-only takes precedence
    // over Overwrite.
    edit.SetReadOnly(true);
    Idle();
    EXPECT_EQ(window->PanelText(2), "Read Only");

    // Closing a modified document asks whether to save it. The queued No lets it close without a
    // file name being needed.
    dialogs.messageAnswers.push_back(TModalResult::mrNo);
    Doc(0)->CloseDocument();
    Flush();
    Idle();
    EXPECT_EQ(window->PanelText(0), "");
    EXPECT_EQ(window->PanelText(2), "");
}

TEST_F(CommandsTest, StatusBarSettingSurvivesARestart)
{
    EXPECT_TRUE(window->StatusbarShown());
    window->Action("actViewStatusbar")->trigger();
    Idle();
    EXPECT_FALSE(window->StatusbarShown());
    EXPECT_FALSE(window->Action("actViewStatusbar")->isChecked());
    // Needed before OpenWindow, which builds the new window before its assignment destroys the old
    // one. Without this call the new window would read the settings before the old one had written
    // them.
    CloseWindow();
    OpenWindow();
    EXPECT_FALSE(window->StatusbarShown());
}

// The numbers take 16 + 2 + 2 pixels beside the digit places; without them the gutter is 30 wide.
TEST_F(CommandsTest, LineNumbersFollowTheLineCountInEveryEditorAndSurviveARestart)
{
    // Turns a gutter width back into digit places: 20 pixels are fixed, and the rest is the
    // character width times the places.
    const auto placesOf = [](const TVorEdit& edit) { return (edit.GutterWidth() - 20) / edit.CharWidth(); };
    window->OpenDocumentFile({});
    Idle();
    EXPECT_FALSE(window->Action("actViewLineNumbers")->isChecked());
    EXPECT_EQ(Edit(0).GutterWidth(), 30);
    Edit(0).Lines().SetText(std::string(98, '\n') + "last");
    ASSERT_EQ(Edit(0).Lines().Count(), 99);

    window->Action("actViewLineNumbers")->trigger();
    Idle();
    EXPECT_TRUE(window->Action("actViewLineNumbers")->isChecked());
    EXPECT_EQ(placesOf(Edit(0)), 2);
    const std::int32_t narrow = Edit(0).GutterWidth();
    // Typing the hundredth line widens the gutter by one digit, taking it back narrows it again.
    Edit(0).SetCaretXY(TPoint{5, 99});
    Edit(0).ProcessCommand(ecLineBreak, '\0');
    EXPECT_EQ(placesOf(Edit(0)), 3);
    EXPECT_EQ(Edit(0).GutterWidth(), narrow + Edit(0).CharWidth());
    Edit(0).Undo();
    EXPECT_EQ(Edit(0).GutterWidth(), narrow);
    Edit(0).Lines().SetText(std::string(1000, '\n'));
    EXPECT_EQ(placesOf(Edit(0)), 4);

    window->OpenDocumentFile({});  // a new editor shows them as well
    // A new document has far fewer than ten lines and still gets two places, which is the least
    // the gutter reserves.
    EXPECT_EQ(placesOf(Edit(1)), 2);
    CloseWindow();
    OpenWindow();
    Idle();
    EXPECT_TRUE(window->Action("actViewLineNumbers")->isChecked());
    window->OpenDocumentFile({});
    EXPECT_EQ(placesOf(Edit(0)), 2);
    window->Action("actViewLineNumbers")->trigger();  // off again, in the open editor too
    EXPECT_EQ(Edit(0).GutterWidth(), 30);
    // The settings are written when the window is destroyed, so the file can be read only after
    // this.
    CloseWindow();
    EXPECT_NE(testing::ReadFile(settingsFile).find("ShowLineNumbers=0"), std::string::npos);
}

TEST_F(AppTest, DamagedOrEmptySettingsKeepTheDesignBounds)
{
    const QRect design(186, 133, 514, 346);
    std::filesystem::create_directories(dir.File("settings"));
    // The length 2 is given because the text begins with a null byte, where a plain C string would
    // end. Height=300 is readable, yet the window must keep its design height of 346.
    testing::WriteFile(settingsFile, std::string("\0\xff", 2) + "[Main\nWidth=\x01\x02\n[Main]\nHeight=300\nWidth=0\n");
    OpenWindow();
    EXPECT_EQ(window->geometry(), design);
    EXPECT_TRUE(window->StatusbarShown());
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(AppTest, AStoredRectangleOffTheScreenIsBroughtBack)
{
    std::filesystem::create_directories(dir.File("settings"));
    // The values reach the ends of the 32-bit range, where a sum such as Left plus Width no longer
    // fits: 2147483647 + 2147483647.
    const char* const rectangles[] = {
        "Left=-50000\nTop=70000\nWidth=0x7FFFFFFF\nHeight=90000\n",
        "Left=-2147483648\nTop=-2147483648\nWidth=640\nHeight=480\n",
        "Left=2147483647\nTop=2147483647\nWidth=2147483647\nHeight=2147483647\n",
        "Left=0x80000000\nTop=0\nWidth=0x7FFFFFFF\nHeight=1\n",
    };
    for (const char* rectangle : rectangles) {
        SCOPED_TRACE(rectangle);
        testing::WriteFile(settingsFile, std::string("[Main]\n") + rectangle);
        OpenWindow();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y();
        // A window writes the settings file when it is destroyed. It has to go before the next
        // rectangle is stored, not while the next window is being opened.
        window.reset();
    }
}

TEST_F(AppTest, UnwritableSettingsDoNotStopTheProgramFromClosing)
{
    // A plain file stands where the settings folder would have to be, so the folder cannot be
    // made, whatever rights the user running the test has.
    testing::WriteFile(dir.File("blocker"), "");
    settingsFile = dir.File("blocker/vormelin.ini");
    OpenWindow();
    EXPECT_NO_THROW(CloseWindow());
}

}  // namespace
}  // namespace vor
