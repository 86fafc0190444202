/*
 * Tests how the Pascal highlighter reads colour settings of installed Delphi versions from the
 * registry. Each test first builds the keys it needs, then lists the versions and imports one by
 * its index in that list. One test covers an empty registry, one the format with a single string
 * per setting, and one the format with a key per setting, including an import that fails part of
 * the way and is then repeated with complete data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/registry.h"
#include "highlight/lang/pascal.h"
#include "support/scratchregistry.h"

namespace vor {
namespace {

// The scratch registry is a member, so it is in place before the test body writes keys and goes
// away with the fixture when that test ends.
class PasImport : public ::testing::Test {
protected:
    // Registers a version as installed, under HKEY_LOCAL_MACHINE. The settings themselves are
    // written through registry objects that keep their default root. A failed assertion here
    // leaves only this helper; the calling test goes on.
    static void AddVersion(const std::string& version)
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Borland\\Delphi\\" + version, true));
    }

    // These names serve both formats: as key names they are used unchanged, as value names with
    // underscores, so "Reserved word" becomes "Reserved_word". Symbol has to stay last, since the
    // failing import relies on the other seven being read before it.
    static constexpr const char* kSettings[] = {"Assembler", "Comment", "Identifier", "Reserved word",
                                                "Number",    "Whitespace", "string", "Symbol"};

private:
    testing::ScratchRegistry scratch_;
};

TEST_F(PasImport, NothingInstalledListsNothingAndImportsNothing)
{
    TPasHighlighter h;
    // The entry already present shows that listing doesn't clear the caller's vector.
    std::vector<std::string> versions{"kept"};
    h.ListUserSettings(versions);
    EXPECT_EQ(versions, std::vector<std::string>{"kept"});
    EXPECT_FALSE(h.ImportUserSettings(0));
}

TEST_F(PasImport, OldFormatReadsAllEightSettings)
{
    AddVersion("3.0");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Borland\\Delphi\\3.0\\Highlight", true));
        for (const char* setting : kSettings) {
            std::string name = setting;
            std::replace(name.begin(), name.end(), ' ', '_');
            reg.WriteString(name, ",,BU,0,1,9,0");
        }
    }
    TPasHighlighter h;
    std::vector<std::string> versions;
    h.ListUserSettings(versions);
    EXPECT_EQ(versions, std::vector<std::string>{"3.0"});
    // With one version listed, 0 is the only valid index, and 1 must be refused.
    EXPECT_FALSE(h.ImportUserSettings(1));

    // A colour set beforehand makes it visible that this format leaves the character attribute
    // alone.
    h.CharAttri()->SetForeground(clGreen);
    ASSERT_TRUE(h.ImportUserSettings(0));
    for (THighlighterAttributes* a : {h.AsmAttri(), h.KeyAttri(), h.SymbolAttri()}) {
        EXPECT_EQ(a->Background(), clWindow);
        EXPECT_EQ(a->Foreground(), clRed);
        EXPECT_EQ(a->Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline}));
    }
    EXPECT_EQ(h.CharAttri()->Foreground(), clGreen);  // not among the eight
}

TEST_F(PasImport, FailedNewFormatImportRestoresAndCopiesToTheDependentAttributes)
{
    AddVersion("5.0");
    {
        TRegistry reg;
        // Every setting but the last, "Symbol", is complete.
        for (const char* setting : kSettings) {
            ASSERT_TRUE(reg.OpenKey(std::string("\\Software\\Borland\\Delphi\\5.0\\Editor\\Highlight\\") + setting, true));
            reg.WriteInteger("Foreground Color", 12);
            reg.WriteInteger("Background Color", 15);
            // The flags mix words and digits in different cases. Italic alone should come out set,
            // from "TRUE"; "False" and "0" both mean off.
            reg.WriteString("Bold", "False");
            reg.WriteString("Italic", "TRUE");
            reg.WriteString("Underline", "0");
            reg.WriteString("Default Foreground", "false");
            if (std::string(setting) != "Symbol")
                reg.WriteString("Default Background", "0");
        }
    }
    TPasHighlighter h;
    // Distinct colours show where each dependent attribute gets its value. The import fails at
    // Symbol, so the attributes already read return to their earlier state, yet the copies are
    // still made: the character attribute loses its green to the string's maroon, and float and
    // hex take the number's background.
    h.StringAttri()->SetForeground(clMaroon);
    h.NumberAttri()->SetBackground(clAqua);
    h.CharAttri()->SetForeground(clGreen);
    EXPECT_FALSE(h.ImportUserSettings(0));
    EXPECT_EQ(h.AsmAttri()->Foreground(), clNone);
    EXPECT_EQ(h.CommentAttri()->Style(), TFontStyles{TFontStyle::fsItalic});
    EXPECT_EQ(h.StringAttri()->Foreground(), clMaroon);
    EXPECT_EQ(h.CharAttri()->Foreground(), clMaroon);
    EXPECT_EQ(h.FloatAttri()->Background(), clAqua);
    EXPECT_EQ(h.HexAttri()->Background(), clAqua);
    EXPECT_EQ(h.DirectiveAttri()->Style(), TFontStyles{TFontStyle::fsItalic});

    {
        TRegistry reg;
        // The key exists from the first round, so it is opened without creating it. Adding the one
        // absent value completes the set.
        ASSERT_TRUE(reg.OpenKey("\\Software\\Borland\\Delphi\\5.0\\Editor\\Highlight\\Symbol", false));
        reg.WriteString("Default Background", "0");
    }
    ASSERT_TRUE(h.ImportUserSettings(0));
    EXPECT_EQ(h.SymbolAttri()->Foreground(), clBlue);
    EXPECT_EQ(h.SymbolAttri()->Background(), clWhite);
    EXPECT_EQ(h.SymbolAttri()->Style(), TFontStyles{TFontStyle::fsItalic});
    EXPECT_EQ(h.CharAttri()->Foreground(), clMaroon);  // kept after a complete import
}

}  // namespace
}  // namespace vor
