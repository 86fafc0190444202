/*
 * Tests TryStrToInt and TIniFile against real files in a temporary folder. A TIniFile reads its
 * file when constructed, gathers changes in memory and writes them on UpdateFile or, failing that,
 * when it is destroyed. That is why several tests put the object in an inner block before they
 * look at the file. Failures to read surface in the constructor, failures to write in UpdateFile.
 */
#include "base/inifile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "base/exceptions.h"
#include "support/smalldisk.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(IniFile, IntegerTextRules)
{
    // Hexadecimal text may fill all 32 bits and is taken as a bit pattern, so 0xFFFFFFFF is -1,
    // while decimal 2147483648 is out of range. Blanks are not trimmed, and the whole text must be
    // a number.
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {
        {"42", true, 42},          {"-17", true, -17},         {"+5", true, 5},
        {"0x1F", true, 31},        {"0XfF", true, 255},        {"0xFFFFFFFF", true, -1},
        {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},  {"0x", false, 0},           {"0x123456789", false, 0},
        {"0xG1", false, 0},        {"", false, 0},             {"-", false, 0},
        {" 1", false, 0},          {"1 ", false, 0},           {"12abc", false, 0},
        {"$FF", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = 0;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
        // The value is compared only on success; what a refused text leaves in it is not laid down
        // here.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(IniFile, ReadsSectionsKeysAndDefaultsIgnoringCase)
{
    TempDir dir;
    const std::string file = dir.File("settings.ini");
    // Covers CRLF line ends, blanks around the equals sign, a hexadecimal value and a value that
    // is no number.
    WriteFile(file, "; settings\r\n[Main]\r\nLeft = 12\r\nTop=0x10\r\nWidth=wide\r\n\r\n[MRUFiles]\r\nMRUFile1=/tmp/a b.pas\r\n");
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadInteger("main", "LEFT", 0), 12);
    EXPECT_EQ(ini.ReadInteger("Main", "Top", 0), 16);
    // Text that is no number gives the default, just as a missing key or section does.
    EXPECT_EQ(ini.ReadInteger("Main", "Width", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Main", "Height", 9), 9);
    EXPECT_EQ(ini.ReadInteger("Other", "Left", -1), -1);
    // Left is 12: a number other than zero reads as true.
    EXPECT_TRUE(ini.ReadBool("Main", "Left", false));
    EXPECT_TRUE(ini.ReadBool("Main", "Missing", true));
    EXPECT_EQ(ini.ReadString("MRUFiles", "MRUFile1", ""), "/tmp/a b.pas");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Main", "MRUFiles"}));
    // The section is found whatever its case, but the names come back as the file spells them.
    EXPECT_EQ(ini.ReadSection("main"), (std::vector<std::string>{"Left", "Top", "Width"}));
    EXPECT_TRUE(ini.ValueExists("Main", "width"));
    EXPECT_FALSE(ini.SectionExists("Nothing"));
}

TEST(IniFile, WritesBackKeepingOrderAndComments)
{
    TempDir dir;
    const std::string file = dir.File("sub/settings.ini");
    {
        TIniFile ini(file);
        // A file that does not exist is no error; it reads as empty.
        EXPECT_EQ(ini.ReadString("Main", "Left", "none"), "none");
        ini.WriteInteger("Main", "Left", 3);
        ini.WriteBool("Main", "Maximized", true);
        ini.WriteString("MRUFiles", "MRUFile1", "x.pas");
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadFile(file), "[Main]\nLeft=3\nMaximized=1\n[MRUFiles]\nMRUFile1=x.pas\n");

    WriteFile(file, "; keep me\n[Main]\nLeft=3\n# odd line\nTop=4\n[Gone]\nA=1\n");
    {
        TIniFile ini(file);
        // Changes the existing line in place and keeps its spelling, so the file shows Left=5
        // under [Main] and not left or MAIN.
        ini.WriteInteger("MAIN", "left", 5);
        ini.DeleteKey("Main", "Top");
        ini.EraseSection("gone");
        ini.AddSection("Empty");
    }  // written when the object goes away
    EXPECT_EQ(ReadFile(file), "; keep me\n[Main]\nLeft=5\n# odd line\n[Empty]\n");
}

// A CR alone also ends a line: a value read never holds one, so what is read survives a rewrite.
TEST(IniFile, ACarriageReturnAloneEndsALine)
{
    TempDir dir;
    const std::string file = dir.File("cr.ini");
    // Top and Width end in CR CR LF: the first CR ends the value and the rest makes an empty line,
    // so no CR gets into the value.
    WriteFile(file, "[Main]\rLeft=1\rTop=2\r\r\nWidth=3\r\r\n");
    {
        TIniFile ini(file);
        EXPECT_EQ(ini.ReadString("Main", "Left", ""), "1");
        EXPECT_EQ(ini.ReadString("Main", "Top", ""), "2");
        EXPECT_EQ(ini.ReadString("Main", "Width", ""), "3");
        ini.WriteString("Main", "Height", "4");
    }
    // Reads the rewritten file, which the end of the block above has just saved.
    TIniFile again(file);
    EXPECT_EQ(again.ReadSection("Main"), (std::vector<std::string>{"Left", "Top", "Width", "Height"}));
    EXPECT_EQ(again.ReadString("Main", "Width", ""), "3");
}

TEST(IniFile, RefusesLineBreaksAndReportsWriteFailures)
{
    TempDir dir;
    TIniFile ini(dir.File("a.ini"));
    // Written out, this value would come back as two lines, the second of them no longer part of
    // it.
    EXPECT_THROW(ini.WriteString("Main", "Name", "two\nlines"), Exception);
    EXPECT_THROW(ini.WriteString("Ma\rin", "Name", "x"), Exception);
    // A refused write must not leave an empty section behind.
    EXPECT_FALSE(ini.SectionExists("Main"));

    // A file in place of the folder makes writing fail.
    WriteFile(dir.File("blocker"), "");
    TIniFile blocked(dir.File("blocker/b.ini"));
    // Only memory changes here, so the impossible path shows up at UpdateFile.
    blocked.WriteString("A", "B", "C");
    EXPECT_THROW(blocked.UpdateFile(), EFileError);

    // A folder under the file's name opens but cannot be read.
    std::filesystem::create_directories(dir.File("folder.ini"));
    EXPECT_THROW(TIniFile{dir.File("folder.ini")}, EFileError);
    // Nor is a FIFO waited on.
    ASSERT_EQ(::mkfifo(dir.File("pipe.ini").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, which would hang the test.
    EXPECT_THROW(TIniFile{dir.File("pipe.ini")}, EFileError);
}

TEST(IniFile, AFailedWriteKeepsTheOldFileAndLeavesNothingElse)
{
    testing::SmallDisk disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::string file = disk.File("vormelin.ini");
    WriteFile(file, "[Main]\nLeft=1\n");
    TIniFile ini(file);
    // 100 KiB cannot fit on a disk of 64 KiB, so the write has to fail for lack of space.
    ini.WriteString("Main", "Big", std::string(100 * 1024, 'x'));
    EXPECT_THROW(ini.UpdateFile(), EFileError);
    // Emptying the old file before the new text was written in full would lose this content.
    EXPECT_EQ(ReadFile(file), "[Main]\nLeft=1\n");
    // One entry means that no partly written file stays beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Path()), {}), 1);
}

}  // namespace
}  // namespace vor
