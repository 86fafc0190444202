// The search dialogs' histories and options, the confirmation's placement and the file filters.
#include <gtest/gtest.h>

#include <QComboBox>

#include "app/altkeys.h"
#include "app/appfixture.h"
#include "app/confirmreplacedialog.h"
#include "app/filedialogfilter.h"
#include "app/replacedialog.h"
#include "app/searchdialog.h"

namespace vor {
namespace {

TEST(SearchHistory, TextMovesToTheTopOnceIgnoringCase)
{
    testing::EnsureApplication();
    QComboBox combo;
    combo.setEditable(true);
    // The stored form puts a CR LF after each entry. The break at the end adds no empty item, so
    // the combo gets three.
    SetComboHistory(combo, "one\r\nabc\r\ntwo\r\n");
    EXPECT_EQ(combo.count(), 3);
    combo.setEditText("ABC");
    // "ABC" equals "abc" but for its case, so the older entry goes and the new spelling takes the
    // top: one, abc, two becomes ABC, one, two.
    PushComboHistory(combo);
    EXPECT_EQ(ComboHistory(combo), "ABC\r\none\r\ntwo");
    EXPECT_EQ(combo.currentText(), "ABC");
    combo.setEditText("");
    // An empty edit text is not an entry, so the count stays at three.
    PushComboHistory(combo);
    EXPECT_EQ(combo.count(), 3);
}

TEST(SearchHistory, AtMostTenAreReadOutAndTheEditTextStays)
{
    testing::EnsureApplication();
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("keep");
    std::string history;
    for (int i = 1; i <= 12; ++i)
        history += "t" + std::to_string(i) + "\r\n";
    // The limit of ten applies when the history is read out, not here: the list holds all twelve,
    // and ComboHistory leaves out t11 and t12.
    SetComboHistory(combo, history);
    EXPECT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.currentText(), "keep");
    EXPECT_EQ(ComboHistory(combo), "t1\r\nt2\r\nt3\r\nt4\r\nt5\r\nt6\r\nt7\r\nt8\r\nt9\r\nt10");
}

TEST(SearchDialogs, PropertiesAndHistoriesKeptOnlyOnOk)
{
    testing::EnsureApplication();
    TTextReplaceDialog dialog(nullptr);
    EXPECT_FALSE(dialog.Backwards());
    dialog.SetBackwards(true);
    dialog.SetWholeWords(true);
    dialog.SetSearchForHistory("x\r\ny");
    dialog.SetReplaceWithHistory("r");
    dialog.SetSearchFor("Y");
    dialog.SetReplaceWith("s\xE9");  // a code-page letter survives the round trip
    // A cancelled dialog leaves its histories alone, though "Y" already stands in the search
    // field.
    dialog.reject();
    EXPECT_EQ(dialog.SearchForHistory(), "x\r\ny");
    dialog.accept();
    EXPECT_TRUE(dialog.Backwards());
    EXPECT_TRUE(dialog.WholeWords());
    EXPECT_FALSE(dialog.CaseSensitive());
    EXPECT_EQ(dialog.SearchFor(), "Y");
    // "Y" replaces "y" as they differ only in case, while the replacement text is new and pushes
    // "r" down.
    EXPECT_EQ(dialog.SearchForHistory(), "Y\r\nx");
    EXPECT_EQ(dialog.ReplaceWithHistory(), "s\xE9\r\nr");
}

TEST(SearchDialogs, EachAddedControlHasAnAltKeyOfItsOwn)
{
    testing::EnsureApplication();
    // The one pair the dialogs' fixed captions share; Alt+S cycles between them.
    const std::vector<std::string> fixedPair{"&Selected text only / &Search for:"};
    TTextSearchDialog search(nullptr);
    // A new control that takes a letter already in use adds a second entry here and fails the
    // test.
    EXPECT_EQ(testing::SharedAltKeys(testing::AltKeyCaptions(search)), fixedPair);
    TTextReplaceDialog replace(nullptr);
    EXPECT_EQ(testing::SharedAltKeys(testing::AltKeyCaptions(replace)), fixedPair);
}

TEST(ConfirmReplace, PlacementBesideTheMatch)
{
    const TRect editor{0, 0, 800, 600};
    // Below the line, kept inside the right edge.
    EXPECT_EQ(ConfirmationPosition(editor, 700, 100, 116, 340, 130), (TPoint{460, 120}));
    // Above the line in the lowest third.
    EXPECT_EQ(ConfirmationPosition(editor, 50, 450, 466, 340, 130), (TPoint{50, 316}));
    // Centred over an editor narrower than the dialog.
    EXPECT_EQ(ConfirmationPosition(TRect{100, 0, 300, 600}, 150, 10, 26, 340, 130), (TPoint{30, 30}));
}

TEST(ConfirmReplace, QuestionNamesTheSearchText)
{
    testing::EnsureApplication();
    TConfirmReplaceDialog dialog(nullptr);
    dialog.PrepareConfirmation(TRect{0, 0, 800, 600}, 10, 10, 26, "a&b");
    // The ampersand is to read as typed, not as the mark of a mnemonic.
    EXPECT_EQ(dialog.Question(), "Replace this occurence of \"a&b\"?");
}

TEST(FileDialogFilter, PairsBecomeNameFilters)
{
    testing::EnsureApplication();
    // Captions and patterns alternate between the bars. "Empty" has no pattern and is dropped, and
    // the last bar starts no further pair, which leaves two filters.
    const QStringList filters =
        ToNameFilters("Pascal Files (*.pas,*.dpr)|*.pas;*.dpr|Empty||All files|*.*|");
    ASSERT_EQ(filters.size(), 2);
    // Qt reads the patterns from the last parentheses, parted by spaces, so they are appended even
    // where the caption shows them already.
    EXPECT_EQ(filters[0], "Pascal Files (*.pas,*.dpr) (*.pas *.dpr)");
    EXPECT_EQ(filters[1], "All files (*.*)");
}

}  // namespace
}  // namespace vor
