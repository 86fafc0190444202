// One window per user and display: later starts hand their files to it over a private session bus.
#include <string>

#include <gtest/gtest.h>

#include "app/realprogram.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Gives the test a session bus of its own, whose address goes to the programs it starts, so that
// they find each other and not an editor on the user's bus.
class OneInstanceTest : public RealWindowTest {
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the bus is set up.
        if (IsSkipped())
            return;
        if (!Installed("dbus-daemon"))
            GTEST_SKIP() << "needs dbus-daemon";
        bus_ = std::make_unique<PrivateBus>(dir.File("bus.log"));
        ASSERT_FALSE(bus_->Address().empty()) << ReadFile(dir.File("bus.log"));
        // Must come before the first Start, which hands this environment to the new process.
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_->Address());
        log = dir.File("vormelin.log");
    }
    void TearDown() override
    {
        for (const pid_t pid : started)
            Kill(pid);
    }
    pid_t Start(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{VORMELIN_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        started.push_back(Spawn(command, environment, log));
        return started.back();
    }
    int Windows() const
    {
        // Counts the visible windows whose title matches, one line of output for each. No match
        // gives 0; a pipe that fails or prints no number gives -1, which no expected count equals.
        const std::string command = "DISPLAY=" + display_->Name() +
                                    " xdotool search --onlyvisible --name Tarrowick 2>/dev/null | wc -l";
        FILE* pipe = ::popen(command.c_str(), "r");
        int count = -1;
        if (pipe) {
            if (std::fscanf(pipe, "%d", &count) != 1)
                count = -1;
            ::pclose(pipe);
        }
        return count;
    }

    std::unique_ptr<PrivateBus> bus_;
    std::string log;
    std::vector<pid_t> started;
};

TEST_F(OneInstanceTest, ASecondStartHandsItsFileAndPlaceToTheRunningWindow)
{
    const std::string first = dir.File("first.txt");
    const std::string second = dir.File("second.txt");
    WriteFile(first, "one\n");
    WriteFile(second, "line 1\nline 2\nline 3\n");
    Start({first});
    ASSERT_TRUE(FocusWindow("Tarrowick")) << ReadFile(log);

    // Handed over and done, without a window of its own.
    const pid_t handing = Start({"+2:6", second});
    EXPECT_EQ(WaitExit(handing), 0) << ReadFile(log);
    // This process has already ended, so its number must not reach Kill in TearDown.
    started.pop_back();
    EXPECT_EQ(Windows(), 1);

    // The running window shows the file at its place: what is typed lands there.
    ASSERT_TRUE(FocusWindow("Tarrowick"));
    Settle();
    ASSERT_TRUE(Robot("type --delay 30 'X'"));
    ASSERT_TRUE(Robot("key ctrl+s"));
    EXPECT_TRUE(WaitFor([&] { return ReadFile(second) == "line 1\nline X2\nline 3\n"; })) << ReadFile(second);
    EXPECT_EQ(ReadFile(first), "one\n");
}

TEST_F(OneInstanceTest, NewWindowRunsOnItsOwn)
{
    const std::string file = dir.File("a.txt");
    WriteFile(file, "a\n");
    Start({file});
    ASSERT_TRUE(FocusWindow("Tarrowick")) << ReadFile(log);
    // The same file is named again, so it is the option that makes the second window.
    Start({"--new-window", file});
    EXPECT_TRUE(WaitFor([&] { return Windows() == 2; })) << ReadFile(log);
}

}  // namespace
}  // namespace vor
