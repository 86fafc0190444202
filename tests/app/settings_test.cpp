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

// A file that does not exist is no error. The defaults are not all zero or false: the status bar
// is shown.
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
    // There are five places. An empty one has its key removed from the file and is not stored as
    // an empty value.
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
    // Looks at the raw text, because reading back would give an empty entry whether the key was
    // removed or left empty.
    EXPECT_EQ(ReadFile(file).find("MRUFile5"), std::string::npos);
}

// A value must be a whole number from end to end, decimal or hexadecimal with 0x or 0X. Otherwise
// the key's default is used, never the part that could be read.
TEST(Settings, IntegerRulesAndDamagedValues)
{
    TempDir dir;
    const std::string file = dir.File("v.ini");
    WriteFile(file,
              "[Main]\nLeft=0x10\nTop=0x\nWidth=12abc\nHeight=99999999999\nMaximized=yes\n"
              "ShowStatusbar=0X0\n");
    const TMainSettings s = ReadSettings(file);
    // 0x10 is 16. "0x" has no digits and "12abc" has a tail, so both give the default 0, not 12.
    // 99999999999 does not fit 32 bits and is treated as damaged too, not cut to a limit.
    EXPECT_EQ(s.Left, 16);
    EXPECT_EQ(s.Top, 0);
    EXPECT_EQ(s.Width, 0);
    EXPECT_EQ(s.Height, 0);
    EXPECT_FALSE(s.Maximized);
    // The default is true, so false shows that 0X0 was really read as zero.
    EXPECT_FALSE(s.ShowStatusbar);
}

// A negative zoom is valid and must survive. Numbers that can be read but lie out of range go to
// the nearest limit: a font size of -4 becomes 0 and a zoom of 99999 becomes 200.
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
    // A colour scheme has no nearest value, so an unknown number falls back to following the
    // desktop.
    EXPECT_EQ(damaged.ColourScheme, TColourScheme::csFollowDesktop);
    EXPECT_TRUE(damaged.HighlightCurrentLine);
}

// Each preference under its own key: the default when missing, a good value read back, a damaged
// text giving the default (the integer rules), and a number out of range taken to its limit.
struct TPreferenceKey {
    const char* section;
    const char* key;
    // Brings each setting down to an int, so that switches, numbers and the colour scheme can
    // share one table. A plain function pointer is enough because the lambdas capture nothing.
    int (*value)(const TMainSettings&);
    // Expected when the key is absent, and again when its text is damaged.
    int missing;
    const char* good;
    int goodGives;
    const char* damaged;
    // Null for keys without a range check in the table; the loop then skips that step.
    const char* outOfRange = nullptr;
    int outOfRangeGives = 0;
};

