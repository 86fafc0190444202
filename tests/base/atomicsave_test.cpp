// Saving over files of every kind, on a small file system of its own where the test may mount one.
#include "base/atomicsave.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/fileio.h"
#include "support/childprocess.h"
#include "support/foldernames.h"
#include "support/smalldisk.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ChildUser;
using testing::FolderNames;
using testing::ReadFile;
using testing::RunInChild;
using testing::SmallDisk;
using testing::TempDir;
using testing::WriteFile;

// The ids are passed to chown and to the saving child as plain numbers. They differ from root and
// from each other, so a case can pick whether the saver counts as owner, group member or other.
constexpr uid_t kOwner = 4321;
constexpr uid_t kOtherUser = 4322;
constexpr gid_t kSharedGroup = 4400;

// Returns "saved" or the error's text.
std::string Save(const std::string& file, const std::string& text)
{
    // The outcome becomes a string because the table test saves in a child process, and text is
    // what comes back from there. Exceptions other than EFileError are not turned into text.
    try {
        SaveFileAtomically(file, [&](int fd) { WriteAll(fd, text.data(), text.size(), file); });
        return "saved";
    } catch (const EFileError& e) {
        return e.what();
    }
}

// The check functions are handed just the saved file, so this is how they reach its second link:
// "/d/a.txt" with "b.txt" gives "/d/b.txt".
std::string Beside(const std::string& file, const std::string& name)
{
    return (std::filesystem::path(file).parent_path() / name).string();
}

