// A save killed at each of its write calls in turn: the file on disk is always the whole old text
// or the whole new one, or, where the save had to write in place, a complete copy of the new text
// is kept beside it. This program counts write calls by standing in for the C library's write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/atomicsave.h"
#include "base/fileio.h"
#include "support/childprocess.h"
#include "support/foldernames.h"
#include "support/smalldisk.h"
#include "support/tempdir.h"

namespace {

// Write calls still allowed before the process kills itself; negative while nothing is counted.
long writesLeft = -1;
long writesSeen = 0;

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    if (writesLeft >= 0) {
        ++writesSeen;
        if (writesLeft-- == 0)
            ::kill(::getpid(), SIGKILL);
    }
    return ::syscall(SYS_write, fd, data, size);
}

namespace vor {
namespace {

using testing::ChildUser;
using testing::FolderNames;
using testing::ReadFile;
using testing::RunInChild;
using testing::TempDir;
using testing::WriteFile;

constexpr uid_t kOwner = 4321;
constexpr std::size_t kPiece = 4096;

const std::string kOld(100 * 1024, 'o');
const std::string kNew(160 * 1024, 'n');

// Saves the new text in pieces, with the given number of write calls allowed; returns how many
// write calls the save made.
std::string SaveAllowing(const std::string& file, long writes)
{
    writesSeen = 0;
    writesLeft = writes;
    SaveFileAtomically(file, [&](int fd) {
        for (std::size_t done = 0; done < kNew.size(); done += kPiece)
            WriteAll(fd, kNew.data() + done, kPiece, file);
    });
    writesLeft = -1;
    return std::to_string(writesSeen);
}

struct KillCase {
    const char* name;
    // Prepares the folder (the file "f.txt" in it) and says who saves.
    std::function<ChildUser(const TempDir& folder)> setUp;
    // The names the folder holds besides any kept copy of the new text.
    std::vector<std::string> names;
};

TEST(SaveKilledAtEachWrite, NeverLeavesATornFileWithoutACompleteCopy)
{
    const KillCase cases[] = {
        {"ordinary file",
         [](const TempDir& folder) {
             WriteFile(folder.File("f.txt"), kOld);
             return ChildUser{};
         },
         {"f.txt"}},
        {"hard-linked file",
         [](const TempDir& folder) {
             WriteFile(folder.File("f.txt"), kOld);
             ::link(folder.File("f.txt").c_str(), folder.File("g.txt").c_str());
             return ChildUser{};
         },
         {"f.txt", "g.txt"}},
        {"writable file in a folder that takes no new file",
         [](const TempDir& folder) {
             WriteFile(folder.File("f.txt"), kOld);
             if (::geteuid() != 0) {
                 ::chmod(folder.Path().c_str(), 0555);
                 return ChildUser{};
             }
             ::chmod(folder.Path().c_str(), 0755);
             ::chown(folder.File("f.txt").c_str(), kOwner, kOwner);
             return ChildUser{kOwner, kOwner, {}};
         },
         {"f.txt"}},
    };
    // Where it may, the test works on a file system in memory: hundreds of synced saves are slow on a disk.
    const testing::SmallDisk memory("64m");
    const char* const oldTemporary = std::getenv("TMPDIR");
    if (memory.Mounted())
        ::setenv("TMPDIR", memory.Path().c_str(), 1);
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        long total = 0;
        for (long allowed = 0; allowed <= total; ++allowed) {
            SCOPED_TRACE("killed at write " + std::to_string(allowed));
            TempDir folder;
            TempDir tmp;
            ::chmod(tmp.Path().c_str(), 0777);
            const ChildUser user = c.setUp(folder);
            const std::string file = folder.File("f.txt");
            const bool counting = total == 0;
            const auto run = RunInChild(user, [&] { return SaveAllowing(file, counting ? LONG_MAX : allowed); },
                                        tmp.Path());
            ::chmod(folder.Path().c_str(), 0755);
            if (counting) {
                ASSERT_TRUE(run.finished) << run.text;
                total = std::stol(run.text);
                ASSERT_GE(total, static_cast<long>(kNew.size() / kPiece));
                allowed = -1;  // now kill at every write in turn
                continue;
            }
            const std::string now = ReadFile(file);
            std::vector<std::string> copies;
            for (const std::string& place : {folder.Path(), tmp.Path()})
                for (const std::string& name : FolderNames(place))
                    if (name.starts_with("f.txt.new-"))
                        copies.push_back(place + "/" + name);
            EXPECT_LE(copies.size(), 1U);
            const bool copyComplete = copies.size() == 1 && ReadFile(copies[0]) == kNew;
            EXPECT_TRUE(now == kOld || now == kNew || copyComplete) << now.size() << " bytes";
            EXPECT_TRUE(copies.empty() || copyComplete);
            std::vector<std::string> names = FolderNames(folder.Path());
            std::erase_if(names, [](const std::string& name) { return name.starts_with("f.txt.new-"); });
            EXPECT_EQ(names, c.names);
            if (allowed == total) {
                EXPECT_TRUE(run.finished) << run.text;
                EXPECT_TRUE(now == kNew);
                EXPECT_TRUE(copies.empty());
            }
        }
    }
    if (oldTemporary)
        ::setenv("TMPDIR", oldTemporary, 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace vor
