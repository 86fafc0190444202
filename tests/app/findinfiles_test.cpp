// Find in Files: which files are searched and how, the panel's run on its worker, and opening a result.
#include "app/appfixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include "app/altkeys.h"
#include "app/filesearch.h"
#include "app/findinfilespanel.h"
#include "app/mainform.h"
#include "qt/voreditwidget.h"

namespace vor {
namespace {

using testing::AppTest;

// A folder of files: some searched, some passed over.
class FileTree {
public:
    // The names and contents are chosen so that each rule of the search decides at least one file.
    // Several tests spell out the exact rows and file counts, so a file added here changes what
    // they must expect.
    FileTree()
    {
        std::filesystem::create_directories(dir.File("sub"));
        std::filesystem::create_directories(dir.File(".git"));
        testing::WriteFile(dir.File("a.c"), "foo1 x\nbar\nfoo22\n");
        testing::WriteFile(dir.File("b.h"), "int foo3;\r\n");
        testing::WriteFile(dir.File("mac.h"), "one\rtwo foo11\r");
        testing::WriteFile(dir.File("notes.txt"), "foo4\n");
        testing::WriteFile(dir.File("sub/c.c"), "  FOO5 and foo6\n");
        // Windows-1252: the typed é is byte E9 there.
        testing::WriteFile(dir.File("latin.c"), "caf\xE9 foo7\n");
        // The length is given because a plain C string would end at the zero byte: 4 letters and
        // digits plus 3 control bytes make 7. The foo8 in front would match, so its absence from
        // the results shows that the file was skipped as binary.
        testing::WriteFile(dir.File("binary.c"), std::string("foo8\0\1\2", 7));
        testing::WriteFile(dir.File(".hidden.c"), "foo9\n");
        testing::WriteFile(dir.File(".git/d.c"), "foo10\n");
        // Following the link would report the hits of a.c a second time under the name link.c.
        std::filesystem::create_symlink(dir.File("a.c"), dir.File("link.c"));
    }
    testing::TempDir dir;
};

// path:line:column:length of each hit, paths relative to the tree.
std::vector<std::string> SearchTree(const FileTree& tree, TFileSearchQuery query, const char* patterns)
{
    // One searcher serves the whole tree, so the query is prepared once and reused for files in
    // different encodings.
    TFileSearcher searcher(std::move(query));
    std::vector<std::string> found;
    // The walk wants a stop flag; nothing sets it here, so the walk runs to its end.
    std::atomic<bool> stop{false};
    ForEachFileIn(tree.dir.Path(), SplitNamePatterns(patterns), stop, [&](const std::string& path) {
        const std::string name = std::filesystem::relative(path, tree.dir.Path()).string();
        searcher.SearchFile(path, [&](const TFileSearchHit& hit) {
            found.push_back(name + ":" + std::to_string(hit.Line) + ":" + std::to_string(hit.Column) + ":" +
                            std::to_string(hit.Length) + " " + ShownLine(hit));
        });
    });
    return found;
}

TEST(FileSearch, SearchesTheVisibleTextFilesThatMatchTheNames)
{
    FileTree tree;
    // Case is ignored unless asked for, so FOO5 matches. A line is reported once, at its first
    // match: foo6 on the same line adds no row. In latin.c the é takes one position, which puts
    // foo7 at column 6. The expected order also fixes the order of the walk.
    EXPECT_EQ(SearchTree(tree, {.Text = "foo\\d+", .RegularExpression = true}, "*.c;*.h"),
              (std::vector<std::string>{"a.c:1:1:4 foo1 x", "a.c:3:1:5 foo22", "b.h:1:5:4 int foo3;",
                                        "latin.c:1:6:4 caf\xC3\xA9 foo7", "mac.h:2:5:5 two foo11",
                                        "sub/c.c:1:3:4   FOO5 and foo6"}));
    // An empty pattern list lets every name through. With case respected FOO5 no longer matches,
    // and foo6 starts at column 12, after two blanks, "FOO5", a blank, "and" and another blank.
    EXPECT_EQ(SearchTree(tree, {.Text = "foo6", .CaseSensitive = true, .WholeWords = true}, ""),
              (std::vector<std::string>{"sub/c.c:1:12:4   FOO5 and foo6"}));
    // The typed text in each file's encoding: two bytes in UTF-8, one in Windows-1252.
    EXPECT_EQ(SearchTree(tree, {.Text = "\xC3\xA9 f"}, "*"),
              (std::vector<std::string>{"latin.c:1:4:3 caf\xC3\xA9 foo7"}));
    // The dot is an ordinary character without the regular expression option, and the line break
    // between "foo1 x" and "bar" in a.c does not stand in for it.
    EXPECT_EQ(SearchTree(tree, {.Text = "foo1 x.bar"}, "*"), std::vector<std::string>{}) << "text as typed";
}

TEST(FileSearch, NamesAndBinaries)
{
    // Semicolons and commas both separate patterns, and the blanks around each are dropped.
    const std::vector<std::string> patterns = SplitNamePatterns(" *.c; *.h,Makefile ");
    EXPECT_EQ(patterns, (std::vector<std::string>{"*.c", "*.h", "Makefile"}));
    EXPECT_TRUE(NameMatches(patterns, "x.h"));
    EXPECT_TRUE(NameMatches(patterns, "Makefile"));
    EXPECT_FALSE(NameMatches(patterns, "x.cpp"));
    EXPECT_TRUE(NameMatches({}, "anything"));
    // Only the first 8192 bytes are examined for a zero byte. At offset 8191 it is the last one
    // seen; at offset 8192, on the next line, it goes unnoticed.
    EXPECT_TRUE(LooksBinary(std::string(8191, 'a') + '\0'));
    EXPECT_FALSE(LooksBinary(std::string(8192, 'a') + '\0'));
    TFileSearcher invalid({.Text = "a(", .RegularExpression = true});
    ASSERT_TRUE(invalid.Error().has_value());
    // The offset is the length of "a(": the error is placed at the end of the pattern, where the
    // closing parenthesis is missed.
    EXPECT_EQ(invalid.Error()->Offset, 2);
}

// The panel is taken from the window, so it is only valid while that window is open. A test that
// reopens the window must fetch the panel again.
class FindInFilesTest : public AppTest {
protected:
    FindInFilesTest()
    {
        OpenWindow();
        panel = window->FindInFiles();
    }
    // The worker's results arrive through the event loop; a generous cap keeps a fault from hanging.
    void WaitUntilDone()
    {
        for (int i = 0; i < 60000 && panel->Running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::processEvents();
        }
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_FALSE(panel->Running());
    }
    // Flattens the two levels of the tree, files on top and their hits below, into one list in
    // display order. The texts of the file rows are left out.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        QTreeWidget& results = panel->Results();
        for (int i = 0; i < results.topLevelItemCount(); ++i)
            for (int j = 0; j < results.topLevelItem(i)->childCount(); ++j)
                rows.push_back(results.topLevelItem(i)->child(j)->text(0).toStdString());
        return rows;
    }

