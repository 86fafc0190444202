// A file read where it lies in the real window: lines shown before the whole file is known, and
// another program cutting the file short while it is shown and edited.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/diskfixture.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "keys/commands.h"
#include "text/stringlist.h"

namespace vor::testing {
namespace {

class LargeFileTest : public DiskTest {
protected:
    // Lines of 64 bytes with the break; the file is mapped as a large one would be.
    std::string OpenMapped(const std::string& name, int lines)
    {
        const std::string path = Path(name);
        std::string text;
        for (int i = 0; i < lines; ++i) {
            const std::string number = std::to_string(i);
            text += std::string(63 - number.size(), '.') + number + "\n";
        }
        WriteFile(path, text);
        Open(path);
        Edit(0).Lines().SetMappingThreshold(1);
        Editor(0).LoadFile(path);
        return path;
    }
};

TEST_F(LargeFileTest, TheFirstLinesShowAtOnceAndCtrlEndWaitsForTheRest)
{
    OpenMapped("big.txt", 40'000);  // 2.5 MB, a first piece and a rest
    TVorEditStringList& lines = Edit(0).Lines();
    ASSERT_TRUE(lines.Indexing());
    EXPECT_LT(lines.Count(), 40'000);
    Edit(0).ProcessCommand(ecEditorBottom, '\0');
    EXPECT_FALSE(lines.Indexing());
    EXPECT_EQ(lines.Count(), 40'000);
    EXPECT_EQ(Edit(0).CaretY(), 40'000);

    OpenMapped("big.txt", 40'000);
    EXPECT_TRUE(WaitFor([&] { return !Edit(0).Lines().Indexing(); })) << "taken in on the timer";
    EXPECT_EQ(Edit(0).Lines().Count(), 40'000);
    EXPECT_FALSE(Edit(0).Modified());
}

TEST_F(LargeFileTest, ACutFileLosesItsLinesPastTheEndAndKeepsTheEdits)
{
    const std::string path = OpenMapped("cut.txt", 4'000);
    ASSERT_TRUE(WaitFor([&] { return !Edit(0).Lines().Indexing(); }));
    Edit(0).SetCaretXY(TPoint{1, 3'001});
    Type(0, "mine ");
    std::filesystem::resize_file(path, 64 * 1'000 + 10);
    Check();
    ASSERT_TRUE(BarShown(0));
    EXPECT_NE(BarMessage(0).find("2999 lines past its new end are lost"), std::string::npos) << BarMessage(0);
    TVorEditStringList& lines = Edit(0).Lines();
    EXPECT_EQ(lines.Get(999), std::string(60, '.') + "999");
    EXPECT_EQ(lines.Get(1'000), "") << "cut in the middle: lost, not zeros";
    EXPECT_EQ(lines.Get(3'000).substr(0, 5), "mine ");

    dialogs.modalAnswers.push_back(Press("Overwrite"));
    EXPECT_FALSE(Form(0).SaveDocument());
    ASSERT_EQ(dialogs.errors.size(), 1U);
    EXPECT_NE(dialogs.errors[0].find("lost"), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(std::filesystem::file_size(path), 64 * 1'000 + 10U) << "nothing written";

    Choose(0, "Keep mine");
    EXPECT_EQ(lines.Count(), 1'001);
    EXPECT_EQ(lines.Get(1'000).substr(0, 5), "mine ");
    EXPECT_TRUE(Edit(0).Modified());
    ASSERT_TRUE(Form(0).SaveDocument());
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved.size(), 64 * 1'000 + 5 + 64U);
    EXPECT_EQ(saved.substr(64 * 1'000, 5), "mine ");
}

}  // namespace
}  // namespace vor::testing
