// Names picked in a Qt file dialog find the file even when it is named with bytes that are no UTF-8.
#include <gtest/gtest.h>

#include "app/qtstrings.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(PickedFileName, FindsTheFileQtShowedWithReplacementCharacters)
{
    TempDir dir;
    const std::string latin1 = dir.File("caf\xE9.pas");
    WriteFile(latin1, "x\n");
    WriteFile(dir.File("plain.pas"), "x\n");
    EXPECT_EQ(PickedFileName(FileNameToQString(latin1)), latin1);
    EXPECT_EQ(PickedFileName(FileNameToQString(dir.File("plain.pas"))), dir.File("plain.pas"));
    EXPECT_EQ(PickedFileName(FileNameToQString(dir.File("new \xC3\xA9.pas"))), dir.File("new \xC3\xA9.pas"));

    // Two files Qt shows alike: neither is guessed.
    WriteFile(dir.File("caf\xE8.pas"), "x\n");
    EXPECT_EQ(PickedFileName(FileNameToQString(latin1)), dir.File("caf\xEF\xBF\xBD.pas"));
}

}  // namespace
}  // namespace vor
