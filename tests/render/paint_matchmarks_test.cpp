// Every match of the search text marked on screen.
#include <gtest/gtest.h>

#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class PaintMatchMarks : public PaintTest {};

TEST_F(PaintMatchMarks, EveryVisibleMatchGetsTheMatchBackground)
{
    edit.Lines().SetText("foo bar foo\n\tfoo1 x\nnothing\n");
    edit.MarkMatches("foo", false, false, false);
    PaintAll();
    EXPECT_EQ(Paper(0), "wwwwwwwwwwww") << "off until there is a colour";

    edit.SetMatchMarkColor(clYellow);
    PaintAll();
    EXPECT_EQ(Paper(0), "yyywwwwwyyyw");
    EXPECT_EQ(Text(0), "foo bar foo~");
    // Tabs count as the columns they take.
    EXPECT_EQ(Paper(1), "wwwwwwwwyyyw");
    EXPECT_EQ(Paper(2), "wwwwwwwwwwww");

    // A regular expression, and the selected match shown as the selection.
    edit.SelectedColor().SetBackground(clNavy);
    edit.MarkMatches("o+\\d?", true, false, false);
    edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{2, 1}, TPoint{4, 1});
    PaintAll();
    EXPECT_EQ(Paper(0), "wnnwwwwwwyyw");
    EXPECT_EQ(Paper(1), "wwwwwwwwwyyy");

    edit.ClearMatchMarks();
    PaintAll();
    EXPECT_EQ(Paper(0), "wnnwwwwwwwww");
    // An invalid pattern marks nothing.
    edit.MarkMatches("(", true, false, false);
    EXPECT_FALSE(edit.MarksMatches());
}

TEST_F(PaintMatchMarks, CharactersOfManyBytesAreOneCell)
{
    edit.SetEncoding(TTextEncoding::Utf8);
    edit.Lines().SetText("\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9\n");
    edit.SetMatchMarkColor(clYellow);
    edit.MarkMatches("\xC3\x89T", false, false, false);
    PaintAll();
    EXPECT_EQ(Paper(0, 8), "yywwyyww");
}

}  // namespace
}  // namespace vor::testing
