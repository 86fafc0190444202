// Modified documents kept in the recovery folder: written, removed, left by a program that ended
// abnormally, and offered, restored or discarded at the next start.
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <QListWidget>
#include <QTest>
#include <map>

#include "app/diskfixture.h"
#include "app/manualclock.h"
#include "app/plantedrecovery.h"
#include "app/filenames.h"
#include "app/recoverychanges.h"
#include "app/recoveryjournal.h"
#include "app/recoverystore.h"
#include "editor/customvoredit.h"
#include "keys/commands.h"
#include "app/settings.h"

namespace vor {
namespace {

using testing::DiskTest;
using testing::DeadPid;
using testing::ManualClock;
using testing::Press;
using testing::ReadFile;
using testing::ReplaceByRename;
using testing::RewriteInPlace;
using testing::WaitFor;
using testing::WriteFile;

namespace fs = std::filesystem;

// The answer "No" to the question asked when a modified document closes: the document goes away
// and its file stays as it is on disk.
constexpr auto kNo = TModalResult::mrNo;


// Runs the editor window in the test's own process, with a clock that moves only when a test
// advances it. Tests either type and call WaitUntilKept to see what is written, or plant files of
// an ended process and call Restart to see them offered. Answers to dialogs are queued before the
// step that raises them, because the dialog runs inside that step.
class RecoveryTest : public DiskTest {
protected:
    // The window again, with a clock the test moves.
    RecoveryTest()
    {
        // The window opened before this constructor ran does not know the test's clock, so it is
        // closed, the clock set, and a new window opened.
        CloseWindow();
        UseRecoveryClock(&clock);
        OpenWindow();
    }
    // This body runs before the members are destroyed, so the window goes while the clock still
    // exists. The pointer is reset afterwards so that nothing keeps the address of a dead member.
    ~RecoveryTest() override
    {
        CloseWindow();
        UseRecoveryClock(nullptr);
    }

    // Names in this folder begin with process number and start time, as in "4000-5.lock" or
    // "4000-71-1.info". The endings .info, .text and .lock tell the description, the text and the
    // running program's mark apart.
    std::string Folder() const { return stateDir.File("vormelin/recovery"); }

