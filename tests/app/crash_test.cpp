// The real program killed with an unsaved document, and started again: the text comes back.
// Runs under a virtual X server driven by a keyboard robot; skipped where those are missing.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/realprogram.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
namespace fs = std::filesystem;

class CrashTest : public RealWindowTest {
protected:
    // The text a complete description in the recovery folder names: what the next start offers.
    // A text written but not yet described is not kept yet.
    std::string KeptText() const
    {
        const std::string folder = dir.File("state/vormelin/recovery");
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(folder, ec)) {
            if (item.path().extension() != ".info")
                continue;
            const std::string info = ReadFile(item.path().string());
            const auto text = info.find("\nText=");
            if (text == std::string::npos)
                continue;
            const auto end = info.find('\n', text + 1);
            return ReadFile(folder + "/" + info.substr(text + 6, end - text - 6));
        }
        return {};
    }

    // The bytes of everything in the recovery folder.
    std::uintmax_t KeptBytes() const
    {
        std::uintmax_t bytes = 0;
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(dir.File("state/vormelin/recovery"), ec))
            bytes += item.file_size(ec);
        return bytes;
    }

    // Recovers what the killed program kept with the offer's default button, and saves it.
    void RecoverAndSave(const std::string& log)
    {
        saved_ = Spawn({VORMELIN_PROGRAM}, environment, log);
        ASSERT_TRUE(FocusWindow("^Vormelin$")) << ReadFile(log);
        Settle();
        ASSERT_TRUE(Robot("key Return"));
        EXPECT_TRUE(WaitFor([&] { return !Robot("search --onlyvisible --name '^Vormelin$'"); })) << "the offer closes";
        ASSERT_TRUE(FocusWindow("Tarrowick"));
        Settle();
        ASSERT_TRUE(Robot("key ctrl+s"));
    }

    pid_t saved_ = 0;
};

TEST_F(CrashTest, AKilledProgramsUnsavedTextComesBackAtTheNextStart)
{
    const std::string file = dir.File("notes.txt");
    WriteFile(file, "first line\n");
    const std::string log = dir.File("vormelin.log");

    const pid_t first = Spawn({VORMELIN_PROGRAM, file}, environment, log);
    ASSERT_TRUE(FocusWindow("Tarrowick")) << ReadFile(dir.File("xvfb.log")) << ReadFile(log)
                                          << ReadFile(dir.File("xdotool.log"));
    Settle();
    ASSERT_TRUE(Robot("type --delay 30 'unsaved words '"));
    EXPECT_TRUE(WaitFor([&] { return KeptText() == "unsaved words first line\n"; })) << KeptText();
    Kill(first);
    ASSERT_EQ(KeptText(), "unsaved words first line\n") << "left behind by the killed program";
    EXPECT_EQ(ReadFile(file), "first line\n");

    RecoverAndSave(log);
    EXPECT_TRUE(WaitFor([&] { return ReadFile(file) == "unsaved words first line\n"; })) << ReadFile(file);
    if (saved_ > 0)
        Kill(saved_);
}

// A file of a few megabytes is kept as its changes: a few bytes in the folder, the same text back.
TEST_F(CrashTest, TheChangesToALargeFileComeBackAfterAKill)
{
    const std::string file = dir.File("large.log");
    std::string original;
    for (int i = 0; i < 60000; ++i)
        original += "2026-12-31 12:00:00 entry " + std::to_string(i) + " of a long log file\n";
    WriteFile(file, original);
    const std::string log = dir.File("vormelin.log");

    const pid_t first = Spawn({VORMELIN_PROGRAM, file}, environment, log);
    ASSERT_TRUE(FocusWindow("Tarrowick")) << ReadFile(log);
    Settle();
    ASSERT_TRUE(Robot("type --delay 30 'unsaved words'"));
    ASSERT_TRUE(Robot("key Return"));
    EXPECT_TRUE(WaitFor([&] {
        const std::string kept = KeptText();
        return kept.starts_with("Vormelin changes 1\n") && kept.find("unsaved words\n") != std::string::npos;
    })) << KeptText();
    Kill(first);
    EXPECT_LT(KeptBytes(), 4096U) << "the changes, not the " << original.size() << " bytes of the file";
    EXPECT_EQ(ReadFile(file), original);

    RecoverAndSave(log);
    const std::string expected = "unsaved words\n" + original;
    EXPECT_TRUE(WaitFor([&] { return ReadFile(file) == expected; })) << ReadFile(file).substr(0, 200);
    if (saved_ > 0)
        Kill(saved_);
}

}  // namespace
}  // namespace vor
