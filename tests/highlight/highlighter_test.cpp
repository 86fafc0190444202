/*
 * Checks what highlighters share: default answers, the attribute list, change hooks, copying with
 * Assign, and settings kept in a registry file. A small fake class provides two known attributes,
 * and the Pascal highlighter serves as a second class for copying and as the subject of the
 * registry tests. Changes to an attribute travel through its highlighter to the registered hooks,
 * while saving and loading walk the attribute list in its order.
 */
#include "highlight/highlighter.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "highlight/lang/pascal.h"
#include "support/scratchregistry.h"
#include "support/silenthighlighter.h"

namespace vor {
namespace {

using enum TFontStyle;

// A highlighter with two attributes, one sharing a name with the Pascal one, and a sample it keeps.
class TFakeHighlighter : public testing::SilentHighlighter {
public:
    // Binding comes after the looks are set, because the look at that moment becomes the default.
    // Bold and red therefore do not count as stored changes, whereas a background set later does.
    TFakeHighlighter()
    {
        comment = AddAttribute("Comment", {fsBold}, clRed);
        other = AddAttribute("Other");
        BindAttributeChanges();
    }
    std::string SampleSource() const override { return sample; }
    void SetSampleSource(std::string value) override { sample = std::move(value); }

    void RegisterAgain(const std::string& name) { AddAttribute(name); }

    THighlighterAttributes* comment;
    THighlighterAttributes* other;
    std::string sample;
};

// Keeps the last sender besides the count, so a test can tell that the highlighter, not the
// changed attribute, is passed to the hook.
struct HookCounter {
    int calls = 0;
    TObject* sender = nullptr;
    void Changed(TObject* s)
    {
        ++calls;
        sender = s;
    }
};

TEST(CustomHighlighter, BaseAnswers)
{
    TFakeHighlighter h;
    EXPECT_EQ(h.LanguageName(), "<Unknown>");
    EXPECT_EQ(h.Capabilities(), THighlighterCapabilities{THighlighterCapability::capRegistry});
    EXPECT_EQ(h.RangeState(), 0);
    EXPECT_FALSE(h.IsKeywordText("begin"));
    EXPECT_TRUE(h.Enabled());
    EXPECT_EQ(h.DefaultFilter(), "");
    EXPECT_TRUE(h.IsFilterStored());
    EXPECT_FALSE(h.ImportUserSettings(0));
    // Filled beforehand to show that the call empties the list even when there are no settings to
    // report.
    std::vector<std::string> settings{"x"};
    h.ListUserSettings(settings);
    EXPECT_TRUE(settings.empty());

    std::string delimiters;
    // Collects the set in character order, so the expected text must be written in that order too.
    for (int c = 0; c < 256; ++c)
        if (h.WordDelimiterChars().test(static_cast<std::size_t>(c)))
            delimiters += static_cast<char>(c);
    EXPECT_EQ(delimiters, "!\"'()*+,-./:;=?[\\]^{|}");
    // 223 is the number of characters from 33 to 255; the space, 32, is just below them.
    EXPECT_EQ(h.IdentifierChars().count(), 223U);
    EXPECT_FALSE(h.IdentifierChars().test(' '));
    EXPECT_TRUE(h.IdentifierChars().test('!') && h.IdentifierChars().test(255));
}

TEST(CustomHighlighter, AttributeListIsSortedAndRejectsDuplicates)
{
    TFakeHighlighter h;
    ASSERT_EQ(h.AttributeCount(), 2);
    EXPECT_EQ(h.AttributeAt(0), h.comment);
    EXPECT_EQ(h.AttributeAt(1), h.other);
    EXPECT_EQ(h.AttributeAt(2), nullptr);
    EXPECT_EQ(h.AttributeAt(-1), nullptr);
    // "Another" sorts before "Comment" and moves the others up by one. An index is therefore good
    // only until the next attribute is added, while the pointers `comment` and `other` stay
    // usable.
    h.RegisterAgain("Another");
    EXPECT_EQ(h.AttributeAt(0)->Name(), "Another");
    // Names are compared without regard to case, so "OTHER" clashes with "Other". The refused
    // attribute leaves the count at 3.
    EXPECT_THROW(h.RegisterAgain("OTHER"), EVorHighlighterError);
    EXPECT_EQ(h.AttributeCount(), 3);
}

TEST(CustomHighlighter, ChangeHooksFireOncePerEffectiveChange)
{
    TFakeHighlighter h;
    HookCounter a, b;
    h.AddChangeHook(MakeNotifyMethod<&HookCounter::Changed>(&a));
    h.AddChangeHook(MakeNotifyMethod<&HookCounter::Changed>(&b));

    h.other->SetForeground(clBlue);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.sender, &h);
    // These three calls set values already in force, so neither the attributes nor the highlighter
    // may send a notification.
    h.other->SetForeground(clBlue);
    h.comment->SetStyle({fsBold});
    h.SetEnabled(true);
    EXPECT_EQ(a.calls, 1);
    h.SetEnabled(false);
    EXPECT_EQ(a.calls, 2);
    EXPECT_FALSE(h.Enabled());

