/*
 * Exercises a registry kept in a text file, where each stored key is a section named by its root
 * and full path. A key is opened first, and reads and writes then apply to that key. The tests let
 * the writing object go out of scope before they read the file or open it again.
 */
#include "base/registry.h"

#include <gtest/gtest.h>

#include "support/scratchregistry.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;

TEST(Registry, KeysOpenRelativeOrAbsoluteAndValuesPersist)
{
    TempDir dir;
    const std::string file = dir.File("registry.ini");
    {
        TRegistry reg(file);
        EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
        EXPECT_FALSE(reg.OpenKey("\\Software\\Vormelin", false));
        ASSERT_TRUE(reg.OpenKey("\\Software\\Vormelin", true));
        EXPECT_EQ(reg.CurrentPath(), "Software\\Vormelin");
        // Without a leading backslash the path continues from the key now open.
        ASSERT_TRUE(reg.OpenKey("Pascal\\Comment", true));
        EXPECT_EQ(reg.CurrentPath(), "Software\\Vormelin\\Pascal\\Comment");
        reg.WriteInteger("Foreground", 255);
        reg.WriteString("Note", "plain text");
        reg.CloseKey();
        EXPECT_EQ(reg.CurrentPath(), "");
    }
    EXPECT_EQ(ReadFile(file), "[HKEY_CURRENT_USER\\Software\\Vormelin]\n"
                              "[HKEY_CURRENT_USER\\Software\\Vormelin\\Pascal\\Comment]\n"
                              "Foreground=255\nNote=plain text\n");

    TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\software\\VORMELIN\\pascal\\comment"));
    EXPECT_EQ(reg.ReadInteger("foreground"), 255);
    EXPECT_EQ(reg.ReadString("Note"), "plain text");
    EXPECT_EQ(reg.ReadString("Missing"), "");
    // Unlike the settings file's ReadInteger, there is no default to fall back on, so text that is
    // no number raises an error.
    EXPECT_THROW((void)reg.ReadInteger("Note"), ERegistryException);
    EXPECT_THROW((void)reg.ReadInteger("Missing"), ERegistryException);
    EXPECT_THROW(reg.WriteInteger("Foreground", 1), ERegistryException);

    // Intermediate keys exist though only their descendants were written.
    EXPECT_TRUE(reg.KeyExists("\\Software"));
    EXPECT_TRUE(reg.OpenKeyReadOnly("\\Software\\Vormelin\\Pascal"));
    // "Soft" is the beginning of "Software" but no whole part of a path, so it must not match.
    EXPECT_FALSE(reg.OpenKey("\\Soft", false));
    EXPECT_FALSE(reg.OpenKey("a\\\\b", true));

    // The same path under another root is another key.
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.KeyExists("\\Software"));
    EXPECT_THROW(reg.WriteString("X", "y"), ERegistryException);
}

TEST(Registry, ListsDirectSubkeysOnce)
{
    TempDir dir;
    TRegistry reg(dir.File("registry.ini"));
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // "5.0" is the parent of two keys but may be listed once, and "Toolsmith" merely begins like
    // "Tools". The names keep the order in which they were created.
    for (const char* key : {"\\Tools\\5.0\\Editor", "\\Tools\\3.0", "\\Tools\\5.0\\Other", "\\Toolsmith\\1"})
        ASSERT_TRUE(reg.OpenKey(key, true));
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\tools"));
    // The old entry shows that GetKeyNames replaces the list and does not add to it.
    std::vector<std::string> names{"stale"};
    reg.GetKeyNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"5.0", "3.0"}));
}

TEST(Registry, DefaultStoreFollowsTheProgramsSetting)
{
    // Must be alive before the TRegistry without a file name is constructed, so that the default
    // store is the scratch file.
    const testing::ScratchRegistry scratch;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\A", true));
        reg.WriteInteger("B", 1);
    }
    EXPECT_EQ(ReadFile(scratch.File()), "[HKEY_CURRENT_USER\\A]\nB=1\n");
}

}  // namespace
}  // namespace vor