    std::vector<std::string> FilesEnding(const std::string& ending) const
    {
        std::vector<std::string> found;
        std::error_code ec;
        // With an error code passed, a folder that does not exist gives an empty range instead of
        // an exception, so "no files" and "no folder yet" both return an empty list.
        for (const auto& item : fs::directory_iterator(Folder(), ec))
            if (item.path().string().ends_with(ending))
                found.push_back(item.path().string());
        // Directory order is unspecified; sorting makes the result repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Lets the quiet time pass and waits until the document's text is in its recovery file.
    const TRecoveryEntry& WaitUntilKept(int index)
    {
        // Two kinds of time are involved: the test's clock is moved past the quiet time to make
        // the document due, then real time is spent waiting for the write to finish. The result
        // refers to the journal's own entry, so a test that later saves or closes the document
        // takes a copy to keep the paths.
        TEditorForm& form = Form(index);
        clock.Advance(TRecoveryJournal::kQuietMs);
        EXPECT_TRUE(WaitFor([&] { return form.Journal() && form.Journal()->UpToDate(); }));
        return form.Journal()->Entry();
    }

    // Whether the entry counts as left behind depends on pid and start together. With a dead pid
    // the start time can be any number, but it must differ between entries of one test, since it
    // keeps them apart even when the pid is the same.
    TRecoveryEntry PlantOrphan(std::int64_t pid, std::uint64_t start, const std::string& text,
                               const std::string& fileName)
    {
        return testing::PlantEntry(Folder(), pid, start, text, fileName);
    }

    // Rewrites a planted entry's description after a change to it.
    static void Describe(const TRecoveryEntry& entry)
    {
        // Changing a field of the entry in memory has no effect on what the next start reads; this
        // writes the description over the old one and leaves the text file alone.
        testing::WritePrivateFile(entry.InfoPath, FormatRecoveryInfo(entry));
    }

    // What a running program keeps of a document: its description and text.
    struct Kept {
        std::string info;
        std::string text;
    };
    // Both files are read into memory because the program removes them when the document is saved
    // or closed; the strings outlive that.
    static Kept Contents(const TRecoveryEntry& live) { return {ReadFile(live.InfoPath), ReadFile(live.TextPath)}; }

    // What is kept of the file after typing at the caret; the page then closes unsaved.
    Kept KeptAfterTyping(const std::string& path, TPoint caret, const std::string& text)
    {
        // Expects no other document to be open, since it works on index 0. The contents are read
        // before closing, which deletes the files, and the answer is queued before CloseDocument
        // asks. The file at path is left unchanged.
        Open(path);
        Edit(0).SetCaretXY(caret);
        Type(0, text);
        const Kept kept = Contents(WaitUntilKept(0));
        dialogs.messageAnswers.push_back(kNo);
        Doc(0)->CloseDocument();
        return kept;
    }

    // Those files as a program that was killed leaves them.
    TRecoveryEntry LeaveAsKilled(const Kept& kept, std::uint64_t start)
    {
        // Starts from the description a live program really wrote and changes only the owner and
        // the paths, so length, checksums, caret and source stay true to the text. For pid 4000
        // and start 71 the files are "4000-71-1.info" and "4000-71-1-1.text". Tests that call this
        // repeatedly pass a new start each time.
        TRecoveryEntry orphan;
        EXPECT_TRUE(ParseRecoveryInfo(kept.info, orphan));
        orphan.Pid = DeadPid();
        orphan.ProcessStart = start;
        const std::string base = Folder() + "/" + std::to_string(orphan.Pid) + "-" + std::to_string(start) + "-1";
        orphan.InfoPath = base + ".info";
        orphan.TextPath = base + "-1.text";
        testing::WritePrivateFile(orphan.TextPath, kept.text);
        Describe(orphan);
        return orphan;
    }

    // Changes are kept of files larger than this, in the window as it is now.
    static void KeepChangesFrom(std::int64_t bytes) { RecoveryStore->SetWholeCopyBelow(bytes); }

    // A file of numbered lines, large enough to be kept as its changes.
    std::string WriteLargeFile(const std::string& name, int lines = 400)
    {
        std::string text;
        for (int i = 1; i <= lines; ++i)
            text += "line " + std::to_string(i) + " of the file, with some words\n";
        WriteFile(Path(name), text);
        // Half the file's size puts this file above the limit. The default 400 lines make 15092
        // bytes, so the limit becomes 7546. It is set on the store of the present window, so a
        // test that restarts and still needs it has to set it again.
        KeepChangesFrom(static_cast<std::int64_t>(text.size()) / 2);
        return Path(name);
    }

    // Comparing these bytes covers line breaks and the end of the last line as well as the words,
    // which comparing line by line would miss.
    static std::string SavedBytes(const TVorEditStringList& lines)
    {
        std::ostringstream out;
        lines.SaveToStream(out);
        return out.str();
    }

    // Waits until the first document is kept, as its changes against the file, and replays them.
    void ExpectKeptAsChangesOf(const std::string& path)
    {
        // The file must still be as it was when the document was read, because the changes refer
        // to its lines by number. The line break style is taken from the description and set after
        // the replay, just before the bytes are compared.
        const TRecoveryEntry kept = WaitUntilKept(0);
        ASSERT_TRUE(kept.Changes);
        TVorEditStringList replay;
        replay.LoadFromFile(path);
        ApplyRecoveryChanges(ReadFile(kept.TextPath), replay);
        replay.SetLineBreakStyle(kept.LineBreak);
        EXPECT_EQ(SavedBytes(replay), SavedBytes(Edit(0).Lines()));
    }

    // Closes the window the normal way and opens a new one, as the next start does.
    void Restart()
    {
        // The offer to recover appears while the new window opens or its events are flushed, so
        // the answer to it has to be queued before this call. The counts and errors in dialogs go
        // on from one start to the next.
        CloseWindow();
        OpenWindow();
        Flush();
    }

    ManualClock clock;
};

TEST_F(RecoveryTest, AModifiedDocumentIsKeptPrivatelyUntilSavedOrClosed)
{
    const std::string path = Path("doc.txt");
    WriteFile(path, "line one\nline two\n");
    Open(path);
    Flush();
    Type(0, "typed ");
    const TRecoveryEntry entry = WaitUntilKept(0);
    // The file on disk still lacks "typed ", so this text can only have come from the document.
    EXPECT_EQ(ReadFile(entry.TextPath), "typed line one\nline two\n") << "what saving would write";
    TRecoveryEntry info;
    ASSERT_TRUE(ParseRecoveryInfo(ReadFile(entry.InfoPath), info));
    // A process number can be used again after its process ends; together with the start time it
    // names one process only.
    EXPECT_EQ(info.Pid, ::getpid());
    EXPECT_EQ(info.ProcessStart, ProcessStartTime(::getpid()));
    EXPECT_EQ(info.FileName, path);
    EXPECT_EQ(info.LineBreak, TLineBreakStyle::lbsLf);
    // Columns count from 1: six characters typed at column 1 leave the caret at column 7.
    EXPECT_EQ(info.Caret.X, 7);
    struct stat st {};
    ASSERT_EQ(::stat(Folder().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the folder and, below, both
    // files are open to their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    for (const std::string& file : {entry.TextPath, entry.InfoPath}) {
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600U) << file;
    }

    // Saving leaves nothing to recover.
    EXPECT_TRUE(Form(0).SaveDocument());
    EXPECT_FALSE(fs::exists(entry.TextPath));
    EXPECT_FALSE(fs::exists(entry.InfoPath));

    // Nor does closing without saving, on the user's word.
    Type(0, "more ");
    // The journal starts anew after a save, so a later change is kept again. The entry is copied
    // because the document it belongs to is closed next.
    const TRecoveryEntry again = WaitUntilKept(0);
    EXPECT_TRUE(fs::exists(again.TextPath));
    dialogs.messageAnswers.push_back(kNo);
    Doc(0)->CloseDocument();
    Flush();
    EXPECT_FALSE(fs::exists(again.TextPath));

    // Nor undoing back to the saved text.
    Open(path);
    Type(0, "x");
    WaitUntilKept(0);
    Edit(0).Undo();
    // Checked without moving the clock or waiting: once the text is back to what was saved, the
    // kept copy goes at once, not after another quiet time.
    EXPECT_TRUE(FilesEnding(".text").empty());
}

TEST_F(RecoveryTest, ChangesThatGoOnAreKeptAtTheIntervalAtTheLatest)
{
    // Settings are read as the window opens, so the file is written while no window is open.
    CloseWindow();
    WriteFile(settingsFile, "[Files]\nRecoveryInterval=5\n");
    OpenWindow();
    window->OpenDocumentFile({});
    const std::int64_t start = clock.NowMs();
    // Minus one means not yet written. It also ends the loop below at the first write, and the
    // limit of 8000 ms ends it if no write ever comes.
    std::int64_t keptAfter = -1;
    // Never a quiet moment: a key every 400 ms.
    while (clock.NowMs() - start < 8000 && keptAfter < 0) {
        Type(0, "k");
        clock.Advance(400);
        // The write may still be under way when the clock has moved; looking before it ends would
        // credit it to a later step.
        ASSERT_TRUE(WaitFor([&] { return !Form(0).Journal()->Busy(); }));
        if (!FilesEnding(".info").empty())
            keptAfter = clock.NowMs() - start;
    }
    // With steps of 400 ms the clock stands at 4800 after twelve keys and at 5200 after thirteen,
    // the first step past the interval of 5 seconds. The bounds 5000 and 5400 allow that one step
    // of delay.
    ASSERT_GE(keptAfter, 0) << "never written while typing went on";
    EXPECT_GE(keptAfter, 5000);
    EXPECT_LE(keptAfter, 5400);
}

TEST_F(RecoveryTest, ANormalEndRemovesWhatWasKept)
{
    window->OpenDocumentFile({});
    Type(0, "untitled text");
    WaitUntilKept(0);
    EXPECT_EQ(FilesEnding(".text").size(), 1U);
    // Confirming asks about the one modified document, and this "No" lets the end go on. The lock
    // file belongs to the program and not to a document, so its removal is checked after the
    // window has closed.
    dialogs.messageAnswers.push_back(kNo);
    ASSERT_TRUE(DocumentFactory->ConfirmCloseAll());
    CloseWindow();
    EXPECT_TRUE(FilesEnding(".text").empty());
    EXPECT_TRUE(FilesEnding(".info").empty());
    EXPECT_TRUE(FilesEnding(".lock").empty());
}

TEST_F(RecoveryTest, FilesOfAnEndedProgramAreOfferedAndRecoveredByteForByte)
{
    const std::string path = Path("crashed.txt");
    // A lone carriage return is used as the line break here and in the kept text, so any
    // conversion on the way through recovering and saving would show in the bytes.
    WriteFile(path, "on disk\r");
    const TFileIdentity disk = ReadFileIdentity(path);
    TRecoveryEntry orphan = PlantOrphan(DeadPid(), 4242, "first\rsecond line\rthird\r", path);
    // The entry is given the file's real identity and checksum, so the file counts as unchanged
    // since the ended program saw it. That is why saving at the end of the test asks nothing.
    orphan.DiskIdentity = disk;
    orphan.DiskChecksum = ChecksumOf("on disk\r");
    Describe(orphan);
    const TRecoveryEntry untitled = PlantOrphan(DeadPid(), 777, "scratch\n", "");

    dialogs.modalAnswers.push_back([&](QDialog& dialog) {
        // The handler returns a value, where the fatal ASSERT macros cannot be used, so the list
        // pointer is tested in the same condition that uses it.
        const QListWidget* list = dialog.findChild<QListWidget*>();
        EXPECT_TRUE(list && list->count() == 2 && !list->findItems("crashed.txt", Qt::MatchContains).isEmpty() &&
                    !list->findItems("Untitled1", Qt::MatchContains).isEmpty());
        return Press("Recover All")(dialog);
    });
    Restart();
    EXPECT_EQ(dialogs.modalCount, 1) << "one dialog for all";
    // ASSERT and not EXPECT, since both documents are accessed by index from here on.
    ASSERT_EQ(Count(), 2);
    // Oldest first: both were saved at the same second, in folder order; find each by name.
    const int crashed = Editor(0).FileName() == path ? 0 : 1;
    EXPECT_EQ(Editor(crashed).FileName(), path);
    EXPECT_TRUE(Edit(crashed).Modified());
    EXPECT_EQ(Edit(crashed).CaretY(), 2);
    EXPECT_EQ(Editor(1 - crashed).FileName(), "");
    EXPECT_TRUE(Edit(1 - crashed).Modified());
    EXPECT_FALSE(fs::exists(orphan.InfoPath));
    EXPECT_FALSE(fs::exists(untitled.InfoPath));
    // The planted descriptions are gone, so these two are new ones: a recovered document is
    // modified and unsaved, and is kept again under the running process.
    EXPECT_EQ(FilesEnding(".info").size(), 2U) << "now kept as this program's own";

    // Undoing a change does not make a recovered text unmodified.
    Type(crashed, "x");
    Edit(crashed).Undo();
    EXPECT_TRUE(Edit(crashed).Modified());
    EXPECT_TRUE(Form(crashed).SaveDocument());
    EXPECT_EQ(ReadFile(path), "first\rsecond line\rthird\r");
    EXPECT_EQ(dialogs.modalCount, 1) << "the file is as the ended program knew it: no question";
}

TEST_F(RecoveryTest, ARecoveredFileAlsoNamedOnTheCommandLineOpensOnce)
{
    const std::string path = Path("again.txt");
    WriteFile(path, "on disk\n");
    // The kept text differs from the file's, so the first line tells at the end which of the two
    // was opened.
    PlantOrphan(DeadPid(), 4243, "recovered text\n", path);
    // A real modal box runs the event loop while it waits: the command line's file opens meanwhile.
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        QCoreApplication::processEvents();
        return Press("Recover All")(dialog);
    });
    // Done by hand instead of with Restart, because the new window has to be given the file as a
    // command line argument.
    CloseWindow();
    OpenWindow({path});
    Flush();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Editor(0).FileName(), path);
    EXPECT_TRUE(Edit(0).Modified());
    EXPECT_EQ(Edit(0).Lines().Get(0), "recovered text");
}

