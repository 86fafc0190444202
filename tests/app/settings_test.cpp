// The settings file: round trip, the integer rules, damaged files and unwritable folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/settings.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(Settings, MissingFileGivesDefaults)
{
    TempDir dir;
    const TMainSettings s = ReadSettings(dir.File("none.ini"));
    EXPECT_EQ(s.Width, 0);
    EXPECT_EQ(s.Height, 0);
    EXPECT_FALSE(s.Maximized);
    EXPECT_TRUE(s.ShowStatusbar);
    EXPECT_EQ(s.RecentFiles[0], "");
}

TEST(Settings, RoundTripDeletesEmptyRecentKeys)
{
    TempDir dir;
    const std::string file = dir.File("sub/vormelin.ini");
    TMainSettings s;
    s.Left = -8;
    s.Top = 20;
    s.Width = 640;
    s.Height = 480;
    s.Maximized = true;
    s.ShowStatusbar = false;
    s.RecentFiles = {"/a/one.pas", "/a/two.pas", "/a/three.pas", "", ""};
    std::string error;
    // An old fifth entry must go when the list is shorter now.
    std::filesystem::create_directories(dir.File("sub"));
    WriteFile(file, "[MRUFiles]\nMRUFile5=/old.pas\n");
    ASSERT_TRUE(WriteSettings(file, s, error)) << error;

    const TMainSettings r = ReadSettings(file);
    EXPECT_EQ(r.Left, -8);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Width, 640);
    EXPECT_EQ(r.Height, 480);
    EXPECT_TRUE(r.Maximized);
    EXPECT_FALSE(r.ShowStatusbar);
    EXPECT_EQ(r.RecentFiles, s.RecentFiles);
    EXPECT_EQ(ReadFile(file).find("MRUFile5"), std::string::npos);
}

TEST(Settings, IntegerRulesAndDamagedValues)
{
    TempDir dir;
    const std::string file = dir.File("v.ini");
    WriteFile(file,
              "[Main]\nLeft=0x10\nTop=0x\nWidth=12abc\nHeight=99999999999\nMaximized=yes\n"
              "ShowStatusbar=0X0\n");
    const TMainSettings s = ReadSettings(file);
    EXPECT_EQ(s.Left, 16);
    EXPECT_EQ(s.Top, 0);
    EXPECT_EQ(s.Width, 0);
    EXPECT_EQ(s.Height, 0);
    EXPECT_FALSE(s.Maximized);
    EXPECT_FALSE(s.ShowStatusbar);
}

TEST(Settings, ViewRoundTripsAndOutOfRangeValuesAreClamped)
{
    TempDir dir;
    const std::string file = dir.File("view.ini");
    TMainSettings s;
    s.View = TViewSettings{"DejaVu Sans Mono", 11, -3, true, false, true, TColourScheme::csDark};
    std::string error;
    ASSERT_TRUE(WriteSettings(file, s, error)) << error;
    EXPECT_EQ(ReadSettings(file).View, s.View);

    WriteFile(file, "[View]\nFontSize=-4\nZoom=99999\nColourScheme=7\n");
    const TViewSettings damaged = ReadSettings(file).View;
    EXPECT_EQ(damaged.FontName, "");
    EXPECT_EQ(damaged.FontSize, 0);
    EXPECT_EQ(damaged.Zoom, 200);
    EXPECT_EQ(damaged.ColourScheme, TColourScheme::csFollowDesktop);
    EXPECT_TRUE(damaged.HighlightCurrentLine);
}

TEST(Settings, BinaryJunkAndUnreadableFilesGiveDefaults)
{
    TempDir dir;
    const std::string junk = dir.File("junk.ini");
    std::string bytes;
    for (int i = 0; i < 512; ++i)
        bytes += static_cast<char>((i * 37) & 0xFF);
    WriteFile(junk, bytes);
    TMainSettings s = ReadSettings(junk);
    EXPECT_EQ(s.Width, 0);
    EXPECT_TRUE(s.ShowStatusbar);

    // A folder where the file should be cannot be read as settings.
    std::filesystem::create_directories(dir.File("folder.ini"));
    s = ReadSettings(dir.File("folder.ini"));
    EXPECT_TRUE(s.ShowStatusbar);
}

TEST(Settings, UnwritableFolderReportsWithoutThrowing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteSettings(dir.File("v.ini"), TMainSettings{}, error));
    EXPECT_FALSE(error.empty());
}

TEST(Settings, WriteToAFolderInTheWayFails)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("v.ini"));
    std::string error;
    EXPECT_FALSE(WriteSettings(dir.File("v.ini"), TMainSettings{}, error));
    EXPECT_FALSE(error.empty());
}

TEST(Settings, PathBesideAWritableExecutableElseUserConfig)
{
    TempDir dir;
    EXPECT_EQ(SettingsFilePath(dir.File("vormelin")), dir.File("vormelin.ini"));
    EXPECT_EQ(SettingsFilePath(dir.File("vormelin.bin")), dir.File("vormelin.ini"));
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(SettingsFilePath(dir.File("missing/vormelin")), "/cfg/vormelin/vormelin.ini");
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vor
