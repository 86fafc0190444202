#include "keys/keytranslator.h"

#include <gtest/gtest.h>

#include "keys/keystrokes.h"

namespace vor {
namespace {

constexpr TVorEditorCommand ecQuit = ecUserFirst;

// The defaults plus Ctrl+Q Ctrl+W as a two-key sequence.
class KeyTranslator : public ::testing::Test {
protected:
    void SetUp() override
    {
        keys.RestoreDefaults();
        TVorEditKeyStroke& pair = keys.AddKeystroke();
        pair.SetCommand(ecQuit);
        pair.SetShortCut(ShortCut('Q', ssCtrl));
        pair.SetShortCut2(ShortCut('W', ssCtrl));
    }

    TVorEditorCommand Press(std::uint16_t key, TShiftState shift)
    {
        return translator.TranslateKey(keys, key, shift, TPoint{7, 3}).Command;
    }

    TVorEditKeyStrokes keys;
    TVorKeyTranslator translator;
};

TEST_F(KeyTranslator, TwoKeySequence)
{
    EXPECT_EQ(Press('Q', ssCtrl), ecNone);
    EXPECT_EQ(translator.LastKey(), 'Q');
    EXPECT_EQ(translator.LastShift(), ssCtrl);
    EXPECT_EQ(Press('W', ssCtrl), ecQuit);
    EXPECT_EQ(translator.LastKey(), 0);
    EXPECT_EQ(translator.LastShift(), ssNone);
    // The second key alone is nothing: the sequence does not start again by itself.
    EXPECT_EQ(Press('W', ssCtrl), ecNone);
}

TEST_F(KeyTranslator, KeysOutsideTheSequenceRangeEndAPendingSequence)
{
    // The bare Shift key (16), and any code above 145, is below or above the range and forgets Ctrl+Q.
    for (const std::uint16_t breaker : {std::uint16_t{VK_SHIFT}, std::uint16_t{VK_OEM_1}}) {
        EXPECT_EQ(Press('Q', ssCtrl), ecNone);
        EXPECT_EQ(Press(breaker, ssNone), ecNone);
        EXPECT_EQ(translator.LastKey(), 0);
        EXPECT_EQ(Press('W', ssCtrl), ecNone) << breaker;
    }
    // A key in the range replaces the pending one: Ctrl+Q, Ctrl+E, Ctrl+W is no sequence either.
    EXPECT_EQ(Press('Q', ssCtrl), ecNone);
    EXPECT_EQ(Press('E', ssCtrl), ecNone);
    EXPECT_EQ(Press('W', ssCtrl), ecNone);
    // A found command also ends it.
    EXPECT_EQ(Press('Q', ssCtrl), ecNone);
    EXPECT_EQ(Press(VK_LEFT, ssNone), ecLeft);
    EXPECT_EQ(Press('W', ssCtrl), ecNone);
    // Codes 30 and 145 are the ends of the range and do remember.
    EXPECT_EQ(Press(30, ssNone), ecNone);
    EXPECT_EQ(translator.LastKey(), 30);
    EXPECT_EQ(Press(VK_SCROLL, ssNone), ecNone);
    EXPECT_EQ(translator.LastKey(), VK_SCROLL);
}

TEST_F(KeyTranslator, ASequenceWinsOverASingleKeyAndNeverFiresAlone)
{
    TVorEditKeyStroke& second = keys.AddKeystroke();
    second.SetCommand(ecQuit + 1);
    second.SetShortCut(ShortCut('W', ssCtrl));
    EXPECT_EQ(Press('W', ssCtrl), ecQuit + 1);
    EXPECT_EQ(Press('Q', ssCtrl), ecNone);
    EXPECT_EQ(Press('W', ssCtrl), ecQuit);

    // An item with a first key that matches a single-key press still needs its second key.
    TVorEditKeyStrokes only;
    TVorEditKeyStroke& pair = only.AddKeystroke();
    pair.SetCommand(ecCopy);
    pair.SetShortCut(ShortCut('K', ssCtrl));
    pair.SetShortCut2(ShortCut('C', ssNone));
    TVorKeyTranslator fresh;
    EXPECT_EQ(fresh.TranslateKey(only, 'K', ssCtrl, {}).Command, ecNone);
    EXPECT_EQ(fresh.TranslateKey(only, 'C', ssNone, {}).Command, ecCopy);
}

TEST_F(KeyTranslator, MarkerKeysAndTheCaretAsData)
{
    const TVorTranslatedKey gotoMarker = translator.TranslateKey(keys, '1', ssCtrl, TPoint{7, 3});
    EXPECT_EQ(gotoMarker.Command, ecGotoMarker1);
    EXPECT_FALSE(gotoMarker.Data.has_value());

    for (const std::uint16_t digit : {'0', '1', '9'}) {
        const TVorTranslatedKey setMarker = translator.TranslateKey(keys, digit, ssShift | ssCtrl, TPoint{7, 3});
        EXPECT_EQ(setMarker.Command, ecSetMarker0 + (digit - '0'));
        EXPECT_EQ(setMarker.Data, (TPoint{7, 3}));
    }
}

}  // namespace
}  // namespace vor