    // A hook is found by its method and object, so a newly made equal value removes it; the one
    // first passed in need not be kept.
    h.RemoveChangeHook(MakeNotifyMethod<&HookCounter::Changed>(&a));
    h.comment->SetBackground(clWhite);
    EXPECT_EQ(a.calls, 2);
    // The hook for `b` has seen the foreground, the enabled flag and the background, which makes
    // 3. The hook for `a` was removed before the last of them and stays at 2.
    EXPECT_EQ(b.calls, 3);

    // The look given before binding is the default: only later changes are stored.
    EXPECT_FALSE(h.comment->IsForegroundStored());
    EXPECT_TRUE(h.comment->IsBackgroundStored());
}

TEST(CustomHighlighter, AssignCopiesMatchingAttributesAndSettings)
{
    TFakeHighlighter source;
    source.sample = "sample";
    source.SetEnabled(false);
    source.SetDefaultFilter("Fake|*.fk");
    TVorCharSet delimiters;
    delimiters.set(';');
    source.SetWordDelimiterChars(delimiters);

    TPasHighlighter pas;
    pas.SymbolAttri()->SetForeground(clLime);
    // The classes differ, so attributes are paired by name: "Comment" exists in both and takes
    // over red and bold.
    pas.Assign(source);
    EXPECT_EQ(pas.CommentAttri()->Foreground(), clRed);
    EXPECT_EQ(pas.CommentAttri()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(pas.SymbolAttri()->Foreground(), clLime);  // no counterpart in the source
    EXPECT_FALSE(pas.Enabled());
    EXPECT_EQ(pas.DefaultFilter(), "Fake|*.fk");
    EXPECT_EQ(pas.WordDelimiterChars(), delimiters);

    TFakeHighlighter same;
    same.Assign(source);
    EXPECT_EQ(same.sample, "sample");
    TFakeHighlighter other;
    other.Assign(pas);
    EXPECT_EQ(other.sample, "");  // only a source of the same class gives its sample
}

class HighlighterRegistry : public ::testing::Test {
protected:
    // The tests also read and write this registry's file directly, to check the stored order or to
    // plant incomplete settings.
    testing::ScratchRegistry scratch_;
};

TEST_F(HighlighterRegistry, SavedSettingsLoadIntoAnotherInstance)
{
    TPasHighlighter saved;
    saved.KeyAttri()->SetForeground(clNavy);
    // An empty style has to be saved like any other value, or the loading instance would keep its
    // own.
    saved.CommentAttri()->SetStyle({});
    ASSERT_TRUE(saved.SaveSettingsToRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\Pascal"));

    TPasHighlighter loaded;
    EXPECT_FALSE(loaded.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\Missing"));
    ASSERT_TRUE(loaded.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\Pascal"));
    EXPECT_EQ(loaded.KeyAttri()->Foreground(), clNavy);
    EXPECT_TRUE(loaded.CommentAttri()->Style().Empty());

    // The subkeys are written in the attribute list's order.
    const std::string text = testing::ReadFile(scratch_.File());
    EXPECT_LT(text.find("\\Assembler]"), text.find("\\Character]"));
    EXPECT_LT(text.find("\\Space]"), text.find("\\Symbol]"));
}

TEST_F(HighlighterRegistry, LoadingStopsAtTheFirstMissingAttribute)
{
    // Only the first two attributes of the list, Assembler and Character, and then Float.
    testing::WriteFile(scratch_.File(),
                       "[HKEY_CURRENT_USER\\P\\Assembler]\nForeground=255\n"
                       "[HKEY_CURRENT_USER\\P\\Character]\nForeground=255\n"
                       "[HKEY_CURRENT_USER\\P\\Float]\nForeground=255\n");
    TPasHighlighter h;
    // Loading is not undone on failure: the first two attributes keep their new colour although
    // the result is false. Float keeps clNone even though its key exists, since the walk ended
    // before reaching it.
    EXPECT_FALSE(h.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\P"));
    // The stored number 255 is clRed, as the red part of a colour value sits in the lowest byte.
    EXPECT_EQ(h.AsmAttri()->Foreground(), clRed);
    EXPECT_EQ(h.CharAttri()->Foreground(), clRed);
    EXPECT_EQ(h.FloatAttri()->Foreground(), clNone);

    testing::WriteFile(scratch_.File(), "[HKEY_CURRENT_USER\\P\\Assembler]\nForeground=red\n");
    EXPECT_FALSE(h.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\P"));
}

TEST_F(HighlighterRegistry, SavingFailsWhenTheStoreCannotBeWritten)
{
    TPasHighlighter h;
    EXPECT_FALSE(h.SaveSettingsToRegistry(0x12345678U, "\\P"));  // no such root
    // "blocker" is a plain file, so no path below it can be created and the save has to fail
    // whatever rights the user has.
    testing::WriteFile(scratch_.Dir().File("blocker"), "");
    SetRegistryFileName(scratch_.Dir().File("blocker/registry.ini"));
    EXPECT_FALSE(h.SaveSettingsToRegistry(HKEY_CURRENT_USER, "\\P"));
}

}  // namespace
}  // namespace vor