TEST_F(RecoveryTest, DiscardRemovesAndLaterKeepsForTheNextStart)
{
    const TRecoveryEntry orphan = PlantOrphan(DeadPid(), 99, "keep me\n", Path("x.txt"));
    // "Later" must leave the files untouched, which the second start proves by offering them
    // again; only then are they discarded.
    dialogs.modalAnswers.push_back(Press("Later"));
    Restart();
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(fs::exists(orphan.TextPath));

    dialogs.modalAnswers.push_back(Press("Discard All"));
    Restart();
    EXPECT_EQ(dialogs.modalCount, 2);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(fs::exists(orphan.TextPath));
    EXPECT_FALSE(fs::exists(orphan.InfoPath));
    EXPECT_TRUE(FilesEnding(".lock").size() <= 1U) << "only this program's own mark is left";

    // No answer is queued for this start; the count staying at 2 shows that no dialog came up.
    Restart();
    EXPECT_EQ(dialogs.modalCount, 2) << "nothing left to offer";
}

TEST_F(RecoveryTest, FilesOfARunningProgramAreNeverTaken)
{
    // A program still running, known by its process number and start time.
    const pid_t sleeper = ::fork();
    if (sleeper == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Zero means the start time could not be read. The planted entry needs the real value, because
    // a wrong one would make it look like the file of an earlier process with the same number.
    ASSERT_TRUE(WaitFor([&] { return ProcessStartTime(sleeper) != 0; }));
    const TRecoveryEntry running = PlantOrphan(sleeper, ProcessStartTime(sleeper), "theirs\n", "");
    // Another instance holding its mark, whatever its process number says.
    const std::int64_t other = DeadPid();
    // By its number alone this entry would count as left behind. Only the lock on the file named
    // after its pid and start, here "<pid>-5.lock", marks it as in use.
    const TRecoveryEntry locked = PlantOrphan(other, 5, "locked\n", "");
    const std::string lockPath = Folder() + "/" + std::to_string(other) + "-5.lock";
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    // A flock lock belongs to the open file and not to the process, so it also holds against the
    // window under test, which opens the same file from this very process.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    Restart();
    EXPECT_EQ(dialogs.modalCount, 0);
    EXPECT_TRUE(fs::exists(running.TextPath));
    EXPECT_TRUE(fs::exists(locked.TextPath));

    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
    ::close(lock);
    // By now the child has been killed and also reaped, since a process not waited for would still
    // have an entry in the process table, and closing the descriptor has released the lock.
    dialogs.modalAnswers.push_back(Press("Later"));
    Restart();
    EXPECT_EQ(dialogs.modalCount, 1) << "both are offered once their programs are gone";
}

// Three hundred kept documents: the offer fits a small screen and every choice is a key away.
TEST_F(RecoveryTest, ManyEntriesFitTheScreenAndEachIsDecidedFromTheKeyboard)
{
    std::vector<TRecoveryEntry> planted;
    const std::int64_t ended = DeadPid();
    for (int i = 0; i < 300; ++i) {
        // All entries share one dead pid; the start times 1000 to 1299 keep their file names
        // apart.
        planted.push_back(PlantOrphan(ended, 1000 + i, "text " + std::to_string(i) + "\n",
                                      Path("file" + std::to_string(i) + ".txt")));
        // Oldest first.
        planted.back().SavedAt += i;
        // The added i makes each saved time later than the one before, so planted[0] is sure to be
        // the first row, and the keys pressed below hit known entries.
        Describe(planted.back());
    }
    dialogs.modalAnswers.push_back([&](QDialog& dialog) {
        // The handler shows and activates the dialog itself, because focus and key presses need a
        // window that is really active.
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_LE(dialog.frameGeometry().width(), 1024);
        EXPECT_LE(dialog.frameGeometry().height(), 768);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            EXPECT_TRUE(dialog.rect().contains(button->geometry()))
                << button->text().toStdString() << " within the dialog";
            EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString() << " has a mnemonic";
        }
        auto* list = dialog.findChild<QListWidget*>();
        EXPECT_EQ(list->count(), 300);
        EXPECT_TRUE(list->hasFocus()) << "the list takes the keys first";
        // The second and third entries: Down, Shift+Down, Alt+D discards them.
        QWindow* window = dialog.windowHandle();
        // Keys go to the window and not to a widget, so that Qt finds the focused widget and the
        // mnemonics as it does for a user. From the first row, Down moves to the second and
        // Shift+Down adds the third; discarding both leaves 298 of 300.
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Down, Qt::ShiftModifier);
        // A mnemonic presses its button a moment later, as a click shows.
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(WaitFor([&] { return list->count() == 298; }));
        // The first one is recovered with Alt+R.
        QTest::keyClick(window, Qt::Key_Home);
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        EXPECT_TRUE(WaitFor([&] { return list->count() == 297; }));
        QTest::keyClick(window, Qt::Key_Escape);
        return dialog.result();
    });
    Restart();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Editor(0).FileName(), planted[0].FileName);
    EXPECT_FALSE(fs::exists(planted[1].TextPath));
    EXPECT_FALSE(fs::exists(planted[2].TextPath));
    // Of 300 entries two were discarded and one recovered, which leaves 297; the recovered
    // document has a new description of its own.
    EXPECT_EQ(FilesEnding(".info").size(), 297U + 1U) << "Escape keeps the rest for later, beside the recovered one";
}