    TFindInFilesPanel* panel = nullptr;
};

TEST_F(FindInFilesTest, ResultsStreamInAndOpenAtTheMatch)
{
    FileTree tree;
    Idle();
    window->Action("actSearchFindInFiles")->trigger();
    // A widget does not count as visible until its window is shown, so not being hidden is
    // accepted as well.
    EXPECT_TRUE(panel->isVisible() || !panel->isHidden());
    EXPECT_EQ(window->Action("actSearchFindInFiles")->shortcut(), QKeySequence("Ctrl+Shift+F"));
    panel->SetFolder(QString::fromStdString(tree.dir.Path()));
    panel->SetNamePatterns("*.c");
    panel->SetRegularExpression(true);
    // Two digits are required, so of the files named *.c only foo22 in a.c fits; foo1, FOO5, foo6
    // and foo7 have one digit each.
    panel->SetSearchText("foo(\\d)\\d");
    panel->Start();
    WaitUntilDone();
    const std::string a = tree.dir.File("a.c");
    EXPECT_EQ(Rows(), (std::vector<std::string>{a + ":3:foo22"}));
    // The count of 4 is one more than the text files that "*.c" admits, a.c, latin.c and sub/c.c:
    // a file can count as searched without its text being matched.
    EXPECT_TRUE(panel->Progress().startsWith("Done: 1 lines in 1 files, 4 files searched")) << panel->Progress().toStdString();
    EXPECT_EQ(Count(), 0) << "files are read, not opened";

    // Opening the row opens the file with the match selected.
    panel->OpenResult(panel->Results().topLevelItem(0)->child(0));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Editor(0).GetFileName(), a);
    EXPECT_EQ(Edit(0).SelFirst(), (TPoint{1, 3}));
    // The end of the selection lies behind the match: column 1 plus length 5 gives 6.
    EXPECT_EQ(Edit(0).SelLast(), (TPoint{6, 3}));

