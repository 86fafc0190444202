/*
 * Checks how a highlighter attribute reports changes, decides which values need storing, and reads
 * its look from the registry. The registry tests share a fixture that holds a ScratchRegistry.
 * They write keys through one TRegistry in an inner scope and read them through another, so the
 * result depends on what was stored and not on a key left open. Three layouts are covered: the
 * attribute's own subkey, a single comma-separated value, and a subkey of named values.
 */
#include "highlight/attributes.h"

#include <gtest/gtest.h>

#include "support/scratchregistry.h"

namespace vor {
namespace {

using enum TFontStyle;

// Counts the notifications of one attribute and checks that each names that attribute as its
// sender. The callback captures this, so a Counted has to stay where it was constructed; in a copy
// it would still refer to the first object.
struct Counted {
    THighlighterAttributes attribute{"Comment"};
    int changes = 0;
    Counted()
    {
        attribute.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &attribute);
            ++changes;
        };
    }
};

TEST(HighlighterAttributes, NotifyOnlyEffectiveChanges)
{
    Counted c;
    THighlighterAttributes& a = c.attribute;
    EXPECT_EQ(a.Background(), clNone);
    EXPECT_EQ(a.Foreground(), clNone);
    EXPECT_TRUE(a.Style().Empty());

    // Both calls write what the attribute already holds, so neither may notify.
    a.SetStyle({});
    a.SetForeground(clNone);
    EXPECT_EQ(c.changes, 0);
    a.SetForeground(clRed);
    a.SetBackground(clYellow);
    EXPECT_EQ(c.changes, 2);

    THighlighterAttributes source("Other");
    // The background comes first in SetColorsAndStyle, so this is the same red on yellow that the
    // attribute already has.
    source.SetColorsAndStyle(clYellow, clRed, {});
    a.Assign(source);  // same look: only the name changes
    EXPECT_EQ(c.changes, 2);
    EXPECT_EQ(a.Name(), "Other");
    source.SetColorsAndStyle(clBlue, clGreen, {fsBold, fsItalic});
    a.Assign(source);
    // Both colors and the style change in this Assign, yet the count goes from 2 to 3: one
    // assignment gives one notification.
    EXPECT_EQ(c.changes, 3);
    EXPECT_EQ(a.Style(), (TFontStyles{fsBold, fsItalic}));
}

TEST(HighlighterAttributes, OnlyValuesThatDifferFromTheCapturedDefaultsAreStored)
{
    THighlighterAttributes a("Comment");
    a.SetStyle({fsItalic});
    a.CaptureDefaults();
    // Italic was set before the capture, so it is now part of the defaults and does not count as
    // stored.
    EXPECT_FALSE(a.IsBackgroundStored() || a.IsForegroundStored() || a.IsStyleStored());
    a.SetForeground(clGreen);
    EXPECT_TRUE(a.IsForegroundStored());
    EXPECT_FALSE(a.IsBackgroundStored() || a.IsStyleStored());
}

class AttributeRegistry : public ::testing::Test {
    testing::ScratchRegistry scratch_;
};

TEST_F(AttributeRegistry, SaveAndLoadKeepTheOpenKey)
{
    THighlighterAttributes a("Reserved word");
    a.SetColorsAndStyle(clNavy, clWhite, {fsBold, fsStrikeOut});
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Test", true));
        ASSERT_TRUE(a.SaveAttributeToRegistry(reg));
        // Saving goes into a subkey named after the attribute and must come back to the key the
        // caller had open. CurrentPath reports it without the leading backslash.
        EXPECT_EQ(reg.CurrentPath(), "Software\\Test");
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Test\\Reserved word"));
    EXPECT_EQ(reg.ReadInteger("Background"), clNavy);
    // The style is stored as a sum of bits: 1 for bold and 8 for strikeout.
    EXPECT_EQ(reg.ReadInteger("Style"), 9);

    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Test"));
    THighlighterAttributes loaded("Reserved word");
    ASSERT_TRUE(loaded.LoadAttributeFromRegistry(reg));
    EXPECT_EQ(loaded.Background(), clNavy);
    EXPECT_EQ(loaded.Foreground(), clWhite);
    EXPECT_EQ(loaded.Style(), (TFontStyles{fsBold, fsStrikeOut}));
    THighlighterAttributes comment("Comment");
    EXPECT_FALSE(comment.LoadAttributeFromRegistry(reg));  // no subkey "Comment"
    EXPECT_EQ(reg.CurrentPath(), "Software\\Test");
}