TEST_F(RecoveryTest, ADamagedTextComesBackUntitledAndMarkedSoThatSavingAsksForAName)
{
    const std::string path = Path("precious.txt");
    WriteFile(path, "the user's file\n");
    const TRecoveryEntry entry = PlantOrphan(DeadPid(), 31, "a whole text of many words\n", path);
    // The description still tells of 27 bytes and their checksum while only 7 are left, as when a
    // write was cut off.
    WriteFile(entry.TextPath, "a whole");
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        const QListWidget* list = dialog.findChild<QListWidget*>();
        EXPECT_TRUE(list && list->item(0)->text().contains("damaged")) << "shown as damaged";
        return Press("Recover All")(dialog);
    });
    Restart();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Editor(0).FileName(), "");
    EXPECT_EQ(Edit(0).Lines().Get(0), "a whole");
    EXPECT_TRUE(Edit(0).Modified());
    ASSERT_TRUE(BarShown(0));
    EXPECT_NE(BarMessage(0).find("damaged"), std::string::npos);
    EXPECT_NE(BarMessage(0).find(path), std::string::npos);
    // No file name stands for a cancelled file dialog: saving then fails, and the file the damaged
    // text came from keeps its contents.
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(Form(0).SaveDocument());
    EXPECT_EQ(dialogs.fileRequests.size(), 1U) << "Save asks for a name";
    EXPECT_EQ(ReadFile(path), "the user's file\n");
}

TEST_F(RecoveryTest, AnUnsafeFolderSwitchesRecoveryOffAndSaysSo)
{
    CloseWindow();
    // The folder is made while no window is open, so that the next start finds it there. Only the
    // folder above it is opened to everybody, which shows that the check goes beyond the recovery
    // folder itself.
    fs::create_directories(Folder());
    ::chmod(stateDir.File("vormelin").c_str(), 0777);
    OpenWindow();
    EXPECT_EQ(RecoveryStore, nullptr);
    ASSERT_EQ(dialogs.errors.size(), 1U);
    EXPECT_NE(dialogs.errors[0].find("Crash recovery is off"), std::string::npos) << dialogs.errors[0];
    EXPECT_NE(dialogs.errors[0].find(stateDir.File("vormelin")), std::string::npos) << dialogs.errors[0];
    ::chmod(stateDir.File("vormelin").c_str(), 0700);
}

