/*
 * Checks the packed shortcut value in both directions and the text made from it. Each test walks a
 * table: the first packs a key with its modifiers and unpacks the result again, the second turns
 * packed values into the words a menu would show.
 */
#include "keys/shortcut.h"

#include <gtest/gtest.h>

namespace vor {
namespace {

TEST(ShortCut, PacksKeyAndModifiersAndBack)
{
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        TShortCut shortCut;
    };
    // The key fills the low 13 bits and the modifiers lie above it: Shift adds 0x2000, Ctrl 0x4000
    // and Alt 0x8000. Shift+Ctrl+Z is therefore 0x6000 | 0x5A = 0x605A, and 0x1FFF is the largest
    // key that fits.
    const Case cases[] = {
        {VK_UP, ssNone, 38},
        {VK_UP, ssShift, 0x2000 | 38},
        {'Z', ssShift | ssCtrl, 0x6000 | 'Z'},
        {VK_BACK, ssShift | ssAlt, 0xA000 | 8},
        {VK_F1, ssShift | ssCtrl | ssAlt, 0xE000 | 112},
        {0x1FFF, ssNone, 0x1FFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortCut(c.key, c.shift), c.shortCut) << c.key;
        EXPECT_EQ(ShortCutToKey(c.shortCut), (TKeyWithShift{c.key, c.shift})) << c.key;
    }
    // A key code that does not fit the 13 bits makes no shortcut; mouse bits are not part of one.
    EXPECT_EQ(ShortCut(0x2000, ssNone), 0);
    EXPECT_EQ(ShortCut('A', ssCtrl | ssLeft | ssDouble), ShortCut('A', ssCtrl));
}

TEST(ShortCut, Text)
{
    struct Case {
        TShortCut shortCut;
        const char* text;
    };
    // Modifiers are written in the order Shift, Ctrl, Alt. The keypad's 5 reads as a bare "5", so
    // the text alone does not tell which key was meant.
    const Case cases[] = {
        {0, ""},
        {ShortCut(VK_BACK, ssNone), "BkSp"},
        {ShortCut(VK_RETURN, ssShift), "Shift+Enter"},
        {ShortCut(VK_ESCAPE, ssNone), "Esc"},
        {ShortCut(VK_SPACE, ssCtrl), "Ctrl+Space"},
        {ShortCut(VK_NEXT, ssShift | ssCtrl), "Shift+Ctrl+PgDn"},
        {ShortCut(VK_PRIOR, ssNone), "PgUp"},
        {ShortCut(VK_INSERT, ssCtrl), "Ctrl+Ins"},
        {ShortCut(VK_DELETE, ssShift), "Shift+Del"},
        {ShortCut(VK_BACK, ssShift | ssCtrl | ssAlt), "Shift+Ctrl+Alt+BkSp"},
        {ShortCut('7', ssCtrl), "Ctrl+7"},
        {ShortCut('Q', ssNone), "Q"},
        {ShortCut(VK_NUMPAD0 + 5, ssNone), "5"},
        {ShortCut(VK_F1, ssCtrl), "Ctrl+F1"},
        {ShortCut(VK_F24, ssNone), "F24"},
        {ShortCut(VK_OEM_COMMA, ssCtrl), "Ctrl+,"},
        // Codes that name no key give no text, modifiers included.
        {ShortCut(7, ssCtrl), ""},
        {ShortCut(0, ssShift), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text) << c.shortCut;
}

}  // namespace
}  // namespace vor