// lstat describes a symbolic link itself, not its target; the case of a link to a FIFO relies on
// that to see that the link is still there.
struct stat StatusOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// The owner must be set before the mode, since chown can clear the set-user and set-group bits and
// 06755 would end as 0755. A failed ASSERT leaves this function alone; the caller goes on.
void Own(const std::string& path, uid_t uid, gid_t gid, mode_t mode)
{
    ASSERT_EQ(::chown(path.c_str(), uid, gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// One row of the table. setUp and check run in the test process, while the save between them runs
// as the row's user.
struct SaveCase {
    const char* name;
    // Prepares the disk and returns the file to save.
    std::function<std::string(const SmallDisk&)> setUp;
    // Counts bytes of 'n'. Together with the 300 KiB of old text on a disk of 1 MiB it decides
    // which step of a save runs out of room.
    std::size_t newSize;
    ChildUser user;
    // "saved", or a part of the expected error.
    std::string outcome;
    // The folder's names afterwards, relative to the disk.
    std::string folder;
    // The full content of the folder in any order, as the test sorts it; one leftover temporary
    // file is enough to fail the case.
    std::vector<std::string> names;
    // Further checks of the file saved (or kept).
    std::function<void(const std::string& file)> check;
};

// Old text is 'o' throughout and new text 'n', so a file holding a mixture of both equals neither.
const std::string kOld(300 * 1024, 'o');

// The length includes the four bytes of ".txt", so 250 gives 246 times 'n' plus the ending. A
// length below 4 would wrap around.
std::string LongName(std::size_t length) { return std::string(length - 4, 'n') + ".txt"; }

TEST(SaveFileAtomically, HostileCasesOnASmallDisk)
{
    const ChildUser root;
    const ChildUser owner{kOwner, kOwner, {}};
    const ChildUser groupMember{kOtherUser, kOtherUser, {kSharedGroup}};
    // Temporary names, as the leftovers test shows them, add 16 bytes to the file's name: a dot,
    // then ".Ab12Cd", then ".vor-tmp". A name of 250 bytes would need 266, over the limit of 255,
    // so it cannot be used whole.
    const std::string name250 = LongName(250);
    const std::string name255 = LongName(255);
    const SaveCase cases[] = {
        {"read-only folder, writable file, full disk",
         [](const SmallDisk& disk) {
             // The folder stays the property of the test process. User 4321 may write the file in
             // it but, under a usual umask, can add no name beside it. The 1100 KiB of this case
             // exceed the whole disk, so writing in place cannot succeed either.
             std::filesystem::create_directory(disk.File("ro"));
             WriteFile(disk.File("ro/f.txt"), kOld);
             Own(disk.File("ro/f.txt"), kOwner, kOwner, 0644);
             return disk.File("ro/f.txt");
         },
         1100 * 1024, owner, "No space left on device", "ro", {"f.txt"}, nullptr},
        {"read-only folder, writable file, room enough",
         [](const SmallDisk& disk) {
             std::filesystem::create_directory(disk.File("ro"));
             WriteFile(disk.File("ro/f.txt"), kOld);
             Own(disk.File("ro/f.txt"), kOwner, kOwner, 0640);
             return disk.File("ro/f.txt");
         },
         500 * 1024, owner, "saved", "ro", {"f.txt"},
         [](const std::string& file) {
             EXPECT_EQ(StatusOf(file).st_uid, kOwner);
             EXPECT_EQ(StatusOf(file).st_mode & 07777, 0640U);
         }},
        {"hard links, no room to grow in place",
         [](const SmallDisk& disk) {
             // A complete copy of 600 KiB still fits beside the old 300 KiB, 900 of 1024 KiB in
             // all. Growing the file in place then needs 300 KiB more where at most 124 are left,
             // and the old text must survive that under both names.
             WriteFile(disk.File("a.txt"), kOld);
             ::link(disk.File("a.txt").c_str(), disk.File("b.txt").c_str());
             return disk.File("a.txt");
         },
         600 * 1024, root, "No space left on device", "", {"a.txt", "b.txt"},
         [](const std::string& file) { EXPECT_TRUE(ReadFile(Beside(file, "b.txt")) == kOld); }},
        {"hard links, room enough",
         [](const SmallDisk& disk) {
             WriteFile(disk.File("a.txt"), kOld);
             ::link(disk.File("a.txt").c_str(), disk.File("b.txt").c_str());
             return disk.File("a.txt");
         },
         200 * 1024, root, "saved", "", {"a.txt", "b.txt"},
         [](const std::string& file) {
             // Renaming a new file over a.txt would leave it with one link and b.txt with the old
             // text. Two links and the new text under both names show that the shared file itself
             // was written.
             EXPECT_EQ(StatusOf(file).st_nlink, 2U);
             EXPECT_TRUE(ReadFile(Beside(file, "b.txt")) == std::string(200 * 1024, 'n'));
         }},
        {"name of 250 bytes",
         [&](const SmallDisk& disk) {
             WriteFile(disk.File(name250), kOld);
             return disk.File(name250);
         },
         1000, root, "saved", "", {name250}, nullptr},
        {"name of 255 bytes with a second link",
         [&](const SmallDisk& disk) {
             // At 255 bytes not one more can be added to the name, and the second link rules out a
             // plain replacement by rename as well.
             WriteFile(disk.File(name255), kOld);
             ::link(disk.File(name255).c_str(), disk.File("link").c_str());
             return disk.File(name255);
         },
         1000, root, "saved", "", {name255, "link"}, nullptr},
        {"FIFO",
         [](const SmallDisk& disk) {
             ::mkfifo(disk.File("pipe").c_str(), 0644);
             // Opening a FIFO for writing normally waits for a reader, and there is none here. The
             // save has to recognise the pipe and report it.
             return disk.File("pipe");
         },
         1000, root, "named pipe", "", {"pipe"},
         [](const std::string& file) { EXPECT_TRUE(S_ISFIFO(StatusOf(file).st_mode)); }},
        {"symbolic link to a FIFO",
         [](const SmallDisk& disk) {
             ::mkfifo(disk.File("pipe").c_str(), 0644);
             ::symlink("pipe", disk.File("link").c_str());
             // The target is relative to the link's own folder. The error must speak of the pipe
             // yet contain the path of the link, which is the name that was to be saved.
             return disk.File("link");
         },
         1000, root, "named pipe", "", {"link", "pipe"},
         [](const std::string& file) { EXPECT_TRUE(S_ISLNK(StatusOf(file).st_mode)); }},
        {"device",
         [](const SmallDisk& disk) {
             ::mknod(disk.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3));
             // Device 1,3 is the null device on Linux, which swallows what is written to it; an
             // ordinary write could look like success with nothing kept.
             return disk.File("null");
         },
         1000, root, "device", "", {"null"},
         [](const std::string& file) { EXPECT_TRUE(S_ISCHR(StatusOf(file).st_mode)); }},
        {"set-user and set-group file of another owner, saved by root",
         [](const SmallDisk& disk) {
             WriteFile(disk.File("tool"), kOld);
             // A file newly made by root would belong to root and lack these bits. The save has to
             // bring back owner, group and mode, and the mode after the owner for the reason given
             // at Own.
             Own(disk.File("tool"), kOwner, kSharedGroup, 06755);
             return disk.File("tool");
         },
         1000, root, "saved", "", {"tool"},
         [](const std::string& file) {
             const struct stat st = StatusOf(file);
             EXPECT_EQ(st.st_uid, kOwner);
             EXPECT_EQ(st.st_gid, kSharedGroup);
             EXPECT_EQ(st.st_mode & 07777, 06755U);
         }},
        {"sticky folder, another user's file that all may write",
         [](const SmallDisk& disk) {
             std::filesystem::create_directory(disk.File("sticky"));
             // With the sticky bit everyone may add files, but a file can be replaced or removed
             // just by its owner, the folder's owner or root. User 4322 therefore cannot rename
             // over common.txt, though its mode lets him write into it.
             Own(disk.File("sticky"), 0, 0, 01777);
             WriteFile(disk.File("sticky/common.txt"), kOld);
             Own(disk.File("sticky/common.txt"), kOwner, kOwner, 0666);
             return disk.File("sticky/common.txt");
         },
         1000, ChildUser{kOtherUser, kOtherUser, {}}, "saved", "sticky", {"common.txt"},
         [](const std::string& file) { EXPECT_EQ(StatusOf(file).st_uid, kOwner); }},
        {"group member who is not the owner",
         [](const SmallDisk& disk) {
             std::filesystem::create_directory(disk.File("shared"));
             // User 4322 may create and rename files here through the group, but without root's
             // rights cannot give a file to user 4321. The check therefore asks for group and mode
             // and leaves the owner open.
             Own(disk.File("shared"), 0, kSharedGroup, 0775);
             WriteFile(disk.File("shared/team.txt"), kOld);
             Own(disk.File("shared/team.txt"), kOwner, kSharedGroup, 0664);
             return disk.File("shared/team.txt");
         },
         1000, groupMember, "saved", "shared", {"team.txt"},
         [](const std::string& file) {
             const struct stat st = StatusOf(file);
             EXPECT_EQ(st.st_gid, kSharedGroup);
             EXPECT_EQ(st.st_mode & 07777, 0664U);
         }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh disk, so the space taken by one cannot change the outcome of the
        // next.
        SmallDisk disk("1m");
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small file system needs root";
        // It is opened to everyone on the next line because the child may run as user 4321 or
        // 4322.
        TempDir tmp;  // the temporary folder of the saving process, which must stay empty
        ::chmod(tmp.Path().c_str(), 0777);
        const std::string file = c.setUp(disk);
        const std::string newText(c.newSize, 'n');
        // The change of user stays within the child. The test process keeps its own rights and can
        // afterwards read files that are closed to others.
        const std::string outcome = RunInChild(c.user, [&] { return Save(file, newText); }, tmp.Path()).text;
        if (c.outcome == "saved") {
            EXPECT_EQ(outcome, "saved");
            // Comparing inside EXPECT_TRUE keeps hundreds of kilobytes of text out of the message
            // when the check fails.
            EXPECT_TRUE(ReadFile(file) == newText);
        } else {
            EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
            EXPECT_NE(outcome.find(file), std::string::npos) << outcome;
            // The type is tested first so that ReadFile is not called on a pipe, where it could
            // wait for a writer, nor on a device or a link.
            EXPECT_TRUE(!S_ISREG(StatusOf(file).st_mode) || ReadFile(file) == kOld);
        }
        std::vector<std::string> names = c.names;
        std::sort(names.begin(), names.end());
        EXPECT_EQ(FolderNames(disk.File(c.folder)), names);
        EXPECT_TRUE(FolderNames(tmp.Path()).empty());
        if (c.check)
            c.check(file);
    }
}

TEST(SaveFileAtomically, LeftoversOfInterruptedSavesAreClearedAndNothingElse)
{
    TempDir dir;
    // Returns the path so that the call can be wrapped in age, which has to come after the writing
    // because writing sets the time to now.
    const auto make = [&](const std::string& name) {
        WriteFile(dir.File(name), "x");
        return dir.File(name);
    };
    const auto age = [](const std::string& path) {
        // Both times go back an hour, well before this process began. The flag makes the call age
        // a symbolic link itself; its target a.txt does not exist yet.
        const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), hourAgo, AT_SYMLINK_NOFOLLOW);
    };
    age(make(".a.txt.Ab12Cd.vor-tmp"));          // stale: cleared
    age(make("..Zz0099.vor-tmp"));               // stale, of a name cut to nothing: cleared
    make(".b.txt.Ab12Cd.vor-tmp");               // written since this process began: another save's
    age(make(".c.txt.Ab1_Cd.vor-tmp"));          // not the pattern
    age(make(".d.txt.Ab12Cd.vor-tmp.bak"));      // not the pattern
    age(make(".e.txt.Ab12Cd"));                  // another program's pattern
    age(make("f.txt.new-Ab12Cd"));               // the complete new text kept for the user
    age(make(".g.txt.Ab12Cd.vor-tmp"));          // a second link makes it the user's
    ::link(dir.File(".g.txt.Ab12Cd.vor-tmp").c_str(), dir.File("g-link").c_str());
    std::filesystem::create_directory(dir.File(".h.txt.Ab12Cd.vor-tmp"));
    age(dir.File(".h.txt.Ab12Cd.vor-tmp"));      // a folder
    ::symlink("a.txt", dir.File(".i.txt.Ab12Cd.vor-tmp").c_str());
    age(dir.File(".i.txt.Ab12Cd.vor-tmp"));      // a link
    // Giving a file away needs root. Root could also delete it, so its survival depends on the
    // save looking at the owner. The chown leaves the modification time an hour old.
    if (::geteuid() == 0) {
        age(make(".j.txt.Ab12Cd.vor-tmp"));      // another user's
        ::chown(dir.File(".j.txt.Ab12Cd.vor-tmp").c_str(), kOwner, kOwner);
    }
    // This one save does the clearing, as a side effect of writing a.txt into the folder.
    EXPECT_EQ(Save(dir.File("a.txt"), "new\n"), "saved");
    // Two of the names made above are missing here, the stale ones marked as cleared; a.txt is
    // new.
    std::vector<std::string> expected = {".b.txt.Ab12Cd.vor-tmp",     ".c.txt.Ab1_Cd.vor-tmp",
                                         ".d.txt.Ab12Cd.vor-tmp.bak", ".e.txt.Ab12Cd",
                                         ".g.txt.Ab12Cd.vor-tmp",     ".h.txt.Ab12Cd.vor-tmp",
                                         ".i.txt.Ab12Cd.vor-tmp",     "a.txt",
                                         "f.txt.new-Ab12Cd",          "g-link"};
    if (::geteuid() == 0)
        expected.push_back(".j.txt.Ab12Cd.vor-tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(dir.Path()), expected);
}

// An attribute that is missing, empty or longer than 256 bytes gives an empty string. The access
// list of the test below takes 44 bytes.
std::string Attribute(const std::string& path, const char* name)
{
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

TEST(SaveFileAtomically, AccessListsAndOtherAttributesAreKept)
{
    TempDir dir;
    const std::string file = dir.File("shared.txt");
    WriteFile(file, "old\n");
    ::chmod(file.c_str(), 0640);
    // owner rw, user 4321 r, group r, mask r, others nothing: version 2, then tag, permissions, id.
    const std::uint32_t none = 0xFFFFFFFF;
    // Packing rules out padding, so the bytes passed on are exactly 4 for the version and 5 times
    // 8 for the entries.
    const struct __attribute__((packed)) {
        std::uint32_t version;
        struct __attribute__((packed)) {
            std::uint16_t tag, perm;
            std::uint32_t id;
        } entries[5];
    } acl = {2, {{0x01, 6, none}, {0x02, 4, kOwner}, {0x04, 4, none}, {0x10, 4, none}, {0x20, 0, none}}};
    const std::string accessList(reinterpret_cast<const char*>(&acl), sizeof acl);
    if (::setxattr(file.c_str(), "system.posix_acl_access", accessList.data(), accessList.size(), 0) != 0 ||
        ::setxattr(file.c_str(), "user.origin", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    EXPECT_EQ(Save(file, "new\n"), "saved");
    EXPECT_EQ(ReadFile(file), "new\n");
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), accessList);
    EXPECT_EQ(Attribute(file, "user.origin"), "kept");
    // With an access list the group digit of the mode shows the mask, here r, so 0640 also
    // confirms that the mask was kept.
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0640U);
}

TEST(SaveFileAtomically, NewFilesTakeTheUsualPermissions)
{
    TempDir dir;
    // A new file usually gets 0666 without the mask's bits, here 0640; one left at a temporary
    // file's private 0600 would fail. The mask belongs to the whole process, so it is put back
    // before the checks.
    const mode_t mask = ::umask(027);
    EXPECT_EQ(Save(dir.File("new.txt"), "text\n"), "saved");
    ::umask(mask);
    EXPECT_EQ(StatusOf(dir.File("new.txt")).st_mode & 07777, 0640U);
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"new.txt"});
}

}  // namespace
}  // namespace vor