    // An invalid pattern is told and searches nothing.
    panel->SetSearchText("foo(");
    panel->Start();
    // The pattern is checked before any worker starts, so the panel is idle as soon as Start
    // returns.
    EXPECT_FALSE(panel->Running());
    EXPECT_TRUE(panel->Progress().contains("missing closing parenthesis")) << panel->Progress().toStdString();
}

TEST_F(FindInFilesTest, AllOpenDocumentsAsTheScope)
{
    window->OpenDocumentFile({});
    Edit(0).Lines().SetText("one\ntwo needle\n");
    window->OpenDocumentFile({});
    Edit(1).Lines().SetText("needle\nthree");
    panel->SetScope(TFindInFilesPanel::fsOpenDocuments);
    panel->SetSearchText("NEEDLE");
    panel->Start();
    WaitUntilDone();
    // Documents without a file are searched in memory and named by their untitled number. The
    // capital NEEDLE finds the small one because case is ignored by default.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"(untitled 1):2:two needle", "(untitled 2):1:needle"}));
    panel->OpenResult(panel->Results().topLevelItem(0)->child(0));
    // The second document was opened last, so the row has to lead back to the first. "needle"
    // starts at column 5 of "two needle" and, six characters long, ends before column 11.
    EXPECT_EQ(Edit(0).SelFirst(), (TPoint{5, 2}));
    EXPECT_EQ(Edit(0).SelLast(), (TPoint{11, 2}));
}

TEST_F(FindInFilesTest, StopEndsTheRunAndKeepsWhatWasFound)
{
    testing::TempDir many;
    for (int i = 0; i < 400; ++i)
        testing::WriteFile(many.File("f" + std::to_string(1000 + i) + ".txt"), std::string(20000, 'x') + "\nneedle\n");
    panel->SetFolder(QString::fromStdString(many.Path()));
    panel->SetSearchText("needle");
    panel->Start();
    EXPECT_TRUE(panel->Running());
    panel->Stop();
    // Stop only asks the worker to end, so the test still waits for the run to finish.
    WaitUntilDone();
    // The worker may be through before it notices the request, so either ending is right and the
    // number of rows can only be bounded.
    EXPECT_TRUE(panel->Progress().startsWith("Stopped") || panel->Progress().startsWith("Done"))
        << panel->Progress().toStdString();
    EXPECT_LE(Rows().size(), 400u);
    // A new run starts afresh.
    panel->Start();
    WaitUntilDone();
    // Exactly 400 rows also shows that those of the stopped run were cleared; otherwise they would
    // add to the count.
    EXPECT_EQ(Rows().size(), 400u);
    EXPECT_TRUE(panel->Progress().startsWith("Done: 400 lines in 400 files, 400 files searched"));
    // Closing the window in the middle of a run stops it; nothing arrives afterwards.
    panel->Start();
    CloseWindow();
    // Handles whatever events are still queued, so that a late result would show up here. The
    // panel went with its window and is not touched again.
    Flush();
}

