/*
 * Checks the key map that turns one key, or a sequence of two, into an editor command. Items live
 * in a TVorEditKeyStrokes collection and are edited in place, but their shortcut setters refuse a
 * pair that another item already has. Lookups return the index of the first match, or -1 when
 * there is none. RestoreDefaults() and Assign() replace the whole list, and kExpectedDefaults is
 * the reference for the former, row by row.
 */
#include "keys/keystrokes.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace vor {
namespace {

// Lookups compare the whole set of modifiers, so key 37 with SC finds ecSelWordLeft and not the
// rows for S or C alone.
constexpr TShiftState N = ssNone, S = ssShift, C = ssCtrl, SC = ssShift | ssCtrl, A = ssAlt, SA = ssShift | ssAlt;

// Keys are virtual-key codes: 38 is VK_UP, and for letters and digits the code equals the
// upper-case letter or digit character. There is no field for a second key, as the defaults are
// single keys and ShortCut2 is expected to be 0.
struct Row {
    std::uint16_t key;
    TShiftState shift;
    TVorEditorCommand command;
};

// The documented default map, in its documented order of appending.
const Row kExpectedDefaults[] = {
    {38, N, ecUp}, {38, S, ecSelUp}, {38, C, ecScrollUp},
    {40, N, ecDown}, {40, S, ecSelDown}, {40, C, ecScrollDown},
    {37, N, ecLeft}, {37, S, ecSelLeft}, {37, C, ecWordLeft}, {37, SC, ecSelWordLeft},
    {39, N, ecRight}, {39, S, ecSelRight}, {39, C, ecWordRight}, {39, SC, ecSelWordRight},
    {34, N, ecPageDown}, {34, S, ecSelPageDown}, {34, C, ecPageBottom}, {34, SC, ecSelPageBottom},
    {33, N, ecPageUp}, {33, S, ecSelPageUp}, {33, C, ecPageTop}, {33, SC, ecSelPageTop},
    {36, N, ecLineStart}, {36, S, ecSelLineStart}, {36, C, ecEditorTop}, {36, SC, ecSelEditorTop},
    {35, N, ecLineEnd}, {35, S, ecSelLineEnd}, {35, C, ecEditorBottom}, {35, SC, ecSelEditorBottom},
    {45, N, ecToggleMode}, {45, C, ecCopy}, {46, S, ecCut}, {45, S, ecPaste}, {46, N, ecDeleteChar},
    {8, N, ecDeleteLastChar}, {8, S, ecDeleteLastChar}, {8, C, ecDeleteLastWord}, {8, A, ecUndo}, {8, SA, ecRedo},
    {13, N, ecLineBreak}, {13, S, ecLineBreak},
    {9, N, ecTab}, {9, S, ecShiftTab},
    {112, C, ecContextHelp},
    {'A', C, ecSelectAll}, {'C', C, ecCopy}, {'V', C, ecPaste}, {'X', C, ecCut},
    {'I', SC, ecBlockIndent}, {'U', SC, ecBlockUnindent},
    {'M', C, ecLineBreak}, {'N', C, ecInsertLine}, {'T', C, ecDeleteWord}, {'Y', C, ecDeleteLine},
    {'Y', SC, ecDeleteEOL}, {'Z', C, ecUndo}, {'Z', SC, ecRedo},
    {'0', C, 301}, {'1', C, 302}, {'2', C, 303}, {'3', C, 304}, {'4', C, 305},
    {'5', C, 306}, {'6', C, 307}, {'7', C, 308}, {'8', C, 309}, {'9', C, 310},
    {'0', SC, 351}, {'1', SC, 352}, {'2', SC, 353}, {'3', SC, 354}, {'4', SC, 355},
    {'5', SC, 356}, {'6', SC, 357}, {'7', SC, 358}, {'8', SC, 359}, {'9', SC, 360},
    {'N', SC, ecNormalSelect}, {'C', SC, ecColumnSelect}, {'L', SC, ecLineSelect}, {'B', SC, ecMatchBracket},
};

TEST(KeyStrokes, DefaultsAreTheDocumentedMapInOrder)
{
    TVorEditKeyStrokes keys;
    keys.RestoreDefaults();
    // This has to be an ASSERT: the loop below indexes kExpectedDefaults by the same count and
    // would read past its 82 rows if the list were longer.
    ASSERT_EQ(keys.Count(), 82);
    for (std::int32_t i = 0; i < keys.Count(); ++i) {
        const Row& row = kExpectedDefaults[i];
        const TVorEditKeyStroke& item = keys.Items(i);
        EXPECT_EQ(item.Key(), row.key) << i;
        EXPECT_EQ(item.Shift(), row.shift) << i;
        EXPECT_EQ(item.Command(), row.command) << i;
        EXPECT_EQ(item.ShortCut2(), 0) << i;
        // No default shadows another: each key and modifier combination finds its own row.
        EXPECT_EQ(keys.IndexOfKey(row.key, row.shift), i) << i;
    }
    // Combinations the map leaves free.
    EXPECT_EQ(keys.IndexOfKey(VK_UP, ssAlt), -1);
    // Up has rows for no modifier, Shift and Ctrl, yet the combination of both must not fall back
    // to one of them.
    EXPECT_EQ(keys.IndexOfKey(VK_UP, ssShift | ssCtrl), -1);
    EXPECT_EQ(keys.IndexOfKey(VK_DELETE, ssCtrl), -1);
    EXPECT_EQ(keys.IndexOfKey('A', ssNone), -1);
    EXPECT_EQ(keys.IndexOfKey(VK_F1, ssNone), -1);
}

TEST(KeyStrokes, RestoreDefaultsReplacesTheItems)
{
    TVorEditKeyStrokes keys;
    // Ctrl+Q is not among the defaults, so finding it later would mean this item had survived.
    // Restoring twice also shows that the defaults replace an earlier set of themselves instead of
    // adding to it.
    keys.AddKeystroke().SetShortCut(ShortCut('Q', ssCtrl));
    keys.RestoreDefaults();
    keys.RestoreDefaults();
    EXPECT_EQ(keys.Count(), 82);
    EXPECT_EQ(keys.IndexOfKey('Q', ssCtrl), -1);
}

TEST(KeyStrokes, NewItemIsZeroAndLookupsFindTheFirstMatch)
{
    TObject editor;
    TVorEditKeyStrokes keys(&editor);
    EXPECT_EQ(keys.Owner(), &editor);
    TVorEditKeyStroke& item = keys.AddKeystroke();
    EXPECT_EQ(&item.Collection(), &keys);
    EXPECT_EQ(item.Command(), ecNone);
    EXPECT_EQ(item.ShortCut(), 0);
    EXPECT_EQ(item.ShortCut2(), 0);

    item.SetCommand(ecCopy);
    item.SetShortCut(ShortCut('Q', ssCtrl));
    item.SetShortCut2(ShortCut('W', ssCtrl));
    TVorEditKeyStroke& single = keys.AddKeystroke();
    // No clash with item 0, although both begin with Ctrl+Q: that item holds the pair Ctrl+Q,
    // Ctrl+W and this one Ctrl+Q, 0.
    single.SetShortCut(ShortCut('Q', ssCtrl));
    // Duplicates can only come in through Assign; lookups then take the first.
    keys.AddKeystroke().Assign(single);

    // A lookup by one key wants a second shortcut of 0. Items 1 and 2 both qualify and are equal,
    // so the lower index is returned.
    EXPECT_EQ(keys.IndexOfKey('Q', ssCtrl), 1);  // item 0 has a second key
    EXPECT_EQ(keys.IndexOfKeyPair('Q', ssCtrl, 'W', ssCtrl), 0);
    EXPECT_EQ(keys.IndexOfKeyPair('Q', ssCtrl, 'W', ssNone), -1);
    EXPECT_EQ(keys.IndexOfShortcutPair(ShortCut('Q', ssCtrl), ShortCut('W', ssCtrl)), 0);
    EXPECT_EQ(keys.IndexOfShortcutPair(ShortCut('Q', ssCtrl), 0), 1);
    // Ctrl+W occurs just as the second half of item 0, and a second key is not found as a first
    // one.
    EXPECT_EQ(keys.IndexOfShortcutPair(ShortCut('W', ssCtrl), 0), -1);
}

TEST(KeyStrokes, SettingAShortcutAnotherItemHasRaisesAndKeepsTheOldKeys)
{
    TVorEditKeyStrokes keys;
    for (int i = 0; i < 4; ++i)
        keys.AddKeystroke();
    keys.Items(1).SetShortCut(ShortCut('A', ssCtrl));
    keys.Items(3).SetShortCut(ShortCut('B', ssCtrl));

    try {
        keys.Items(3).SetShortCut(ShortCut('A', ssCtrl));
        FAIL() << "no exception";
    } catch (const EVorKeyError& e) {
        EXPECT_STREQ(e.what(), "Shortcut already exists");
    }
    // A refused setter leaves the item as it was, so item 3 still has Ctrl+B.
    EXPECT_EQ(keys.Items(3).ShortCut(), ShortCut('B', ssCtrl));

    // An item may set its own shortcut again, and 0 never clashes.
    EXPECT_NO_THROW(keys.Items(1).SetShortCut(ShortCut('A', ssCtrl)));
    // Items 0 and 2 are still without shortcuts, so this makes several items with the pair 0, 0,
    // which the check lets through.
    EXPECT_NO_THROW(keys.Items(3).SetShortCut(0));
    EXPECT_NO_THROW(keys.Items(2).SetShortCut(0));

    // The pair counts: another second key makes another pair, and a clash is found from either side.
    keys.Items(3).SetShortCut2(ShortCut('X', ssNone));
    // Item 3 becomes Ctrl+A, X while item 1 stays Ctrl+A, 0, so the two differ.
    EXPECT_NO_THROW(keys.Items(3).SetShortCut(ShortCut('A', ssCtrl)));
    keys.Items(0).SetShortCut2(ShortCut('X', ssNone));
    // This would give item 0 the pair Ctrl+A, X, which item 3 has by now.
    EXPECT_THROW(keys.Items(0).SetShortCut(ShortCut('A', ssCtrl)), EVorKeyError);
    keys.Items(0).SetShortCut(ShortCut('B', ssCtrl));
    keys.Items(2).SetShortCut(ShortCut('B', ssCtrl));
    // Here the second setter completes the duplicate: item 0 is Ctrl+B, X and item 2 is Ctrl+B, 0,
    // so adding X must be refused and ShortCut2 stays 0.
    EXPECT_THROW(keys.Items(2).SetShortCut2(ShortCut('X', ssNone)), EVorKeyError);
    EXPECT_EQ(keys.Items(2).ShortCut2(), 0);
}

TEST(KeyStrokes, AssignCopiesEveryItemWithoutChecks)
{
    TVorEditKeyStrokes source;
    TVorEditKeyStroke& first = source.AddKeystroke();
    first.SetCommand(ecUndo);
    first.SetShortCut(ShortCut('Q', ssCtrl));
    first.SetShortCut2(ShortCut('W', ssShift | ssAlt));
    // first is read after the list has grown, so references to items must stay valid across
    // AddKeystroke(). The copy has the same pair as its source, which a setter would have refused.
    source.AddKeystroke().Assign(first);

    TVorEditKeyStrokes target;
    // Filled beforehand so that a count of 2 proves the old items were replaced and not added to.
    target.RestoreDefaults();
    target.Assign(source);
    ASSERT_EQ(target.Count(), 2);
    for (std::int32_t i = 0; i < 2; ++i) {
        const TVorEditKeyStroke& item = target.Items(i);
        // The owner is not copied along: the new items must belong to target, because the clash
        // check of a setter concerns the list an item is in.
        EXPECT_EQ(&item.Collection(), &target);
        EXPECT_EQ(item.Command(), ecUndo);
        EXPECT_EQ(item.Key(), 'Q');
        EXPECT_EQ(item.Shift(), ssCtrl);
        EXPECT_EQ(item.Key2(), 'W');
        EXPECT_EQ(item.Shift2(), ssShift | ssAlt);
    }
    // A copy that emptied the target before reading the source would lose both items here.
    target.Assign(target);
    EXPECT_EQ(target.Count(), 2);
}

TEST(KeyStrokes, DisplayName)
{
    TVorEditKeyStrokes keys;
    keys.RestoreDefaults();
    // The blank after the first shortcut is written even when no second one follows, hence the
    // space at the end.
    EXPECT_EQ(keys.Items(0).DisplayName(), "ecUp - Up ");
    EXPECT_EQ(keys.Items(keys.IndexOfKey('Z', ssShift | ssCtrl)).DisplayName(), "ecRedo - Shift+Ctrl+Z ");

    TVorEditKeyStroke& item = keys.AddKeystroke();
    EXPECT_EQ(item.DisplayName(), "ecNone - ");
    // ecUserFirst is 1001, so this is 1005, which has no identifier and is shown as a number.
    item.SetCommand(ecUserFirst + 4);
    item.SetShortCut(ShortCut('Q', ssCtrl));
    item.SetShortCut2(ShortCut('W', ssNone));
    EXPECT_EQ(item.DisplayName(), "1005 - Ctrl+Q W");
    // A second key alone is not shown.
    item.SetShortCut(0);
    EXPECT_EQ(item.DisplayName(), "1005 - ");
}

}  // namespace
}  // namespace vor