TEST(RecoveryInfoTest, DescriptionsRoundTripAnyFileName)
{
    // The description is made of lines, so a line break within a name has to be escaped, and then
    // the percent sign too. "%41" must not come back as "A", and a percent sign at the end has no
    // digits after it. The empty name is that of an untitled document.
    for (const std::string name : {"/plain/name.txt", "/odd/%41 50%\n\rname", "", "/trailing%"}) {
        TRecoveryEntry entry;
        entry.Pid = 12;
        entry.ProcessStart = 34;
        entry.FileName = name;
        entry.Title = "Untitled3";
        entry.LineBreak = TLineBreakStyle::lbsCrLf;
        entry.Caret = TPoint{5, 6};
        entry.TopLine = 4;
        // Each part has a different value, so two parts exchanged in writing or reading would make
        // the comparison fail.
        entry.DiskIdentity = TFileIdentity{true, 1, 2, 3, 4, 5, 6, 7};
        entry.DiskChecksum = 0x123456789ABCDEF0ULL;
        entry.TextPath = "/folder/12-34-1-9.text";
        entry.Length = 99;
        // The highest bit is set, so the value does not fit a signed 64-bit number; reading it as
        // one would lose it.
        entry.Checksum = 0xFEDCBA9876543210ULL;
        TRecoveryEntry read;
        ASSERT_TRUE(ParseRecoveryInfo(FormatRecoveryInfo(entry), read)) << name;
        EXPECT_EQ(read.FileName, name);
        EXPECT_EQ(read.LineBreak, entry.LineBreak);
        EXPECT_EQ(read.Caret.Y, 6);
        EXPECT_EQ(read.TopLine, 4);
        EXPECT_EQ(read.DiskIdentity, entry.DiskIdentity);
        EXPECT_EQ(read.DiskChecksum, entry.DiskChecksum);
        EXPECT_EQ(read.TextPath, "12-34-1-9.text") << "the text's name alone";
        EXPECT_EQ(read.Length, 99);
        EXPECT_EQ(read.Checksum, entry.Checksum);
    }
    TRecoveryEntry ignored;
    // The first text has a good number under a wrong first line, the second the right first line
    // with a word where a number belongs. Each must fail for its own reason.
    EXPECT_FALSE(ParseRecoveryInfo("not a description\nPid=1\n", ignored));
    EXPECT_FALSE(ParseRecoveryInfo("Vormelin recovery 1\nPid=lots\n", ignored));
}

TEST_F(RecoveryTest, SettingsSwitchBothOff)
{
    CloseWindow();
    WriteFile(settingsFile, "[Files]\nWatchFiles=0\nCrashRecovery=0\nRecoveryInterval=2\n");
    // Two seconds is below the least interval allowed and is read as 5.
    EXPECT_EQ(ReadSettings(settingsFile).Safety.RecoveryInterval, 5) << "clamped";
    OpenWindow();
    EXPECT_EQ(DiskWatcher, nullptr);
    EXPECT_EQ(RecoveryStore, nullptr);
    window->OpenDocumentFile({});
    Type(0, "not kept");
    // Without a store a document has no journal at all, so nothing can be written however long the
    // typing goes on.
    EXPECT_EQ(Form(0).Journal(), nullptr);
    CloseWindow();
    const TMainSettings written = ReadSettings(settingsFile);
    EXPECT_FALSE(written.Safety.WatchFiles);
    EXPECT_FALSE(written.Safety.CrashRecovery);
    EXPECT_TRUE(ReadSettings(Path("missing.ini")).Safety.CrashRecovery) << "on by default";
}

TEST_F(RecoveryTest, TheEncodingIsKeptAndComesBackWithTheText)
{
    // Valid UTF-8 that the user chose to read as the code page: the description says so.
    const std::string path = Path("chosen.txt");
    // The two bytes C3 A9 are one letter in UTF-8 and two characters in Windows-1252. Both
    // readings are valid, so only the recorded choice can tell which was meant.
    WriteFile(path, "caf\xC3\xA9\n");
    Open(path);
    Form(0).ReopenWithEncoding(TTextEncoding::Windows1252);
    Type(0, "x");
    EXPECT_EQ(WaitUntilKept(0).Encoding, "Windows-1252");

    const auto plant = [&](std::uint64_t start, const std::string& text, const std::string& name,
                           const std::string& encoding) {
        TRecoveryEntry entry = PlantOrphan(DeadPid(), start, text, Path(name));
        entry.Encoding = encoding;
        Describe(entry);
    };
    // The same bytes under two encoding names: the name decides. With "bytes" the text itself
    // does: E9 before a line break is not valid UTF-8 and is read as Windows-1252, while C3 A9 is
    // valid and is read as UTF-8.
    plant(1, "caf\xC3\xA9\n", "a.txt", "Windows-1252");
    plant(2, "caf\xC3\xA9\n", "b.txt", "UTF-8");
    // Descriptions that name no encoding: the bytes tell.
    plant(3, "caf\xE9\n", "c.txt", "bytes");
    plant(4, "caf\xC3\xA9\n", "d.txt", "bytes");
    dialogs.modalAnswers.push_back(Press("Recover All"));
    Restart();
    // Four and not five: chosen.txt was still open and modified, but the window closed normally,
    // so its copy was removed and is not offered.
    ASSERT_EQ(Count(), 4);
    // Looked up by name, because entries saved within the same second come back in no promised
    // order.
    std::map<std::string, TTextEncoding> encodings;
    for (int i = 0; i < Count(); ++i)
        encodings[ExtractFileName(Editor(i).FileName())] = Edit(i).Encoding();
    EXPECT_EQ(encodings, (std::map<std::string, TTextEncoding>{{"a.txt", TTextEncoding::Windows1252},
                                                               {"b.txt", TTextEncoding::Utf8},
                                                               {"c.txt", TTextEncoding::Windows1252},
                                                               {"d.txt", TTextEncoding::Utf8}}));
}