TEST(Settings, EveryPreferenceKeyFallsBackToItsDefault)
{
    // A number with two limits has two rows, one for each end: TabWidth 0 gives 1 and 300 gives
    // 256. Every good value differs from the default, so a key that was never read cannot pass.
    // For a switch, a number other than zero means on, as "-3" shows for ShowBlanks.
    const TPreferenceKey keys[] = {
        {"Main", "ShowLineNumbers", [](const TMainSettings& s) { return int{s.ShowLineNumbers}; }, 0, "1", 1, "yes"},
        {"View", "WordWrap", [](const TMainSettings& s) { return int{s.View.WordWrap}; }, 0, "0x1", 1, "on"},
        {"View", "HighlightCurrentLine", [](const TMainSettings& s) { return int{s.View.HighlightCurrentLine}; }, 1, "0", 0, "off"},
        {"View", "HighlightBrackets", [](const TMainSettings& s) { return int{s.View.HighlightBrackets}; }, 1, "0x0", 0, "0x"},
        {"View", "ShowBlanks", [](const TMainSettings& s) { return int{s.View.ShowBlanks}; }, 0, "1", 1, "1.0", "-3", 1},
        {"View", "ShowRightEdge", [](const TMainSettings& s) { return int{s.View.ShowRightEdge}; }, 1, "0", 0, ""},
        {"View", "RightEdge", [](const TMainSettings& s) { return s.View.RightEdge; }, 80, "100", 100, "8o", "0", 1},
        {"View", "RightEdge", [](const TMainSettings& s) { return s.View.RightEdge; }, 80, "0x48", 72, "eighty", "99999", 1000},
        {"View", "FontSize", [](const TMainSettings& s) { return s.View.FontSize; }, 0, "12", 12, "12pt", "500", 200},
        {"View", "ColourScheme", [](const TMainSettings& s) { return int(s.View.ColourScheme); }, 0, "2", 2, "dark", "7", 0},
        {"Editor", "TabWidth", [](const TMainSettings& s) { return s.Indent.TabWidth; }, 8, "4", 4, "four", "0", 1},
        {"Editor", "TabWidth", [](const TMainSettings& s) { return s.Indent.TabWidth; }, 8, "2", 2, " ", "300", 256},
        {"Editor", "IndentWithTabs", [](const TMainSettings& s) { return int{s.Indent.IndentWithTabs}; }, 0, "1", 1, "tabs"},
        {"Editor", "IndentWidth", [](const TMainSettings& s) { return s.Indent.IndentWidth; }, 0, "4", 4, "4.5", "-1", 0},
        {"Editor", "DetectIndent", [](const TMainSettings& s) { return int{s.Indent.DetectFromFile}; }, 1, "0", 0, "no"},
        {"Save", "StripTrailingBlanks", [](const TMainSettings& s) { return int{s.Save.StripTrailingBlanks}; }, 0, "1", 1, "true"},
        {"Save", "EnsureFinalLineBreak", [](const TMainSettings& s) { return int{s.Save.EnsureFinalLineBreak}; }, 1, "0", 0, "false"},
        {"Files", "WatchFiles", [](const TMainSettings& s) { return int{s.Safety.WatchFiles}; }, 1, "0", 0, "never"},
        {"Files", "CrashRecovery", [](const TMainSettings& s) { return int{s.Safety.CrashRecovery}; }, 1, "0", 0, "0b0"},
        {"Files", "RecoveryInterval", [](const TMainSettings& s) { return s.Safety.RecoveryInterval; }, 30, "0x3C", 60, "1m", "1", 5},
        {"Files", "RecoveryInterval", [](const TMainSettings& s) { return s.Safety.RecoveryInterval; }, 30, "600", 600, "", "99999", 3600},
        {"Session", "Reopen", [](const TMainSettings& s) { return int{s.Session.Reopen}; }, 1, "0", 0, "nope"},
    };
    TempDir dir;
    const std::string file = dir.File("prefs.ini");
    // Writes a file holding this one key and reads it back. The whole file is replaced each time,
    // so nothing is left from the key before.
    const auto read = [&](const TPreferenceKey& k, const std::string& text) {
        WriteFile(file, "[" + std::string(k.section) + "]\n" + k.key + "=" + text + "\n");
        return k.value(ReadSettings(file));
    };
    for (const TPreferenceKey& k : keys) {
        // Names the key in a failure message, since all rows fail at the same lines.
        SCOPED_TRACE(std::string(k.section) + "/" + k.key);
        EXPECT_EQ(k.value(ReadSettings(dir.File("none.ini"))), k.missing);
        EXPECT_EQ(read(k, k.good), k.goodGives);
        EXPECT_EQ(read(k, k.damaged), k.missing);
        if (k.outOfRange) {
            EXPECT_EQ(read(k, k.outOfRange), k.outOfRangeGives);
        }
    }
}

// The values are set away from their defaults, such as a right edge of 100 against 80 and Reopen
// off against on. A setting left out of writing or reading would show up as its default.
TEST(Settings, PreferencesRoundTrip)
{
    TempDir dir;
    const std::string file = dir.File("prefs.ini");
    TMainSettings s;
    s.ShowLineNumbers = true;
    s.View.ShowBlanks = true;
    s.View.ShowRightEdge = false;
    s.View.RightEdge = 100;
    s.Indent = TIndentSettings{3, true, 6, false};
    s.Save = TSaveSettings{true, false};
    s.Safety = TFileSafety{false, false, 120};
    s.Session.Reopen = false;
    std::string error;
    ASSERT_TRUE(WriteSettings(file, s, error)) << error;
    const TMainSettings r = ReadSettings(file);
    EXPECT_TRUE(r.ShowLineNumbers);
    EXPECT_EQ(r.View, s.View);
    EXPECT_EQ(r.Indent, s.Indent);
    EXPECT_EQ(r.Save, s.Save);
    EXPECT_EQ(r.Safety, s.Safety);
    EXPECT_FALSE(r.Session.Reopen);
}

TEST(Settings, BinaryJunkAndUnreadableFilesGiveDefaults)
{
    TempDir dir;
    const std::string junk = dir.File("junk.ini");
    std::string bytes;
    // 37 is odd, so i * 37 runs through all 256 byte values before repeating. The junk thus holds
    // zero bytes, line breaks and brackets, each byte twice.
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
    // Permission bits do not hold root back, so the write would succeed and the test would fail
    // for the wrong reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    TempDir dir;
    // The folder can still be read and entered, but no file can be created in it.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteSettings(dir.File("v.ini"), TMainSettings{}, error));
    EXPECT_FALSE(error.empty());
}

// A folder already has the file's name. Permissions play no part in this failure, so it is tested
// even under root.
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
    // The executable itself need not exist; what counts is its folder. An ending such as .bin is
    // replaced by .ini, not kept in front of it.
    EXPECT_EQ(SettingsFilePath(dir.File("vormelin")), dir.File("vormelin.ini"));
    EXPECT_EQ(SettingsFilePath(dir.File("vormelin.bin")), dir.File("vormelin.ini"));
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv. After that, old only tells
    // whether the variable was set at all.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // The folder "missing" does not exist, so nothing can be written beside the executable and the
    // user's configuration folder is used.
    EXPECT_EQ(SettingsFilePath(dir.File("missing/vormelin")), "/cfg/vormelin/vormelin.ini");
    // The environment belongs to the whole process, so later tests must find it as it was,
    // including a variable that was not set.
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vor
