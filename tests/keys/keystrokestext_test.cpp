/*
 * Checks the text form of a key map, written by KeyStrokesToText() and read back by
 * KeyStrokesFromText(). The text is a list in angle brackets of item blocks closed by end, holding
 * Name = value properties. The writer keeps to one layout, while the reader takes free spacing and
 * letter case. Reading replaces the items of the given list, but a text with an error raises
 * EVorKeyError and leaves the old ones in place.
 */
#include "keys/keystrokestext.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "keys/keystrokes.h"

namespace vor {
namespace {

TEST(KeyStrokesText, WritesCommandAlwaysAndShortcutsWhenSet)
{
    TVorEditKeyStrokes keys;
    EXPECT_EQ(KeyStrokesToText(keys), "<>");
    TVorEditKeyStroke& up = keys.AddKeystroke();
    up.SetCommand(ecSelUp);
    // A shortcut is written as the key code plus modifier bits: 8192 for Shift and 38 for VK_UP
    // give 8230, 16384 for Ctrl and 81 for 'Q' give 16465.
    up.SetShortCut(ShortCut(VK_UP, ssShift));
    TVorEditKeyStroke& pair = keys.AddKeystroke();
    pair.SetCommand(ecEnterFocus);
    pair.SetShortCut(ShortCut('Q', ssCtrl));
    pair.SetShortCut2(ShortCut('W', ssCtrl));
    keys.AddKeystroke();
    EXPECT_EQ(KeyStrokesToText(keys),
              "<\n"
              "  item\n"
              "    Command = ecSelUp\n"
              "    ShortCut = 8230\n"
              "  end\n"
              "  item\n"
              "    Command = 700\n"
              "    ShortCut = 16465\n"
              "    ShortCut2 = 16471\n"
              "  end\n"
              "  item\n"
              "    Command = ecNone\n"
              "  end>");
}

TEST(KeyStrokesText, RoundTripOfTheDefaultsAndOfASequence)
{
    TVorEditKeyStrokes keys;
    keys.RestoreDefaults();
    // Adds what the defaults lack: a command without an identifier and a second shortcut.
    TVorEditKeyStroke& pair = keys.AddKeystroke();
    pair.SetCommand(ecUserFirst + 7);
    pair.SetShortCut(ShortCut('K', ssCtrl | ssAlt));
    pair.SetShortCut2(ShortCut(VK_F1 + 11, ssShift));
    const std::string text = KeyStrokesToText(keys);

    TVorEditKeyStrokes loaded;
    // Must be gone after loading, or the counts would differ by one.
    loaded.AddKeystroke().SetCommand(ecCut);
    KeyStrokesFromText(text, loaded);
    ASSERT_EQ(loaded.Count(), keys.Count());
    for (std::int32_t i = 0; i < keys.Count(); ++i) {
        EXPECT_EQ(loaded.Items(i).DisplayName(), keys.Items(i).DisplayName()) << i;
        // Compared separately because DisplayName() leaves out a second key that stands alone.
        EXPECT_EQ(loaded.Items(i).ShortCut2(), keys.Items(i).ShortCut2()) << i;
    }
    EXPECT_EQ(KeyStrokesToText(loaded), text);
}

TEST(KeyStrokesText, ReadsFreeLayoutAnyCaseAndNumbers)
{
    TVorEditKeyStrokes keys;
    // Properties may come in either order, and ShortCut2 may stand without ShortCut. 8237 is 8192
    // for Shift plus 45 for VK_INSERT.
    KeyStrokesFromText("<item command=ECPASTE shortcut=8237 end item ShortCut2 = 87 Command = 1005 end>\n", keys);
    ASSERT_EQ(keys.Count(), 2);
    EXPECT_EQ(keys.Items(0).Command(), ecPaste);
    EXPECT_EQ(keys.Items(0).ShortCut(), ShortCut(VK_INSERT, ssShift));
    EXPECT_EQ(keys.Items(1).Command(), 1005);
    EXPECT_EQ(keys.Items(1).ShortCut(), 0);
    EXPECT_EQ(keys.Items(1).Key2(), 'W');

    KeyStrokesFromText("<>", keys);
    EXPECT_EQ(keys.Count(), 0);
}

TEST(KeyStrokesText, ErrorsRaiseAndKeepTheOldList)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<item Command = ecUp ShortCut = 38 end item Command = ecDown ShortCut = 38 end>",
         "Shortcut already exists"},
        {"<item Command = ecNothing end>", "Invalid keystroke list, line 1: 'ecNothing' is no command"},
        {"<item\n ShortCut = 70000 end>", "Invalid keystroke list, line 2: '70000' is no shortcut"},
        {"<item Key = 3 end>", "Invalid keystroke list, line 1: unknown property 'Key'"},
        {"<item Command ecUp end>", "Invalid keystroke list, line 1: expected '=' but found 'ecUp'"},
        {"<item Command = ecUp", "Invalid keystroke list, line 1: expected '=' but found ''"},
        {"<item Command = ecUp end", "Invalid keystroke list, line 1: expected 'item' or '>' but found ''"},
        {"item end", "Invalid keystroke list, line 1: expected '<' but found 'item'"},
        {"<>\n\n>", "Invalid keystroke list, line 3: unexpected '>' after the list"},
    };
    for (const Case& c : cases) {
        TVorEditKeyStrokes keys;
        // The 82 defaults make a partial load visible, as in the first case, where a valid item
        // comes before the clash.
        keys.RestoreDefaults();
        try {
            KeyStrokesFromText(c.text, keys);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const EVorKeyError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(keys.Count(), 82) << c.text;
    }
}

}  // namespace
}  // namespace vor