// Each sequence of edits to a large file, kept and replayed on the file: the document's bytes.
TEST_F(RecoveryTest, EditsOfALargeFileAreKeptAsChangesThatGiveBackTheTextByteForByte)
{
    using Edits = std::function<void(TVorEdit&)>;
    const auto at = [](TVorEdit& edit, int x, int y) { edit.SetCaretXY(TPoint{x, y}); };
    const auto select = [](TVorEdit& edit, TPoint from, TPoint to) { edit.SetCaretAndSelection(to, from, to); };
    // The last field tells what is expected to be written: true for a record of the edits against
    // the file, false for the whole text.
    struct Row {
        const char* name;
        Edits edits;
        bool changes;
    };
    const std::vector<Row> rows = {
        {"one character typed", [&](TVorEdit& e) { at(e, 3, 200); e.ReplaceSelectionRecorded("x"); }, true},
        {"typing on several lines, a break in one",
         [&](TVorEdit& e) {
             at(e, 1, 1);
             e.ReplaceSelectionRecorded("top ");
             at(e, 6, 100);
             e.ReplaceSelectionRecorded("a\nb");
             at(e, 1, 400);
             e.ReplaceSelectionRecorded("last ");
         },
         true},
        {"lines deleted, first and last among them",
         [&](TVorEdit& e) {
             at(e, 1, 1);
             e.ProcessCommand(ecDeleteLine, 0);
             at(e, 1, 50);
             for (int i = 0; i < 5; ++i)
                 e.ProcessCommand(ecDeleteLine, 0);
             at(e, 1, e.Lines().Count());
             e.ProcessCommand(ecDeleteLine, 0);
         },
         true},
        {"several lines pasted over a selection",
         [&](TVorEdit& e) {
             select(e, TPoint{4, 10}, TPoint{2, 14});
             e.ReplaceSelectionRecorded("pasted 1\npasted 2\r\npasted 3\n");
         },
         true},
        {"typing undone and redone in part",
         [&](TVorEdit& e) {
             at(e, 2, 30);
             e.ReplaceSelectionRecorded("one");
             // Each group break ends an undo step. Two undos then take back the last typing and
             // the deletion, and the redo repeats the deletion, so the record must hold the first
             // typing and the deletion but not the last edit.
             e.UndoList().AddGroupBreak();
             at(e, 1, 31);
             e.ProcessCommand(ecDeleteLine, 0);
             e.UndoList().AddGroupBreak();
             at(e, 1, 60);
             e.ReplaceSelectionRecorded("two\nthree");
             e.Undo();
             e.Undo();
             e.Redo();
         },
         true},
        {"line endings changed", [&](TVorEdit& e) { e.SetLineBreakStyleRecorded(TLineBreakStyle::lbsCrLf); }, true},
        {"a rare word replaced everywhere, by two lines",
         [&](TVorEdit& e) {
             at(e, 1, 1);
             EXPECT_EQ(e.SearchReplaceText("line 7 ", "seven\nlines ", TVorSearchReplaceOptions{
                                                                            TVorSearchReplaceOption::sroReplaceAll,
                                                                            TVorSearchReplaceOption::sroEntireScope}),
                       1);
         },
         true},
        {"every line replaced: kept whole",
         [&](TVorEdit& e) {
             // Every one of the 400 lines differs from the file, so a record of the changes would
             // save nothing over the text.
             EXPECT_EQ(e.SearchReplaceText("words", "WORDS", TVorSearchReplaceOptions{
                                                                 TVorSearchReplaceOption::sroReplaceAll,
                                                                 TVorSearchReplaceOption::sroEntireScope}),
                       400);
         },
         false},
        {"everything deleted and typed anew: kept whole",
         [&](TVorEdit& e) {
             select(e, TPoint{1, 1}, TPoint{1, 401});
             e.ReplaceSelectionRecorded("new\n");
         },
         false},
    };
    const std::string path = WriteLargeFile("large.txt");
    const std::string source = ReadFile(path);
    for (const Row& row : rows) {
        Open(path);
        row.edits(Edit(0));
        ASSERT_TRUE(Edit(0).Modified()) << row.name;
        const TRecoveryEntry entry = WaitUntilKept(0);
        EXPECT_EQ(entry.Changes, row.changes) << row.name;
        const std::string kept = ReadFile(entry.TextPath);
        if (row.changes) {
            // For a file of 15092 bytes the record must stay under 1509, which a copy of the text
            // could not.
            EXPECT_LT(kept.size(), source.size() / 10) << row.name << ": the edits, not the text";
        }
        TVorEditStringList replay;
        // A record of changes is replayed on the file, while a whole copy is loaded by itself.
        // Both must end in the document's bytes.
        replay.LoadFromFile(row.changes ? path : entry.TextPath);
        if (row.changes)
            ApplyRecoveryChanges(kept, replay);
        replay.SetLineBreakStyle(entry.LineBreak);
        EXPECT_EQ(SavedBytes(replay), SavedBytes(Edit(0).Lines())) << row.name;
        // The page is closed after each row so that the next file opens at index 0 again, and the
        // file is compared with its source because the next row builds on it.
        dialogs.messageAnswers.push_back(kNo);
        Doc(0)->CloseDocument();
        Flush();
        ASSERT_EQ(Count(), 0);
        ASSERT_EQ(ReadFile(path), source);
    }
}

