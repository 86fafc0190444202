// Editing a UTF-8 document: a character is its whole sequence (with the marks that follow it), it
// takes its display width in cells, and an invalid byte is a character of one cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

struct Utf8Case {
    const char* name;
    std::string before;
    TVorEditorCommand command;
    std::string after;
    std::string typed = {};  // the sequence an ecChar types
    bool overwrite = false;
};

class EditorUtf8 : public EditorTest {
protected:
    EditorUtf8() { edit.SetEncoding(TTextEncoding::Utf8); }
};

// é is two bytes, 中 and 文 three bytes and two cells, 😀 four bytes and two cells, "e\u0301" an e
// with a combining acute, \xFF an invalid byte.
TEST_F(EditorUtf8, CommandsTreatSequencesAsCharacters)
{
    const Utf8Case cases[] = {
        {"right over two bytes", "caf|é!", ecRight, "café|!"},
        {"right over three bytes", "|中文", ecRight, "中|文"},
        {"right over four bytes", "|😀x", ecRight, "😀|x"},
        {"left over four bytes", "😀|x", ecLeft, "|😀x"},
        {"right over a letter and its mark", "|e\u0301x", ecRight, "e\u0301|x"},
        {"left over a letter and its mark", "e\u0301|x", ecLeft, "|e\u0301x"},
        {"right over an invalid byte", "a|\xFF\xA9z", ecRight, "a\xFF|\xA9z"},
        {"a cut sequence is bytes of their own", "a|\xE4\xB8z", ecRight, "a\xE4|\xB8z"},
        {"select right", "|中文", ecSelRight, "<中|>文"},
        {"select left", "中文|", ecSelLeft, "中<|文>"},
        {"backspace removes the whole character", "中|文", ecDeleteLastChar, "|文"},
        {"backspace removes a letter with its mark", "xe\u0301|y", ecDeleteLastChar, "x|y"},
        {"backspace removes an invalid byte", "a\xFF|b", ecDeleteLastChar, "a|b"},
        {"delete removes the whole character", "|😀x", ecDeleteChar, "|x"},
        {"delete removes one invalid byte", "|\xE4\xB8z", ecDeleteChar, "|\xB8z"},
        {"word right over accented letters", "|café bar", ecWordRight, "café |bar"},
        {"word left over wide letters", "中文 |ab", ecWordLeft, "|中文 ab"},
        {"down keeps the display column", "ab|cd\n中文", ecDown, "abcd\n中|文"},
        {"down into a wide character snaps to its start", "a|bcd\n中文", ecDown, "abcd\n|中文"},
        {"up over a tab and a wide character", "\t中|x\n" + std::string(10, 'a'), ecDown,
         "\t中x\n" + std::string(10, 'a').insert(10, "|")},
        {"typing puts the whole sequence in", "ab|", ecChar, "ab中|", "中"},
        {"typing replaces a selection", "<中|>文", ecChar, "é|文", "é"},
        {"overwrite replaces a whole character", "|中文", ecChar, "x|文", "x", true},
        {"overwrite with a wide character replaces one character", "|ab", ecChar, "中|b", "中", true},
        {"upper case maps Latin letters and keeps other characters", "é|tat中ÿ", ecUpperCase, "É|TAT中Ÿ"},
        {"title case", "|ÉCOLE", ecTitleCase, "|École"},
        {"toggle case steps over the whole character", "|éa", ecToggleCase, "É|a"},
        {"overwrite replaces a letter with its mark", "|e\u0301x", ecChar, "é|x", "é", true},
        // Whole clusters: a skin tone, a family joined by ZWJ, a flag's two letters, a keycap,
        // a Hangul syllable of three jamo.
        {"right over an emoji with its skin tone", "|👍🏽x", ecRight, "👍🏽|x"},
        {"left over a family", "👨\u200D👩\u200D👧|x", ecLeft, "|👨\u200D👩\u200D👧x"},
        {"right over one flag of two", "|🇫🇷🇩🇪", ecRight, "🇫🇷|🇩🇪"},
        {"left over the second flag", "🇫🇷🇩🇪|", ecLeft, "🇫🇷|🇩🇪"},
        {"right over a keycap", "|1\uFE0F\u20E3x", ecRight, "1\uFE0F\u20E3|x"},
        {"right over Hangul jamo", "|\u1100\u1161\u11A8x", ecRight, "\u1100\u1161\u11A8|x"},
        {"backspace removes a whole family", "a👨\u200D👩\u200D👧|", ecDeleteLastChar, "a|"},
        {"delete removes a whole flag", "|🇫🇷x", ecDeleteChar, "|x"},
        {"select right takes the whole cluster", "|👍🏽x", ecSelRight, "<👍🏽|>x"},
        {"typing after a letter with its mark", "Ie\u0301|J", ecChar, "Ie\u0301X|J", "X"},
    };
    for (const auto& c : cases) {
        edit.SetInsertMode(!c.overwrite);
        SetState(edit, c.before);
        if (c.typed.empty())
            edit.ProcessCommand(c.command, '\0');
        else
            edit.ProcessCommand(c.command, c.typed.front(), TCommandData{c.typed});
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(EditorUtf8, PositionsInsideASequenceSnapToItsStart)
{
    edit.Lines().SetText("a中b\ne\u0301");
    edit.SetCaretXY(TPoint{4, 1});  // the last byte of 中
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 1}));
    edit.SetCaretAndSelection(TPoint{3, 1}, TPoint{3, 1}, TPoint{3, 2});  // inside 中, and on the mark
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 1}));
    EXPECT_EQ(edit.SelAnchor(), (TPoint{2, 1}));
    EXPECT_EQ(edit.SelHead(), (TPoint{1, 2}));
    edit.SetEncoding(TTextEncoding::Windows1252);
    edit.SetCaretXY(TPoint{4, 1});
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 1})) << "an 8-bit document has no sequences";
    edit.SetEncoding(TTextEncoding::Utf8);
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 1})) << "switching the encoding snaps the caret";
}

