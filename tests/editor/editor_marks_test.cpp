/*
 * Checks bookmarks, line marks and the gutter, both through direct calls and through key presses.
 * The bookmark tests start from thirty numbered lines, place bookmarks by number, column and line,
 * then change text, marks or options and read the result back. The gutter is tested first on its
 * own, with the character width passed in, and then inside the editor, where its options and the
 * line count together decide where the text begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

class EditorMarks : public EditorTest {
protected:
    EditorMarks()
    {
        std::string text;
        for (int i = 1; i <= 30; ++i)
            text += "line " + std::to_string(i) + "\n";
        edit.Lines().SetText(text);
    }
    void PressAt(std::int32_t line, std::uint16_t key, TShiftState shift)
    {
        edit.SetCaretXY(TPoint{2, line});
        std::uint16_t pressed = key;
        edit.KeyDown(pressed, shift);
    }
};

TEST_F(EditorMarks, ShiftCtrlDigitSetsTogglesAndMovesABookmark)
{
    PressAt(7, '3', ssShift | ssCtrl);
    ASSERT_NE(edit.Bookmark(3), nullptr);
    EXPECT_EQ(edit.Bookmark(3)->Line(), 7);
    EXPECT_TRUE(edit.Bookmark(3)->Visible());
    EXPECT_TRUE(edit.Bookmark(3)->InternalImage());
    EXPECT_EQ(edit.Marks().Count(), 1);
    PressAt(7, '3', ssShift | ssCtrl);
    EXPECT_EQ(edit.Bookmark(3), nullptr);
    EXPECT_EQ(edit.Marks().Count(), 0);
    PressAt(7, '3', ssShift | ssCtrl);
    PressAt(9, '3', ssShift | ssCtrl);
    ASSERT_NE(edit.Bookmark(3), nullptr);
    EXPECT_EQ(edit.Bookmark(3)->Line(), 9);
    EXPECT_EQ(edit.Marks().Count(), 1);

    PressAt(1, '3', ssCtrl);  // go to it
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 9}));
}

TEST_F(EditorMarks, BookmarksFollowInsertedAndDeletedLines)
{
    edit.SetBookmark(0, 1, 20);
    edit.SetBookmark(1, 1, 12);
    edit.MarksLinesInserted(5, 2);
    EXPECT_EQ(edit.Bookmark(0)->Line(), 22);
    // Lines 10 to 14 deleted, line 9 stays: a mark inside goes to line 9, below moves up.
    edit.MarksLinesDeleted(9, 5);
    EXPECT_EQ(edit.Bookmark(0)->Line(), 17);
    EXPECT_EQ(edit.Bookmark(1)->Line(), 9);
}

TEST_F(EditorMarks, GoingToAVanishedLineDoesNothing)
{
    edit.SetBookmark(2, 3, 25);
    edit.Lines().DeleteLineRange(10, 20);
    // Fewer than 25 lines are left, so bookmark 2 has no line to go to. The caret is parked at the
    // start to make a wrong jump visible.
    edit.SetCaretXY(TPoint{1, 1});
    edit.GotoBookmark(2);
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1}));
}

TEST_F(EditorMarks, PlaceHandlerCanRefuseAndTheOldBookmarkStays)
{
    edit.SetBookmark(4, 1, 3);
    // The handler gets the new mark by reference, and setting it to null refuses it. A refusal
    // must not cost the bookmark already held under that number.
    edit.OnPlaceBookmark = [](TObject*, TVorEditMark*& mark) { mark = nullptr; };
    edit.SetBookmark(4, 1, 8);
    ASSERT_NE(edit.Bookmark(4), nullptr);
    EXPECT_EQ(edit.Bookmark(4)->Line(), 3);
}

TEST_F(EditorMarks, InvalidBookmarksAreIgnoredAndKeysCanBeDisabled)
{
    edit.SetBookmark(10, 1, 1);
    edit.SetBookmark(1, 1, 0);
    edit.SetBookmark(1, 1, 99);
    EXPECT_EQ(edit.Marks().Count(), 0);
    edit.BookMarkOptions().SetEnableKeys(false);
    PressAt(5, '1', ssShift | ssCtrl);
    EXPECT_EQ(edit.Bookmark(1), nullptr);
}

TEST_F(EditorMarks, MarksOfALineStopAtSixteen)
{
    for (int i = 0; i < 20; ++i) {
        auto* mark = new TVorEditMark(&edit);
        mark->SetLine(4);
        mark->SetImageIndex(i);
        edit.Marks().AddMark(mark);
    }
    // The result has a fixed size and keeps the first marks in the order they were added, so the
    // last slot holds image 15. Unused slots are null.
    const auto marks = edit.Marks().MarksOfLine(4);
    EXPECT_EQ(marks.back()->ImageIndex(), 15);
    EXPECT_EQ(edit.Marks().MarksOfLine(5)[0], nullptr);
    EXPECT_EQ(marks[0]->Edit(), &edit);
    TVorEditMark* first = marks[0];
    // Removing a mark does not free it: the caller owns it again and must delete it.
    edit.Marks().RemoveMark(first);
    EXPECT_EQ(first->Edit(), nullptr);  // no longer in the editor's list
    delete first;
}

TEST(Gutter, LimitsWidthsAndNumberTexts)
{
    TVorGutter gutter;
    int changes = 0;
    gutter.OnChange = [&](TObject*) { ++changes; };
    gutter.SetDigitCount(1);
    EXPECT_EQ(gutter.DigitCount(), 2);
    gutter.SetDigitCount(20);
    EXPECT_EQ(gutter.DigitCount(), 12);
    gutter.SetDigitCount(4);
    gutter.SetCursor(5);
    // The three digit counts each report a change, but the cursor does not.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(gutter.ComputedWidth(8), 30);
    gutter.SetShowLineNumbers(true);
    EXPECT_EQ(gutter.ComputedWidth(8), 16 + 2 + 8 * 4 + 2);
    gutter.SetAutoSize(true);
    gutter.UpdateAutoDigitCount(99);
    // The set digit count is a lower limit for the automatic one: 99 needs two digits, yet 4
    // stays.
    EXPECT_EQ(gutter.AutoDigitCount(), 4);
    gutter.UpdateAutoDigitCount(100000);
    EXPECT_EQ(gutter.AutoDigitCount(), 6);
    gutter.SetDigitCount(2);
    gutter.SetZeroStart(true);
    gutter.UpdateAutoDigitCount(100);
    EXPECT_EQ(gutter.AutoDigitCount(), 2);
    gutter.UpdateAutoDigitCount(101);
    EXPECT_EQ(gutter.AutoDigitCount(), 3);
    gutter.SetVisible(false);
    EXPECT_EQ(gutter.ComputedWidth(8), 0);

    TVorGutter numbers;
    EXPECT_EQ(numbers.LineNumberText(7), "   7");
    numbers.SetLeadingZeros(true);
    EXPECT_EQ(numbers.LineNumberText(7), "0007");
    numbers.SetZeroStart(true);
    EXPECT_EQ(numbers.LineNumberText(1), "0000");
    // Four digits is a minimum width, so longer numbers are not cut.
    EXPECT_EQ(numbers.LineNumberText(123457), "123456");

    TVorGutter copy;
    copy.SetCursor(9);
    // Assign copies the visibility but leaves the target's own cursor alone.
    copy.Assign(gutter);
    EXPECT_EQ(copy.Cursor(), 9);
    EXPECT_FALSE(copy.Visible());
}

TEST_F(EditorMarks, GutterWidensWithLineNumbersAndLineCount)
{
    edit.Gutter().SetShowLineNumbers(true);
    EXPECT_EQ(edit.GutterWidth(), 52);
    edit.Gutter().SetAutoSize(true);
    std::string text;
    for (int i = 0; i < 12345; ++i)
        text += "x\n";
    edit.Lines().SetText(text);
    // 12345 lines need five digits: 16 + 2 + 8 * 5 + 2 = 60. The text starts 2 pixels further
    // right.
    EXPECT_EQ(edit.GutterWidth(), 60);
    EXPECT_EQ(edit.TextOffset(), 62);
}

}  // namespace
}  // namespace vor::testing