TEST_F(RecoveryTest, ChangesLeftByAKilledProgramComeBackAsTheModifiedFileAndAreKeptAsChangesAgain)
{
    const std::string path = WriteLargeFile("big.txt");
    Open(path);
    Edit(0).SetCaretXY(TPoint{1, 123});
    Type(0, "typed\nhere ");
    const std::string expected = SavedBytes(Edit(0).Lines());
    // The copy under the dead process is made while the document is still open, since closing it
    // removes the program's own files.
    const TRecoveryEntry orphan = LeaveAsKilled(Contents(WaitUntilKept(0)), 71);
    ASSERT_TRUE(orphan.Changes);
    dialogs.messageAnswers.push_back(kNo);
    Doc(0)->CloseDocument();

    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        const QListWidget* list = dialog.findChild<QListWidget*>();
        EXPECT_TRUE(list && list->count() == 1 && !list->item(0)->text().contains("—"))
            << "offered as the file's own: " << (list ? list->item(0)->text().toStdString() : "");
        return Press("Recover All")(dialog);
    });
    Restart();
    ASSERT_EQ(Count(), 1) << (dialogs.errors.empty() ? "" : dialogs.errors.back());
    EXPECT_EQ(Editor(0).FileName(), path);
    EXPECT_TRUE(Edit(0).Modified());
    EXPECT_EQ(Edit(0).CaretY(), 124);
    EXPECT_EQ(SavedBytes(Edit(0).Lines()), expected);
    EXPECT_FALSE(BarShown(0));

    // The recovered document goes on being kept as its changes against the file.
    KeepChangesFrom(1000);
    Edit(0).SetCaretXY(TPoint{1, 1});
    Type(0, "again ");
    // The file has not been saved yet, so the replay must give back the recovered edits and the
    // new one together.
    ExpectKeptAsChangesOf(path);

    EXPECT_TRUE(Form(0).SaveDocument());
    EXPECT_EQ(ReadFile(path), SavedBytes(Edit(0).Lines()));
    EXPECT_EQ(dialogs.modalCount, 1) << "the file was as the killed program knew it: no question";
}

TEST_F(RecoveryTest, ChangesAreNeverPutSilentlyOnAFileThatChangedSince)
{
    const std::string path = WriteLargeFile("moved.txt");
    const std::string source = ReadFile(path);
    // Taken once and planted again for each row, so that only the file on disk differs between
    // them.
    const Kept live = KeptAfterTyping(path, TPoint{1, 2}, "mine ");

    struct Row {
        const char* name;
        std::string file;
        // Empty: refused, the entry stays; else the untitled text it comes back as.
        std::string recovered;
    };
    std::string other = source;
    // Length and number of lines stay the same, so only the contents show that this is another
    // text.
    other.replace(0, 4, "LINE");
    const std::string cut = source.substr(0, source.size() / 2);
    // What the record should give on the unchanged file: the first line as it was and "mine " in
    // front of the second.
    const std::string edited = "line 1 of the file, with some words\nmine " + source.substr(source.find('\n') + 1);
    const std::vector<Row> rows = {
        {"the same bytes written again", source, "as the file"},
        {"another text of as many lines", other, "LINE 1 of the file, with some words\nmine line 2"},
        {"cut short", cut, ""},
        {"deleted", "", ""},
    };
    std::uint64_t start = 500;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ::unlink(path.c_str());
        if (row.name != std::string("deleted"))
            ReplaceByRename(path, row.file);
        // The file was removed and, except in the last row, put back by renaming. Even the row
        // with the same bytes therefore has a different file behind the name, and must be
        // recognised by its contents.
        const TRecoveryEntry orphan = LeaveAsKilled(live, ++start);
        bool marked = false;
        dialogs.modalAnswers.push_back([&](QDialog& dialog) {
            const QListWidget* list = dialog.findChild<QListWidget*>();
            marked = list && list->count() == 1 && list->item(0)->text().contains("changed since");
            return Press("Recover All")(dialog);
        });
        // Errors gather over all rows, so each row checks for one more than before it.
        const std::size_t errors = dialogs.errors.size();
        Restart();
        const bool same = row.recovered == "as the file";
        EXPECT_EQ(marked, !same);
        if (row.recovered.empty()) {
            EXPECT_EQ(Count(), 0);
            ASSERT_EQ(dialogs.errors.size(), errors + 1);
            EXPECT_NE(dialogs.errors.back().find("cannot be recovered"), std::string::npos) << dialogs.errors.back();
            EXPECT_TRUE(fs::exists(orphan.InfoPath)) << "kept for a later decision";
            // The refused entry is still in the folder; it is discarded so that the next row's
            // list holds one entry again.
            dialogs.modalAnswers.push_back(Press("Discard All"));
            Restart();
            continue;
        }
        ASSERT_EQ(Count(), 1);
        EXPECT_TRUE(Edit(0).Modified());
        if (same) {
            EXPECT_EQ(Editor(0).FileName(), path);
            EXPECT_EQ(SavedBytes(Edit(0).Lines()), edited);
        } else {
            EXPECT_EQ(Editor(0).FileName(), "") << "so that saving asks for a name";
            EXPECT_TRUE(SavedBytes(Edit(0).Lines()).starts_with(row.recovered));
            ASSERT_TRUE(BarShown(0));
            EXPECT_NE(BarMessage(0).find("changed after"), std::string::npos) << BarMessage(0);
            // Kept whole from now on: it is no longer a change of that file.
            const TRecoveryEntry rekept = WaitUntilKept(0);
            EXPECT_FALSE(rekept.Changes);
            EXPECT_EQ(ReadFile(rekept.TextPath), SavedBytes(Edit(0).Lines()));
        }
        EXPECT_EQ(ReadFile(path), row.file) << "the file itself is never touched";
        // Closing and restarting with nothing queued clears this row's document and its kept copy
        // before the next row plants its own.
        dialogs.messageAnswers.push_back(kNo);
        Doc(0)->CloseDocument();
        Restart();
    }
}

TEST_F(RecoveryTest, AFileChangedWhileTheOfferIsShownIsLookedAtAgain)
{
    const std::string path = WriteLargeFile("racing.txt");
    LeaveAsKilled(KeptAfterTyping(path, TPoint{1, 1}, "mine "), 61);
    std::string theirs = ReadFile(path);
    theirs.replace(0, 4, "LINE");
    dialogs.modalAnswers.push_back([&](QDialog& dialog) {
        // The list was filled while the file still matched. It changes before the button is
        // pressed, so recovering must compare the file again and not rely on what was shown.
        ReplaceByRename(path, theirs);
        return Press("Recover All")(dialog);
    });
    Restart();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Editor(0).FileName(), "");
    EXPECT_EQ(SavedBytes(Edit(0).Lines()), "mine " + ReadFile(path).replace(0, 4, "line"));
    ASSERT_TRUE(BarShown(0));
    EXPECT_NE(BarMessage(0).find("changed after"), std::string::npos) << BarMessage(0);
    EXPECT_EQ(ReadFile(path), theirs);
}

