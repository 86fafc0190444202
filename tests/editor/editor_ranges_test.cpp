/*
 * Checks that the highlighter state stored with each line stays right while the text is edited,
 * and that an edit rescans no more than it must. A brace comment is the state carried from line to
 * line; linesScanned measures the work and is set to zero before an edit whose cost is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commenthighlighter.h"
#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

class EditorRanges : public EditorTest {
protected:
    EditorRanges()
    {
        edit.Lines().SetText("a\nb\nc\nd\ne\nf\ng\nh");
        edit.SetHighlighter(&highlighter);
        // Attaching has scanned the text already; from here the counter shows later edits alone.
        highlighter.linesScanned = 0;
    }
    // The highlighter is destroyed before the editor in the base class, so it has to be detached
    // while it still exists.
    ~EditorRanges() override { edit.SetHighlighter(nullptr); }

    // Entry i is the state in which line i begins, not the one it ends in: a line that opens a
    // comment still has 0 itself.
    std::vector<std::int32_t> Ranges() const
    {
        std::vector<std::int32_t> ranges;
        for (std::int32_t i = 0; i < edit.Lines().Count(); ++i)
            ranges.push_back(edit.Lines().LineRange(i));
        return ranges;
    }

    CommentHighlighter highlighter;
};

TEST_F(EditorRanges, AttachingScansEveryLineAndMeasuresWithTheAttributesStyles)
{
    EXPECT_EQ(Ranges(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(edit.LineHeight(), 17);  // an italic attribute: measured italic
}

TEST_F(EditorRanges, EditingTheLastLineRescansNothingElse)
{
    // No line follows whose starting state could change, so there is nothing to rescan.
    edit.Lines().Put(7, "{ open");
    EXPECT_EQ(highlighter.linesScanned, 0);
    EXPECT_EQ(Ranges().back(), 0);
}

TEST_F(EditorRanges, OpeningACommentRescansUntilTheStatesAgree)
{
    // The closing brace goes in first, so that the comment opened next has an end.
    edit.Lines().Put(5, "}");
    highlighter.linesScanned = 0;
    edit.Lines().Put(2, "{");  // opens a comment that line 6 closes
    EXPECT_EQ(Ranges(), (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(highlighter.linesScanned, 4);  // lines 3 to 6; line 7's stored state already matched
    highlighter.linesScanned = 0;
    // Braces do not nest: the old opening brace now lies inside the comment, and the same closing
    // brace still ends it.
    edit.Lines().Insert(0, "{");
    EXPECT_EQ(Ranges(), (std::vector<std::int32_t>{0, 1, 1, 1, 1, 1, 1, 0, 0}));
    highlighter.linesScanned = 0;
    edit.Lines().Delete(0);
    EXPECT_EQ(Ranges(), (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1, 0, 0}));
}

TEST_F(EditorRanges, AttributeChangesReachTheEditor)
{
    // The height drops from 17 to 16 without attaching the highlighter again, so the change itself
    // must reach the editor.
    highlighter.AttributeAt(0)->SetStyle({});
    EXPECT_EQ(edit.LineHeight(), 16);
}

TEST_F(EditorRanges, BracketsInCommentsDoNotCount)
{
    // The bracket at column 6 lies inside a comment and is passed over for the one at column 10.
    // Without a highlighter there are no comments, and column 6 matches.
    SetState(edit, "f|(a {)} b)\nx");
    edit.ProcessCommand(ecMatchBracket, '\0');
    EXPECT_EQ(edit.CaretXY(), (TPoint{10, 1}));
    edit.SetHighlighter(nullptr);
    SetState(edit, "f|(a {)} b)\nx");
    edit.ProcessCommand(ecMatchBracket, '\0');
    EXPECT_EQ(edit.CaretXY(), (TPoint{6, 1}));
}

}  // namespace
}  // namespace vor::testing
