// The window's shortcuts answer the keyboard from the start and after a dialog, also where no window
// manager hands out the focus.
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

    pid_t program_ = -1;
};

TEST_F(KeyboardFocusTest, ShortcutsWorkBeforeAnyClickAndAfterAModalDialog)
{
    const std::string file = dir.File("a.txt");
    const std::string log = dir.File("vormelin.log");
    WriteFile(file, "one\n");
    program_ = Spawn({VORMELIN_PROGRAM, file}, environment, log);
    // Seen, but never given the focus by anyone but the program itself.
    ASSERT_TRUE(Robot("search --sync --onlyvisible --name Tarrowick")) << ReadFile(log);
    Settle();

    ASSERT_TRUE(Robot("type --delay 30 'X'"));
    ASSERT_TRUE(Robot("key ctrl+s"));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(file) == "Xone\n"; })) << ReadFile(file);

    ASSERT_TRUE(Robot("key ctrl+g"));
    ASSERT_TRUE(Robot("search --sync --onlyvisible --name 'Go to Line'")) << ReadFile(log);
    Settle();
    ASSERT_TRUE(Robot("key Escape"));
    Settle();
    ASSERT_TRUE(Robot("type --delay 30 'Y'"));
    ASSERT_TRUE(Robot("key ctrl+s"));
    EXPECT_TRUE(WaitFor([&] { return ReadFile(file) == "XYone\n"; })) << ReadFile(file);
}

}  // namespace
}  // namespace vor