TEST_F(FindInFilesTest, ItsChoicesAreRemembered)
{
    panel->SetNamePatterns("*.c;*.h");
    panel->SetRegularExpression(true);
    panel->SetWholeWords(true);
    panel->SetScope(TFindInFilesPanel::fsOpenDocuments);
    CloseWindow();
    OpenWindow();
    // The old pointer belonged to the closed window; the choices must come from what was stored,
    // not from the old panel.
    panel = window->FindInFiles();
    const TFindInFilesSettings kept = panel->Settings();
    EXPECT_EQ(kept.NamePatterns, "*.c;*.h");
    EXPECT_TRUE(kept.RegularExpression);
    // Left unset above, so it shows that the options are stored separately and not mixed up.
    EXPECT_FALSE(kept.CaseSensitive);
    EXPECT_TRUE(kept.WholeWords);
    EXPECT_TRUE(kept.OpenDocuments);
}

TEST_F(FindInFilesTest, HostileFilesAreSkippedAndOddNamesOpen)
{
    testing::TempDir odd;
    const std::string name = odd.File("caf\xE9.c");  // no valid UTF-8
    testing::WriteFile(name, "x\nfoo12\n");
    // Opening a pipe for reading blocks until someone writes to it, so a worker that tried would
    // never finish.
    ASSERT_EQ(::mkfifo(odd.File("pipe.c").c_str(), 0600), 0);
    // Sparse: 2 GiB long, nothing on disk; over the size that is read.
    {
        std::ofstream sparse(odd.File("huge.c"), std::ios::binary);
    }
    // The file must exist before it can be resized, hence the stream in its own block, closed by
    // now. The wide type is needed because 2 shifted by 30 bits is 2147483648, one more than an
    // int holds.
    std::filesystem::resize_file(odd.File("huge.c"), std::uintmax_t{2} << 30);
    panel->SetFolder(QString::fromStdString(odd.Path()));
    panel->SetSearchText("foo12");
    panel->Start();
    WaitUntilDone();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(panel->Progress().startsWith("Done: 1 lines in 1 files, 2 files searched")) << panel->Progress().toStdString();
    panel->OpenResult(panel->Results().topLevelItem(0)->child(0));
    ASSERT_EQ(Count(), 1);
    // Compares the bytes of the path: E9 must come through the panel unchanged, although text
    // shown on screen cannot carry it as valid UTF-8.
    EXPECT_EQ(Editor(0).GetFileName(), name);
    EXPECT_EQ(Edit(0).SelFirst(), (TPoint{1, 2}));
}

TEST_F(FindInFilesTest, EscapeGivesTheKeyboardBackToTheDocument)
{
    window->OpenDocumentFile({});
    window->show();
    // Keyboard focus exists only in an active window; without this there would be no focus widget
    // to compare.
    QApplication::setActiveWindow(window.get());
    Editor(0).Form()->VorEditorWidget().setFocus();
    Flush();
    Idle();
    window->Action("actSearchFindInFiles")->trigger();
    Flush();
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(panel->isAncestorOf(field));
    // Through the window, as a real key comes, so that shortcuts see it.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    Flush();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&Editor(0).Form()->VorEditorWidget()));
}

TEST_F(FindInFilesTest, ThePanelsAltKeysLeaveTheMenusTheirs)
{
    // The panel's captions are added to those of the menu bar under the same keys, so a key
    // claimed by both, or twice within one of them, ends up with several captions and is reported
    // as shared.
    testing::TAltKeyCaptions keys = testing::MenuBarAltKeys(*window->menuBar());
    for (const auto& [key, captions] : testing::AltKeyCaptions(*panel))
        keys[key].append(captions);
    EXPECT_EQ(testing::SharedAltKeys(keys), std::vector<std::string>());
}

}  // namespace
}  // namespace vor