// Typing while the lines of a large file are still being found: the copy waits for all of them.
TEST_F(RecoveryTest, AFileStillBeingReadIsKeptOnlyOnceAllItsLinesAreKnown)
{
    std::string text;
    while (text.size() < (std::size_t{40} << 20))
        text += "a line of a file large enough to be read in the background: " + std::to_string(text.size()) + "\n";
    const std::string path = Path("huge.txt");
    WriteFile(path, text);
    Open(path);
    // The test means something only while the lines are still being found; the 40 MiB of text are
    // there to make that last long enough.
    ASSERT_TRUE(Edit(0).Lines().Indexing());
    Type(0, "early ");
    // The quiet time ends while the line index is incomplete. A copy written at that point would
    // hold only part of the file.
    clock.Advance(TRecoveryJournal::kQuietMs);
    EXPECT_TRUE(WaitFor([&] { return !Edit(0).Lines().Indexing(); }));
    const TRecoveryEntry kept = WaitUntilKept(0);
    const std::string copy = ReadFile(kept.TextPath);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not two texts of 40 MiB.
    EXPECT_TRUE(copy == "early " + text) << "the whole text, not its first " << copy.size() << " bytes";
}

// Typing starts before the file's checksum is known: the record of the changes names it once read.
TEST_F(RecoveryTest, ChangesMadeBeforeTheChecksumIsKnownNameIt)
{
    const std::string path = WriteLargeFile("early.txt");
    // Held before the file is opened, so that its checksum is still missing when typing starts and
    // arrives only with RunHeld.
    checksums.Hold();
    Open(path);
    Type(0, "early ");
    checksums.RunHeld();
    ExpectKeptAsChangesOf(path);
    EXPECT_EQ(Form(0).Journal()->Entry().SourceChecksum, ReadFileChecksum(path));
}

// Another program changes the file under the document: its changes could never be replayed on
// it, so the whole text is kept; reloading the file makes it the source again.
TEST_F(RecoveryTest, AFileChangedUnderTheDocumentIsKeptWholeUntilItIsReadAgain)
{
    const std::string path = WriteLargeFile("shared.txt");
    Open(path);
    Type(0, "mine ");
    ASSERT_TRUE(WaitUntilKept(0).Changes);
    std::string theirs = ReadFile(path);
    theirs.insert(0, "theirs\n");
    RewriteInPlace(path, theirs);
    // Typing again makes the document due for writing; the first record of changes, made against
    // the old contents, is then replaced by the whole text.
    Type(0, "more ");
    const TRecoveryEntry whole = WaitUntilKept(0);
    EXPECT_FALSE(whole.Changes);
    EXPECT_EQ(ReadFile(whole.TextPath), SavedBytes(Edit(0).Lines()));

    Check();
    // Choosing "Reload" drops the unsaved typing, so it asks once more; the answer to that
    // question is queued first.
    dialogs.modalAnswers.push_back(Press("Reload"));
    Choose(0, "Reload");
    ASSERT_EQ(SavedBytes(Edit(0).Lines()), theirs);
    Edit(0).SetCaretXY(TPoint{1, 3});
    Type(0, "after the reload ");
    ExpectKeptAsChangesOf(path);
}

TEST_F(RecoveryTest, DamagedChangesAreRefused)
{
    const std::string path = WriteLargeFile("kept.txt");
    const Kept live = KeptAfterTyping(path, TPoint{1, 1}, "x");
    const std::string& good = live.text;
    struct Row {
        const char* name;
        std::string text;
        // Written with its own checksum: damage only the reading can tell.
        bool described;
    };
    std::string flipped = good;
    // One bit changes and the length does not, so only the checksum can tell.
    flipped[flipped.size() / 2] ^= 1;
    std::string longer = good;
    // "E 1" announces one edited line, and each such line is written as its length and its text.
    // The inserted "3 abc" is well formed but is one line more than announced.
    longer.insert(longer.find("E 1\n") + 4, "3 abc\n");
    const std::vector<Row> rows = {
        {"a byte changed", flipped, false},
        {"cut short", good.substr(0, good.size() - 5), false},
        {"a line more than its run holds", longer, true},
        {"runs past the file's lines", "Vormelin changes 1\nSource 400\nLines 2\nS 399 2\nEnd\n", true},
        {"source lines going back", "Vormelin changes 1\nSource 400\nLines 4\nS 10 2\nS 5 2\nEnd\n", true},
        {"a length beyond the end", "Vormelin changes 1\nSource 400\nLines 1\nE 1\n99999 x\nEnd\n", true},
        {"no end", "Vormelin changes 1\nSource 400\nLines 1\nS 0 1\n", true},
    };
    std::uint64_t start = 900;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRecoveryEntry orphan = LeaveAsKilled(live, ++start);
        testing::WritePrivateFile(orphan.TextPath, row.text);
        if (row.described) {
            // With length and checksum fitting the damaged text, the comparison with the
            // description finds nothing, and the fault comes to light only when the changes are
            // read.
            orphan.Length = static_cast<std::int64_t>(row.text.size());
            orphan.Checksum = ChecksumOf(row.text);
            Describe(orphan);
        }
        bool marked = false;
        dialogs.modalAnswers.push_back([&](QDialog& dialog) {
            const QListWidget* list = dialog.findChild<QListWidget*>();
            marked = list && list->count() == 1 && list->item(0)->text().contains("damaged, cannot be recovered");
            return Press("Recover All")(dialog);
        });
        const std::size_t errors = dialogs.errors.size();
        Restart();
        // Damage the description gives away is marked in the list already. The other kind is
        // offered like a sound entry and refused on recovering. Both end in an error and open no
        // document.
        EXPECT_EQ(marked, !row.described);
        EXPECT_EQ(Count(), 0);
        ASSERT_EQ(dialogs.errors.size(), errors + 1);
        EXPECT_NE(dialogs.errors.back().find("damaged"), std::string::npos) << dialogs.errors.back();
        // A refused entry stays in the folder, so it is discarded before the next row expects a
        // list of one.
        dialogs.modalAnswers.push_back(Press("Discard All"));
        Restart();
    }
}

}  // namespace
}  // namespace vor
