// The program's start: command-line places, standard input, the last session, the first page.
#include <filesystem>
#include <string>

#include <QStatusBar>

#include "app/appfixture.h"
#include "base/inifile.h"

namespace vor::testing {
namespace {

// Tests of starting the program. Unlike the search tests it opens no window by itself, because
// each test must first lay out files, settings or an earlier session. A session is made by opening
// and closing a window, then read by StartProgram.
class StartTest : public AppTest {
protected:
    TPoint Caret(int index) const { return Doc(index)->GetCaretPosition(); }
    int Current() const { return window->PageControl()->currentIndex(); }
};

TEST_F(StartTest, CommandLinePlacesAndStandardInput)
{
    WriteFile(Path("a.txt"), "one\ntwo\nthree äx\n");
    TStartup startup;
    // Each entry is a name, a line and a column; the one with an empty name and the flag set
    // stands for standard input. a.txt is named twice but gets a single page, so two pages are
    // expected.
    startup.Files = {{Path("a.txt"), 3, 7}, {"", 0, 0, true}, {Path("a.txt"), 2, 0}};
    // The lone byte E9 is not valid UTF-8, so the text is taken as Windows-1252, and the byte
    // itself is kept in the line.
    startup.StandardInput = "caf\xe9\n";
    StartProgram(startup);
    ASSERT_EQ(Count(), 2);
    // The last place named for an open file wins; columns count characters.
    EXPECT_EQ(Caret(0), (TPoint{1, 2}));
    EXPECT_EQ(Doc(1)->GetFileName(), "");
    EXPECT_EQ(Doc(1)->GetEncodingName(), "Windows-1252");
    EXPECT_EQ(Edit(1).Lines()[0], "caf\xe9");
    // Text from standard input is in no file yet, so the page counts as changed.
    EXPECT_TRUE(Doc(1)->GetModified());
    // The call takes line, then column, while TPoint holds column, then line. Column 7 is the ä,
    // behind five letters and a blank.
    Doc(0)->ShowLineColumn(3, 7);
    EXPECT_EQ(Caret(0), (TPoint{7, 3}));
}

TEST_F(StartTest, NamesNeverSavedStayOutOfTheRecentFiles)
{
    WriteFile(Path("real.txt"), "x\n");
    // The last two names exist nowhere on disk. They still open as pages under exactly these
    // names, but must not be remembered.
    OpenWindow({Path("real.txt"), Path("--help"), Path("phantom.txt:2")});
    ASSERT_EQ(Count(), 3);
    CloseWindow();
    OpenWindow();
    ASSERT_EQ(CommandsModule->RecentFileCount(), 1);
    EXPECT_EQ(CommandsModule->RecentFile(0), Path("real.txt"));
}

TEST_F(StartTest, NoFilesAndNoSessionGiveOneUntitledPageWithTheKeyboard)
{
    StartProgram();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(TabText(0), "Untitled1");
    EXPECT_EQ(ActiveDocument, Doc(0));
    // A window made for other uses keeps the plain start: no page.
    CloseWindow();
    // Closing the window wrote the settings. They are removed so that the empty start below
    // depends on nothing but how the window was opened.
    std::filesystem::remove(settingsFile);
    OpenWindow();
    EXPECT_EQ(Count(), 0);
}

TEST_F(StartTest, TheSessionComesBackAtItsCaretsAndActivePage)
{
    for (const char* name : {"a.c", "b.py", "c.txt", "gone.txt"})
        WriteFile(Path(name), "line one\nline two\nline three\n");
    WriteFile(Path("w.txt"), "caf\xe9\n");
    OpenWindow({Path("a.c"), Path("b.py"), Path("c.txt"), Path("gone.txt"), Path("w.txt")});
    // Reopened in a chosen encoding, which must come back with the session.
    Editor(4).RunReopen(TTextEncoding::Windows1252);
    ASSERT_EQ(Doc(4)->GetEncodingName(), "Windows-1252");
    // A language that the .py ending would not give. The assertion below makes sure of that, or
    // the later check would prove nothing.
    Doc(1)->ChooseLanguage("C++");
    const std::string chosen = Doc(1)->GetLanguageName();
    ASSERT_NE(chosen, "Python");
    Edit(0).SetCaretAndSelection(TPoint{3, 2}, TPoint{1, 2}, TPoint{3, 2});
    Edit(1).SetCaretXY(TPoint{5, 3});
    // An untitled page is not kept.
    window->OpenDocumentFile({});
    // The new untitled page is in front now, and it is not kept. Page 1 has to be the active one
    // when the session is stored.
    Doc(1)->BringToFront();
    Flush();
    CloseWindow();
    std::filesystem::remove(Path("gone.txt"));

    StartProgram();
    // Five files less the removed one. The untitled page is missing too, and w.txt moves up from
    // index 4 to 3.
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Doc(0)->GetFileName(), Path("a.c"));
    EXPECT_EQ(Doc(3)->GetFileName(), Path("w.txt"));
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Edit(0).CaretXY(), (TPoint{3, 2}));
    EXPECT_EQ(Edit(0).SelAnchor(), (TPoint{1, 2}));
    EXPECT_EQ(Edit(1).CaretXY(), (TPoint{5, 3}));
    EXPECT_EQ(Doc(1)->GetLanguageName(), chosen);
    EXPECT_EQ(Doc(3)->GetEncodingName(), "Windows-1252");
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "1 file of the last session no longer exists");
}

// Two ways to leave a stored session closed: naming a file at the start, and turning the setting
// off.
TEST_F(StartTest, FilesOnTheCommandLineOrTheSettingTurnedOffLeaveTheSessionClosed)
{
    WriteFile(Path("a.txt"), "a\n");
    WriteFile(Path("b.txt"), "b\n");
    OpenWindow({Path("a.txt")});
    CloseWindow();
    StartProgram(StartupWithFiles({Path("b.txt")}));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Doc(0)->GetFileName(), Path("b.txt"));
    // The File menu's setting, kept in the settings file.
    Idle();
    ASSERT_TRUE(window->Action("actFileReopenSession")->isChecked());
    // The action is a checked switch, so triggering it turns the setting off.
    window->Action("actFileReopenSession")->trigger();
    CloseWindow();
    // The fallback is 1, so a key that was never written would fail this check.
    EXPECT_EQ(TIniFile(settingsFile).ReadInteger("Session", "Reopen", 1), 0);
    StartProgram();
    // The session now names b.txt, yet the program starts with one untitled page.
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Doc(0)->GetFileName(), "");
}

TEST_F(StartTest, ADamagedSessionLosesOnlyItsDamagedPages)
{
    WriteFile(Path("a.txt"), "a\nb\n");
    {
        // The block ends the ini object's life before the program starts and reads the same file.
        TIniFile ini(settingsFile);
        // Page 1 has no file name, page 2 a caret that is no number, page 3 a top line below zero,
        // and the active page lies beyond the count.
        for (const auto& [key, value] : {std::pair{"Count", "3"}, {"ActivePage", "9"}, {"File1", ""},
                                         {"Caret1", "1,1"}, {"File2", ""}, {"File3", ""}, {"Caret3", "1,2"},
                                         {"Caret2", "x,1"}, {"TopLine3", "-5"}})
            ini.WriteString("Session", key, value);
        // The path is known only at run time, so it replaces the empty values from the list.
        ini.WriteString("Session", "File2", Path("a.txt"));
        ini.WriteString("Session", "File3", Path("a.txt"));
    }
    StartProgram();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Edit(0).CaretXY(), (TPoint{1, 2}));
}

}  // namespace
}  // namespace vor::testing