TEST_F(AttributeRegistry, StyleBitsAreAddedOneByOne)
{
    // Each style bit found is applied by itself and notifies once: 15 is 1 + 2 + 4 + 8 and gives
    // four changes, and 6 is 2 + 4 and gives two. 16 lies above the four known bits, so it leaves
    // the style empty and notifies nobody.
    const struct {
        const char* style;
        TFontStyles expected;
        int changes;
    } cases[] = {
        {"15", {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 4},
        {"16", {}, 0},
        {"6", {fsItalic, fsUnderline}, 2},
    };
    for (const auto& c : cases) {
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey("\\S\\Comment", true));
            reg.WriteString("Style", c.style);
        }
        Counted counted;
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly("\\S"));
        ASSERT_TRUE(counted.attribute.LoadAttributeFromRegistry(reg));
        EXPECT_EQ(counted.attribute.Style(), c.expected) << c.style;
        EXPECT_EQ(counted.changes, c.changes) << c.style;
        EXPECT_EQ(counted.attribute.Foreground(), clNone);  // missing values leave the property alone
        EXPECT_EQ(reg.CurrentPath(), "S");
    }
}

TEST_F(AttributeRegistry, OldIdeFormatIsOneValueOfSevenFields)
{
    // The third field holds the style letters. The fourth and fifth say whether foreground and
    // background take their defaults; if not, the sixth and seventh are palette numbers. In
    // ",,BU,0,1,9,0" the foreground is entry 9, red, and the background is the default clWindow,
    // so the last 0 is ignored. The background is set first, then the foreground, then the style,
    // which is why a bad foreground leaves clWindow behind and a bad background leaves everything
    // untouched.
    const struct {
        const char* value;
        bool ok;
        TColor background;
        TColor foreground;
        TFontStyles style;
    } cases[] = {
        {",,BU,0,1,9,0", true, clWindow, clRed, {fsBold, fsUnderline}},
        {"x,y,I,1,0,3,12", true, clBlue, clWindowText, {fsItalic}},
        {",,,1,1", true, clWindow, clWindowText, {}},
        // A colour that is no number, or lies outside the palette, fails; earlier values stay set.
        {",,B,0,1,x,0", false, clWindow, clNone, {}},
        {",,B,0,0,1,16", false, clNone, clNone, {}},
    };
    for (const auto& c : cases) {
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey("\\Ide\\Highlight", true));
            reg.WriteString("Reserved_word", c.value);
        }
        THighlighterAttributes a("Reserved word");
        EXPECT_EQ(a.LoadFromIdeRegistry(HKEY_CURRENT_USER, "\\Ide\\Highlight", "Reserved_word", true), c.ok) << c.value;
        EXPECT_EQ(a.Background(), c.background) << c.value;
        EXPECT_EQ(a.Foreground(), c.foreground) << c.value;
        EXPECT_EQ(a.Style(), c.style) << c.value;
    }
    // A value missing from an existing key and a missing key both give false.
    THighlighterAttributes a("Comment");
    EXPECT_FALSE(a.LoadFromIdeRegistry(HKEY_CURRENT_USER, "\\Ide\\Highlight", "Comment", true));
    EXPECT_FALSE(a.LoadFromIdeRegistry(HKEY_CURRENT_USER, "\\Missing", "Comment", true));
}

TEST_F(AttributeRegistry, NewIdeFormatNeedsAllSevenValues)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Ide\\Highlight\\Comment", true));
        reg.WriteInteger("Foreground Color", 2);
        reg.WriteInteger("Background Color", 7);
        reg.WriteString("Bold", "1");
        reg.WriteString("Italic", "FaLsE");
        reg.WriteString("Underline", "yes");
        reg.WriteString("Default Foreground", "0");
    }
    THighlighterAttributes a("Comment");
    // "Default Background" is still missing, so the load fails, and the foreground stays clNone
    // although its values are there.
    EXPECT_FALSE(a.LoadFromIdeRegistry(HKEY_CURRENT_USER, "\\Ide\\Highlight", "Comment", false));
    EXPECT_EQ(a.Foreground(), clNone);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Ide\\Highlight\\Comment", false));
        reg.WriteString("Default Background", "True");
    }
    // With the seventh value in place, color 2 gives the green foreground, while the default flag
    // overrides background color 7 with clWindow. "1" and "yes" count as true, and "FaLsE" as
    // false in spite of its letter case.
    ASSERT_TRUE(a.LoadFromIdeRegistry(HKEY_CURRENT_USER, "\\Ide\\Highlight", "Comment", false));
    EXPECT_EQ(a.Background(), clWindow);
    EXPECT_EQ(a.Foreground(), clGreen);
    EXPECT_EQ(a.Style(), (TFontStyles{fsBold, fsUnderline}));
}

}  // namespace
}  // namespace vor
