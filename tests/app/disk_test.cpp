// Files changed, replaced, truncated or deleted under open documents, and saving over them.
#include <filesystem>

#include <QTest>
#include <QWindow>

#include "app/diskfixture.h"
#include "app/disktexts.h"
#include "base/exceptions.h"
#include "qt/voreditwidget.h"

namespace vor {
namespace {

using testing::DiskTest;
using testing::Press;
using testing::ReadFile;
using testing::ReplaceByRename;
using testing::SetModificationTime;
using testing::RewriteInPlace;
using testing::WaitFor;
using testing::WriteFile;

// Plays another program that alters files while documents have them open, and checks what the
// editor makes of it. An unmodified document takes over new content by itself, while a modified
// one, or one whose file is gone, shows a bar with choices. Check compares with the disk at once,
// whereas WaitFor leaves the noticing to the watcher and the event loop. Answers to questions are
// queued before the step that asks them, and modalCount tells how many dialogs really appeared.
constexpr auto kNo = TModalResult::mrNo;

// One way of changing a file from outside, with the text the document must show afterwards.
struct OutsideChange {
    const char* name;
    std::function<void(const std::string& path)> apply;
    const char* expected;
};

// The files are written with LF, but the expected texts have CRLF, because the editor hands out
// its lines joined that way.
const OutsideChange kChanges[] = {
    {"rewritten in place", [](const std::string& p) { RewriteInPlace(p, "one\ntwo\nTHREE\nfour\n"); },
     "one\r\ntwo\r\nTHREE\r\nfour\r\n"},
    {"replaced by rename", [](const std::string& p) { ReplaceByRename(p, "one\nTWO\n"); }, "one\r\nTWO\r\n"},
    {"truncated", [](const std::string& p) { std::filesystem::resize_file(p, 0); }, ""},
    {"deleted and recreated",
     [](const std::string& p) {
         std::filesystem::remove(p);
         WriteFile(p, "new\n");
     },
     "new\r\n"},
};

TEST_F(DiskTest, AnUnmodifiedDocumentReloadsSilentlyKeepingCaretAndTopLineWherePossible)
{
    for (const OutsideChange& change : kChanges) {
        SCOPED_TRACE(change.name);
        const std::string path = Path("a.txt");
        WriteFile(path, "one\ntwo\nthree\nfour\n");
        Open(path);
        Edit(0).SetCaretXY(TPoint{2, 3});
        change.apply(path);
        Check();
        EXPECT_EQ(Text(0), change.expected);
        EXPECT_FALSE(Edit(0).Modified());
        EXPECT_FALSE(BarShown(0));
        const std::int32_t lines = Edit(0).Lines().Count();
        EXPECT_EQ(Edit(0).CaretY(), lines >= 3 ? 3 : std::max(lines, 1));
        // Nothing new on disk: nothing happens again.
        Check();
        EXPECT_EQ(Text(0), change.expected);
        // The next change opens the same path again and expects it at index 0, so this page must
        // be gone first.
        Doc(0)->CloseDocument();
        Flush();
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.modalCount, 0);
}

TEST_F(DiskTest, AReloadWaitsForTheSearchRunningOnTheDocument)
{
    const std::string path = Path("a.txt");
    WriteFile(path, "one\ntwo\n");
    Open(path);
    Editor(0).Form()->SetSearchRunning(true);
    WriteFile(path, "new\n");
    Check();
    EXPECT_EQ(Text(0), "one\r\ntwo\r\n");
    Editor(0).Form()->SetSearchRunning(false);
    EXPECT_EQ(Text(0), "one\r\ntwo\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(0), "new\r\n");
}

TEST_F(DiskTest, TheWatcherNoticesChangesWithoutBeingAskedAfterEachRenameToo)
{
    const std::string path = Path("w.txt");
    WriteFile(path, "v0\n");
    Open(path);
    // Every rename puts a different file behind the name, so a watch tied to the earlier file
    // would miss the second and third versions.
    for (const char* version : {"v1\n", "v2\n", "v3\n"}) {
        ReplaceByRename(path, version);
        // The first two characters leave out the LF, so "v1\n" is compared as "v1\r\n".
        EXPECT_TRUE(WaitFor([&] { return ReadFile(path) == version && Text(0) == std::string(version, 2) + "\r\n"; }))
            << version << " not noticed; watched: " << DiskWatcher->WatchedPaths().join(' ').toStdString();
    }
    std::filesystem::remove(path);
    // A deletion is not taken over as an empty text; the bar appears even though nothing was
    // edited.
    EXPECT_TRUE(WaitFor([&] { return BarShown(0); }));
    WriteFile(path, "back\n");
    EXPECT_TRUE(WaitFor([&] { return Text(0) == "back\r\n"; })) << "a recreated file is watched again";
    EXPECT_FALSE(BarShown(0));
}

TEST_F(DiskTest, AModifiedDocumentShowsOneBarAndKeepMineKeepsTextAndUndo)
{
    const std::string path = Path("m.txt");
    WriteFile(path, "disk\n");
    Open(path);
    // Typed as a recorded edit at the start of the text, which gives "mine disk" and something for
    // Undo to take back later.
    Type(0, "mine ");
    RewriteInPlace(path, "other program\n");
    Check();
    ASSERT_TRUE(BarShown(0));
    EXPECT_EQ(BarMessage(0), "The file has changed on disk.");
    // Further changes update the one bar; no dialog is shown for any of them.
    ReplaceByRename(path, "third\n");
    Check();
    Check();
    // Counted by object name in the form, so a second bar stacked on the first would be found.
    EXPECT_EQ(Form(0).findChildren<QWidget*>("diskChangeBar").size(), 1);
    EXPECT_EQ(dialogs.modalCount, 0);

    Choose(0, "Keep mine");
    EXPECT_FALSE(BarShown(0));
    EXPECT_EQ(Text(0), "mine disk\r\n");
    EXPECT_TRUE(Edit(0).Modified());
    EXPECT_TRUE(Edit(0).CanUndo());
    // The undo step from before the change still works, so keeping the text has not reloaded or
    // replaced it.
    Edit(0).Undo();
    EXPECT_EQ(Text(0), "disk\r\n");
    Edit(0).Redo();
    Check();
    EXPECT_FALSE(BarShown(0)) << "the state the user answered for does not ask again";
    // Having seen the new file, the user's save goes ahead without a question.
    EXPECT_TRUE(Form(0).SaveDocument());
    // The editor's text has CRLF, yet the file gets LF, the break it had when it was read.
    EXPECT_EQ(ReadFile(path), "mine disk\n");
    RewriteInPlace(path, "changed once more\n");
    Type(0, "x");
    Check();
    EXPECT_TRUE(BarShown(0)) << "a later change shows the bar again";
}

TEST_F(DiskTest, AFileCutShortUnderAMappedDocumentNamesTheLostLinesAndKeepMineSavesTheRest)
{
    // Large enough to be read where it lies rather than copied in.
    const std::string path = Path("big.txt");
    const std::string line(999, 'a');
    std::string bytes;
    for (int i = 0; i < 17'000; ++i)
        bytes += line + "\n";
    WriteFile(path, bytes);
    Open(path);
    Edit(0).Lines().WaitUntilWhole();
    Type(0, "mine ");
    Edit(0).SetCaretXY(TPoint{1, 17'000});
    Type(0, "end ");

    std::filesystem::resize_file(path, 1000 * 1000);
    Check();
    ASSERT_TRUE(BarShown(0));
    EXPECT_EQ(BarMessage(0), Format(apptext::CutShortOnDisk, 15'999));

    Choose(0, "Keep mine");
    EXPECT_FALSE(BarShown(0));
    ASSERT_EQ(Edit(0).Lines().Count(), 1001);
    EXPECT_EQ(Edit(0).Lines()[0], "mine " + line);
    EXPECT_EQ(Edit(0).Lines()[1000], "end " + line) << "an edited line outlives the lines lost around it";
    EXPECT_FALSE(Edit(0).CanUndo());
    EXPECT_TRUE(Edit(0).Modified());
    ASSERT_TRUE(Form(0).SaveDocument()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
    std::string kept = "mine " + line + "\n";
    for (int i = 1; i < 1000; ++i)
        kept += line + "\n";
    EXPECT_EQ(ReadFile(path), kept + "end " + line + "\n");
}

TEST_F(DiskTest, ReloadAsksFirstNamingTheChangesLost)
{
    const std::string path = Path("r.txt");
    WriteFile(path, "disk\n");
    Open(path);
    // Column 3 lies between "di" and "sk", so typing "mine" gives "diminesk".
    Edit(0).SetCaretXY(TPoint{3, 1});
    Type(0, "mine");
    RewriteInPlace(path, "theirs\nsecond\n");
    Check();

    // Cancelling the question must leave both the text and the bar, so that the user can choose
    // again below.
    dialogs.modalAnswers.push_back(Press("Cancel"));
    Choose(0, "Reload");
    EXPECT_TRUE(BarShown(0));
    EXPECT_EQ(Text(0), "diminesk\r\n");

    // Looks at the wording before pressing the button: the question must name the file and say
    // that unsaved changes would go.
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_TRUE(box && box->text().contains("r.txt") && box->text().contains("unsaved changes"));
        return Press("Reload")(dialog);
    });
    Choose(0, "Reload");
    EXPECT_FALSE(BarShown(0));
    EXPECT_EQ(Text(0), "theirs\r\nsecond\r\n");
    EXPECT_FALSE(Edit(0).Modified());
    EXPECT_EQ(Edit(0).CaretY(), 1);
}

TEST_F(DiskTest, ADeletedFileOffersSaveAgainAndClose)
{
    const std::string path = Path("d.txt");
    WriteFile(path, "kept\n");
    Open(path);
    // Opened before it exists; this second document is the one left when the first closes, hence
    // the count of 1 at the end.
    Open(Path("e.txt"));
    WriteFile(Path("e.txt"), "");
    std::filesystem::remove(path);
    Check();
    ASSERT_TRUE(BarShown(0)) << "even an unmodified document: its text is the only copy left";
    EXPECT_EQ(BarMessage(0), "The file has been deleted or moved on disk.");
    Choose(0, "Save again");
    EXPECT_EQ(ReadFile(path), "kept\n");
    EXPECT_FALSE(BarShown(0));

    // A file moved away counts like a deleted one, since nothing is left under its name.
    std::filesystem::rename(path, Path("moved.txt"));
    Type(0, "x");
    Check();
    ASSERT_TRUE(BarShown(0));
    // No to the save prompt discards the text, so the close must not write the file anew.
    dialogs.messageAnswers.push_back(kNo);
    Choose(0, "Close");
    Flush();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(dialogs.messages.size(), 1U) << "closing a modified document asks as ever";
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DiskTest, SavingOverAFileChangedSinceItWasReadAsks)
{
    const std::string path = Path("s.txt");
    WriteFile(path, "old\n");
    Open(path);
    Type(0, "new ");
    // Check is not called here, so the save itself has to compare the file with what was read.
    RewriteInPlace(path, "someone else's\n");

    dialogs.modalAnswers.push_back(Press("Cancel"));
    EXPECT_FALSE(Form(0).SaveDocument());
    EXPECT_EQ(ReadFile(path), "someone else's\n");
    EXPECT_TRUE(Edit(0).Modified());

    dialogs.modalAnswers.push_back(Press("Overwrite"));
    EXPECT_TRUE(Form(0).SaveDocument());
    EXPECT_EQ(ReadFile(path), "new old\n");
    EXPECT_FALSE(Edit(0).Modified());

    // Our own save is the known state now: the next one asks nothing.
    Type(0, "again ");
    EXPECT_TRUE(Form(0).SaveDocument());
    EXPECT_EQ(dialogs.modalCount, 2);

    // A file named but absent when opened, created meanwhile by someone else, is not overwritten silently.
    const std::string later = Path("later.txt");
    // For this document the known state is that no file exists, so one that appears later counts
    // as a change.
    Open(later);
    Type(1, "mine");
    WriteFile(later, "theirs\n");
    dialogs.modalAnswers.push_back(Press("Cancel"));
    EXPECT_FALSE(Form(1).SaveDocument());
    EXPECT_EQ(ReadFile(later), "theirs\n");
}

// The bar from the keyboard: F6 brings the keys to it, Escape gives them back to the editor, and
// each button answers to its mnemonic.
TEST_F(DiskTest, TheBarIsReachedAndAnsweredFromTheKeyboard)
{
    const std::string path = Path("keys.txt");
    WriteFile(path, "disk\n");
    Open(path);
    Type(0, "mine ");
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget& editor = Form(0).VorEditorWidget();
    editor.setFocus();
    RewriteInPlace(path, "other program\n");
    Check();
    ASSERT_TRUE(BarShown(0));
    QWindow* keys = window->windowHandle();

    QTest::keyClick(keys, Qt::Key_F6);
    ASSERT_TRUE(Form(0).DiskBar()->isAncestorOf(QApplication::focusWidget())) << "F6 goes to the bar";
    const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().remove('&').toStdString(), "Reload");
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &editor) << "Escape goes back to the editor";
    EXPECT_TRUE(BarShown(0));
    EXPECT_EQ(Text(0), "mine disk\r\n") << "no key reached the text";

    QTest::keyClick(keys, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !BarShown(0); })) << "Alt+K keeps mine";
    EXPECT_EQ(Text(0), "mine disk\r\n");
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

// Another program rewrites the file in place, keeping its size, and sets its modification time
// back: the change still shows. Within one tick of the file system's clock even the time of the
// status change stays: saving over it then still asks, as the bytes differ from those read.
TEST_F(DiskTest, ARewriteKeepingSizeAndModificationTimeIsNoticed)
{
    const std::string path = Path("same.txt");
    WriteFile(path, "abc\n");
    SetModificationTime(path, 1'600'000'000);
    Open(path);
    RewriteInPlace(path, "xyz\n");
    SetModificationTime(path, 1'600'000'000);
    Check();
    EXPECT_EQ(Text(0), "xyz\r\n") << "the unmodified document reloads";

    Type(0, "mine ");
    // New permissions change the identity but not the text: nothing to report.
    ::chmod(path.c_str(), 0640);
    Check();
    EXPECT_FALSE(BarShown(0));
    RewriteInPlace(path, "qrs\n");
    SetModificationTime(path, 1'600'000'000);
    // As if the rewrite fell within the tick of the last read.
    Form(0).RememberDiskFile(ReadFileIdentity(path));
    dialogs.modalAnswers.push_back(Press("Cancel"));
    EXPECT_FALSE(Form(0).SaveDocument());
    EXPECT_EQ(dialogs.modalCount, 1) << "asked before overwriting";
    EXPECT_EQ(ReadFile(path), "qrs\n");
}

// An outside program empties the file: the unmodified document follows, and undo gives the
// text back, then counting as modified; redo empties it again, as the file is.
TEST_F(DiskTest, AReloadIsOneStepThatUndoTakesBack)
{
    const std::string path = Path("cut.txt");
    WriteFile(path, "precious\nwords  \n");
    Open(path);
    std::filesystem::resize_file(path, 0);
    Check();
    EXPECT_EQ(Edit(0).Lines().Count(), 0);
    EXPECT_FALSE(Edit(0).Modified());
    Edit(0).Undo();
    EXPECT_EQ(Text(0), "precious\r\nwords  \r\n");
    EXPECT_TRUE(Edit(0).Modified());
    Edit(0).Redo();
    EXPECT_EQ(Text(0).find_first_not_of("\r\n"), std::string::npos) << Text(0);
    EXPECT_LE(Edit(0).Lines().Count(), 1);
    EXPECT_FALSE(Edit(0).Modified());
    Edit(0).Undo();
    ASSERT_TRUE(Form(0).SaveDocument());
    EXPECT_EQ(ReadFile(path), "precious\nwords  \n") << "the text given back is saved as it was";

    // A reload from the bar of a modified document is one step as well.
    Type(0, "mine ");
    const std::string mine = Text(0);
    RewriteInPlace(path, "theirs\n");
    Check();
    dialogs.modalAnswers.push_back(Press("Reload"));
    Choose(0, "Reload");
    EXPECT_EQ(Text(0), "theirs\r\n");
    Edit(0).Undo();
    EXPECT_EQ(Text(0), mine);
    EXPECT_TRUE(Edit(0).Modified());
}

// Interrupted in-place saves keep complete copies of the new text beside the file: opening the
// file says so, and the bar opens or deletes them.
TEST_F(DiskTest, CopiesKeptByInterruptedSavesAreAnnouncedOnTheBar)
{
    const std::string path = Path("big.txt");
    WriteFile(path, "old\n");
    WriteFile(path + ".new-a1B2c3", "new text\n");
    SetModificationTime(path + ".new-a1B2c3", 1'600'000'000);
    WriteFile(path + ".new-Zz9yX8", "newer text\n");
    // Not copies of this file's saves.
    WriteFile(path + ".new-short", "x");
    WriteFile(Path("other.txt.new-a1B2c3"), "x");
    Open(path);
    Check();
    ASSERT_TRUE(BarShown(0)) << "a look at the unchanged file leaves the notice";
    EXPECT_NE(BarMessage(0).find(path + ".new-Zz9yX8"), std::string::npos) << BarMessage(0) << ": the newest";
    EXPECT_NE(BarMessage(0).find("1 older"), std::string::npos) << BarMessage(0);
    Choose(0, "Open the copy");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Editor(1).FileName(), path + ".new-Zz9yX8");
    EXPECT_EQ(Editor(2).FileName(), path + ".new-a1B2c3");
    for (int i = 2; i >= 1; --i) {
        Doc(i)->CloseDocument();
        Flush();
    }

    Doc(0)->CloseDocument();
    Flush();
    Open(path);
    Choose(0, "Delete the copy");
    EXPECT_FALSE(BarShown(0));
    EXPECT_FALSE(std::filesystem::exists(path + ".new-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(path + ".new-Zz9yX8"));
    EXPECT_TRUE(std::filesystem::exists(path + ".new-short"));
    EXPECT_EQ(ReadFile(path), "old\n");
    Doc(0)->CloseDocument();
    Flush();
    Open(path);
    EXPECT_FALSE(BarShown(0)) << "nothing left to mention";
}

}  // namespace
}  // namespace vor
