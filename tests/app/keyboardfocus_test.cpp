// The window's shortcuts answer the keyboard from the start and after a dialog, also where no window
// manager hands out the focus.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "app/realprogram.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class KeyboardFocusTest : public RealWindowTest {
protected:
    void TearDown() override
    {
        if (program_ > 0)
            Kill(program_);
    }
    // The title of the window that has the X keyboard focus.
    [[nodiscard]] std::string FocusedTitle() const
    {
        const std::string command =
            "DISPLAY=" + display_->Name() + " timeout 10 xdotool getwindowfocus getwindowname 2>/dev/null";
        std::string title;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                title += buffer;
            ::pclose(pipe);
        }
        while (!title.empty() && title.back() == '\n')
            title.pop_back();
        return title;
    }
    [[nodiscard]] bool FocusReaches(const std::string& title) const
    {
        return WaitFor([&] { return FocusedTitle() == title; });
    }

    pid_t program_ = -1;
};

TEST_F(KeyboardFocusTest, ShortcutsWorkBeforeAnyClickAndAfterAModalDialog)
{
    const std::string file = dir.File("a.txt");
    const std::string log = dir.File("vormelin.log");
    WriteFile(file, "one\n");
    program_ = Spawn({VORMELIN_PROGRAM, file}, environment, log);
    // Never given the focus by anyone but the program itself.
    ASSERT_TRUE(FocusReaches("Tarrowick")) << FocusedTitle() << "\n" << ReadFile(log);
    Settle();

    ASSERT_TRUE(Robot("type --delay 30 'X'"));
    ASSERT_TRUE(Robot("key ctrl+s"));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(file) == "Xone\n"; })) << ReadFile(file);

    ASSERT_TRUE(Robot("key ctrl+g"));
    ASSERT_TRUE(FocusReaches("Go to Line")) << FocusedTitle() << "\n" << ReadFile(log);
    Settle();
    ASSERT_TRUE(Robot("key Escape"));
    ASSERT_TRUE(FocusReaches("Tarrowick")) << FocusedTitle();
    Settle();
    ASSERT_TRUE(Robot("type --delay 30 'Y'"));
    ASSERT_TRUE(Robot("key ctrl+s"));
    EXPECT_TRUE(WaitFor([&] { return ReadFile(file) == "XYone\n"; })) << ReadFile(file);
}

}  // namespace
}  // namespace vor