TEST_F(EditorUtf8, DisplayColumnsCountCells)
{
    edit.SetTabWidth(4);
    edit.Lines().SetText("中\té\u0301\xFF" "a");
    struct Column {
        std::int32_t logical;
        std::int32_t display;
    } columns[] = {{1, 1}, {4, 3}, {5, 5}, {9, 6}, {10, 7}, {11, 8}, {13, 10}};
    for (const auto& c : columns) {
        EXPECT_EQ(edit.LogicalToDisplay(TPoint{c.logical, 1}).X, c.display) << c.logical;
        EXPECT_EQ(edit.DisplayToLogical(TPoint{c.display, 1}).X, c.logical) << c.display;
    }
    EXPECT_EQ(edit.DisplayToLogical(TPoint{2, 1}).X, 1) << "the second cell of a wide character";
    EXPECT_EQ(edit.DisplayToLogical(TPoint{4, 1}).X, 4) << "inside the tab";
    // A long ASCII run is counted a word at a time; the mark after it still joins its letter.
    edit.Lines().Add("abcdefghije\u0301k");
    EXPECT_EQ(edit.DisplayToLogical(TPoint{11, 2}).X, 11);
    EXPECT_EQ(edit.DisplayToLogical(TPoint{12, 2}).X, 14);
    EXPECT_EQ(edit.LogicalToDisplay(TPoint{14, 2}).X, 12);
    edit.Lines().Delete(1);
    // The horizontal scroll range counts cells too: seven, not ten bytes.
    EXPECT_EQ(edit.Lines().LongestLineLength(), 7);
    edit.SetEncoding(TTextEncoding::Windows1252);
    EXPECT_EQ(edit.Lines().LongestLineLength(), 10);
}

TEST_F(EditorUtf8, ClustersTakeTheCellsOfTheirLook)
{
    // Two cells each: a toned thumb, a family, a flag, a heart asked to look like an emoji.
    edit.Lines().SetText("👍🏽|👨\u200D👩\u200D👧|🇫🇷|\u2764\uFE0F|e\u0301|");
    const std::string line = edit.Lines().Get(0);
    std::vector<std::int32_t> bars;
    for (std::size_t at = line.find('|'); at != std::string::npos; at = line.find('|', at + 1))
        bars.push_back(edit.LogicalToDisplay(TPoint{static_cast<std::int32_t>(at) + 1, 1}).X);
    EXPECT_EQ(bars, (std::vector<std::int32_t>{3, 6, 9, 12, 14}));
    EXPECT_EQ(edit.DisplayToLogical(TPoint{2, 1}).X, 1) << "the second cell of the thumb";
}

TEST_F(EditorUtf8, AColumnSelectionIsTheSameDisplayColumnsOnEveryLine)
{
    edit.Lines().SetText("a中b\nabcd\nx中y");
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    edit.SetCaretAndSelection(TPoint{5, 3}, TPoint{2, 1}, TPoint{5, 3});  // cells 2 and 3 of each line
    EXPECT_EQ(edit.SelectedText(), "中\r\nbc\r\n中");
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{3, 2}));
    EXPECT_FALSE(edit.IsPointInSelection(TPoint{5, 1}));
    edit.ProcessCommand(ecDeleteChar, '\0');
    EXPECT_EQ(edit.Lines().Text(), "ab\r\nad\r\nxy\r\n");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "a中b\r\nabcd\r\nx中y\r\n");
    edit.Redo();
    EXPECT_EQ(edit.Lines().Text(), "ab\r\nad\r\nxy\r\n");
    edit.Undo();
    // A block pasted in lines up in display columns as well.
    edit.SetCaretAndSelection(TPoint{2, 1}, TPoint{2, 1}, TPoint{2, 1});
    edit.InsertColumnBlock(TPoint{2, 1}, TPoint{2, 1}, "1\r\n2\r\n3", true);
    EXPECT_EQ(edit.Lines().Text(), "a1中b\r\na2bcd\r\nx3中y\r\n");
}

TEST_F(EditorUtf8, ASearchInAColumnSelectionKeepsToItsDisplayColumns)
{
    edit.Lines().SetText("中ab\nxab");
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    // Cells 3 and 4, from below: byte 5 of line 2 is past its end, and byte 4 of line 1 is cell 3.
    edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{5, 2}, TPoint{4, 1});
    EXPECT_EQ(edit.SelectedText(), "ab\r\nb");
    const TVorSearchRange range = edit.SelectionSearchRange();
    EXPECT_EQ(range.Start, (TPoint{4, 1}));
    EXPECT_EQ(range.End, (TPoint{5, 2}));
    edit.SetCaretAndSelection(TPoint{4, 2}, TPoint{4, 2}, TPoint{4, 1});
    EXPECT_TRUE(edit.HasSelection()) << "one byte column, two display columns";
    // "ab" on the second line starts in cell 2, left of the block.
    edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{5, 2}, TPoint{4, 1});
    EXPECT_EQ(edit.SearchReplaceText("ab", "", {TVorSearchReplaceOption::sroSelectedOnly}), 1);
    EXPECT_EQ(edit.SelAnchor(), (TPoint{4, 1}));
}

TEST_F(EditorUtf8, UndoAndRedoKeepSequencesWhole)
{
    SetState(edit, "a|b");
    edit.ProcessCommand(ecChar, '\0', TCommandData{std::string("中")});
    edit.ProcessCommand(ecChar, '\0', TCommandData{std::string("é")});
    edit.ProcessCommand(ecLeft, '\0');
    edit.ProcessCommand(ecDeleteLastChar, '\0');
    edit.SetInsertMode(false);
    edit.ProcessCommand(ecChar, '\0', TCommandData{std::string("x")});
    EXPECT_EQ(State(edit), "ax|b");
    // The two typed characters are one group, as typed ASCII is.
    const char* undone[] = {"a|éb", "a中|éb", "a|b"};
    for (const char* expected : undone) {
        edit.Undo();
        EXPECT_EQ(State(edit), expected);
    }
    while (edit.CanRedo())
        edit.Redo();
    EXPECT_EQ(State(edit), "ax|b");
}

TEST_F(EditorUtf8, TypedInputIsEncodedForTheDocument)
{
    EXPECT_EQ(edit.EncodeInput(U"é中😀"), "é中😀");
    EXPECT_EQ(host.beeps, 0);
    SetState(edit, "a|");
    edit.KeyPressSequence("中");
    EXPECT_EQ(State(edit), "a中|");
    edit.SetEncoding(TTextEncoding::Windows1252);
    EXPECT_EQ(edit.EncodeInput(U"é\u20AC"), "\xE9\x80");
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(edit.EncodeInput(U"a中b"), "ab") << "a character the code page lacks is refused";
    EXPECT_EQ(host.beeps, 1);
}

}  // namespace
}  // namespace vor::testing
