/*
 * Runs caret, selection, paging, scrolling and word queries against a small editor and compares
 * where things end up. Cases are written as state strings: the bar is the caret, angle brackets
 * enclose the selection, and dots in an expected result fill the gap when the caret stands beyond
 * the end of its line. SetState turns such a string into text, caret and selection, ProcessCommand
 * changes them, and State writes them back for comparison. The rest works with points counted from
 * 1, column first.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

struct MoveCase {
    const char* name;
    std::string before;
    TVorEditorCommand command;
    std::string after;
    // Rows that give no fifth value run with the default options.
    TVorEditorOptions options = VOR_DEFAULT_OPTIONS;
};

class EditorMovement : public EditorTest {};

TEST_F(EditorMovement, CommandsMoveAndSelect)
{
    // Past-eol scrolling decides what happens at the line's edges. With the default options, Right
    // behind "ab" goes on to column 4 and Left at column 1 stays put; with the option excluded,
    // both wrap to the neighbouring line.
    const TVorEditorOptions noPastEol = Defaults().Exclude(Opt::eoScrollPastEol);
    const TVorEditorOptions home = Defaults().Include(Opt::eoEnhanceHomeKey);
    // Home with eoEnhanceHomeKey toggles between the first text and column 1: for "    abcd" it
    // goes from 7 to 5, from 5 to 1 and from 1 to 5. Down from column 7 keeps that column on the
    // one-character line, hence five dots behind the x. Bracket matching needs the caret on a
    // bracket, so a caret on f stays; from the one at column 2 it counts the nested pair and lands
    // on column 8.
    const MoveCase cases[] = {
        {"right past the end", "ab|\ncd", ecRight, "ab.|\ncd"},
        {"right wraps without past-eol", "ab|\ncd", ecRight, "ab\n|cd", noPastEol},
        {"left stays at column 1", "ab\n|cd", ecLeft, "ab\n|cd"},
        {"left wraps without past-eol", "ab\n|cd", ecLeft, "ab|\ncd", noPastEol},
        {"select right", "a|bc", ecSelRight, "a<b|>c"},
        {"select on from a selection", "<a|>bc", ecSelRight, "<ab|>c"},
        {"plain move collapses", "<a|>bc", ecRight, "ab|c"},
        {"word right", "abc |def", ecWordRight, "abc def|"},
        {"word right inside word", "a|bc def", ecWordRight, "abc |def"},
        {"word right from last char", "abc de|f\nx y", ecWordRight, "abc def\n|x y"},
        {"word right on last line stays", "abc de|f", ecWordRight, "abc de|f"},
        {"word left", "abc def|", ecWordLeft, "abc |def"},
        {"word left to line start", "abc |def", ecWordLeft, "|abc def"},
        {"word left over blanks to previous line", "ab\n   |x", ecWordLeft, "ab|\n   x"},
        {"word left from column 1", "ab\n|x", ecWordLeft, "ab|\nx"},
        {"underscore joins words", "|a_b c", ecWordRight, "a_b |c"},
        {"full stop splits words", "|a.b c", ecWordRight, "a.|b c"},
        {"number sign joins", "|#a b", ecWordRight, "#a |b"},
        {"line end", "a|bc", ecLineEnd, "abc|"},
        {"select to line start", "ab|c", ecSelLineStart, "<|ab>c"},
        {"enhanced home to first text", "    ab|cd", ecLineStart, "    |abcd", home},
        {"enhanced home then column 1", "    |abcd", ecLineStart, "|    abcd", home},
        {"enhanced home from column 1", "|    abcd", ecLineStart, "    |abcd", home},
        {"editor top", "ab\nc|d", ecEditorTop, "|ab\ncd"},
        {"editor bottom", "a|b\ncd", ecEditorBottom, "ab\ncd|"},
        {"select all", "a|b\ncd", ecSelectAll, "<ab\ncd|>"},
        {"down keeps the column over a short line", "abcdef|\nx\nabcdefgh", ecDown, "abcdef\nx.....|\nabcdefgh"},
        {"match bracket forward", "|f(a(b)c)", ecMatchBracket, "|f(a(b)c)"},
        {"match bracket from paren", "f|(a(b)c)", ecMatchBracket, "f(a(b)c|)"},
        {"match bracket backward over lines", "(a\n[b]\n|)", ecMatchBracket, "|(a\n[b]\n)"},
    };
    for (const auto& c : cases) {
        // All rows share one editor, so the options are set again per row; otherwise those of the
        // row before would stay in force.
        edit.SetOptions(c.options);
        SetState(edit, c.before);
        edit.ProcessCommand(c.command, '\0');
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(EditorMovement, VerticalMovesKeepTheirColumnAcrossShortLines)
{
    // Without past-eol scrolling the caret is forced back to column 4 behind "abc". eoKeepCaretX
    // still remembers the 20 it came from, so the next move down returns there.
    edit.SetOptions(Defaults().Exclude(TVorEditorOption::eoScrollPastEol).Include(Opt::eoKeepCaretX));
    edit.Lines().SetText(std::string(30, 'x') + "\nabc\n" + std::string(30, 'y'));
    edit.SetCaretXY(TPoint{20, 1});
    edit.ProcessCommand(ecDown, '\0');
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 2}));
    edit.ProcessCommand(ecDown, '\0');
    EXPECT_EQ(edit.CaretXY(), (TPoint{20, 3}));
}

TEST_F(EditorMovement, PagesMoveByTheWindowHeight)
{
    std::string text;
    // Far more lines than a page, so that the end of the text cannot cut a move short.
    for (int i = 0; i < 200; ++i)
        text += "line\n";
    edit.Lines().SetText(text);
    struct Case {
        TVorEditorOptions options;
        std::int32_t line;
    } cases[] = {
        {VOR_DEFAULT_OPTIONS, 1 + 25},
        {Defaults().Include(Opt::eoHalfPageScroll), 1 + 12},
        {Defaults().Include(Opt::eoHalfPageScroll).Include(Opt::eoScrollByOneLess), 1 + 11},
    };
    for (const auto& c : cases) {
        edit.SetOptions(c.options);
        edit.ProcessCommand(ecEditorTop, '\0');
        edit.ProcessCommand(ecPageDown, '\0');
        EXPECT_EQ(edit.CaretY(), c.line);
    }
    edit.SetOptions(VOR_DEFAULT_OPTIONS);
    edit.ProcessCommand(ecEditorTop, '\0');
    edit.ProcessCommand(ecScrollDown, '\0');
    EXPECT_EQ(edit.TopLine(), 2);
    EXPECT_EQ(edit.CaretY(), 2);  // pulled back into the window
}

// An editor whose column limit follows its longest line, beyond the default ceiling: every column
// of a 40 000-character line (and of one whose tabs make it wider) can be reached by the caret,
// a selection, a search and the scroll bar.
TEST_F(EditorMovement, ALimitFollowingTheLongestLineReachesEveryColumn)
{
    // The ceiling is raised first because the default one would hold the limit at 32767, short of
    // column 40000.
    edit.SetMaxLeftCharCeiling(1 << 30);
    edit.SetOptions(Defaults().Include(Opt::eoAutoSizeMaxLeftChar));
    // Starting from the smallest limit, so that a larger one can come only from following the
    // text.
    edit.SetMaxLeftChar(1);
    std::string line(40000, 'x');
    // The word takes columns 39990 to 39995 and leaves five characters behind it; the length stays
    // 40000.
    line.replace(39990 - 1, 6, "needle");
    // Few characters but many more display columns, which catches a limit taken from the character
    // count.
    const std::string tabs(5000, '\t');
    struct Case {
        const char* name;
        std::string before;
        TVorEditorCommand command;
        std::string after;
    } cases[] = {
        {"end", "ab\n|" + line, ecLineEnd, "ab\n" + line + "|"},
        {"select to the end", "ab\n" + line.substr(0, 39999) + "|x", ecSelLineEnd,
         "ab\n" + line.substr(0, 39999) + "<x|>"},
        {"end of a line of tabs", "|" + tabs, ecLineEnd, tabs + "|"},
    };
    for (const auto& c : cases) {
        SetState(edit, c.before);
        edit.ProcessCommand(c.command, '\0');
        EXPECT_EQ(State(edit), c.after) << c.name;
        // The caret counts characters while LeftChar and the scroll bar count display columns, so
        // a line with tabs needs the conversion before they can be compared.
        const std::int32_t column = edit.LogicalToDisplay(edit.CaretXY()).X;
        EXPECT_LE(edit.LeftChar(), column) << c.name;
        EXPECT_LE(column, edit.LeftChar() + edit.VisibleColumns()) << c.name;
        EXPECT_GE(host.bars[TScrollBarKind::sbHorizontal].Max, column) << c.name;
    }

    SetState(edit, "|ab\n" + line);
    ASSERT_EQ(edit.SearchReplaceText("needle", "", {TVorSearchReplaceOption::sroMatchCase}), 1);
    EXPECT_EQ(State(edit), "ab\n" + line.substr(0, 39989) + "<needle|>" + line.substr(39995));
    // The caret ends up behind the word, so its start has to be checked separately to be in view.
    EXPECT_LE(edit.LeftChar(), 39990);

    // Typing at the end of the longest line takes the limit along.
    SetState(edit, line + "|");
    edit.ProcessCommand(ecChar, 'y');
    edit.ProcessCommand(ecChar, 'z');
    // The caret starts at 40001 behind 40000 characters, and two more characters bring it to
    // 40003. The limit has to cover that column too, not just the 40002 characters.
    EXPECT_EQ(edit.CaretXY(), (TPoint{40003, 1}));
    EXPECT_GT(edit.MaxLeftChar(), 40002);
}

TEST_F(EditorMovement, SelectAllOnAnEmptyBufferSelectsNothing)
{
    edit.ProcessCommand(ecSelectAll, '\0');
    EXPECT_FALSE(edit.HasSelection());
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1}));
}

TEST_F(EditorMovement, WordQueries)
{
    SetState(edit, "foo ba|r baz");
    // "bar" takes columns 5 to 7, and WordEnd gives the column behind it, 8. A position directly
    // behind a word still belongs to it, so column 4 gives "foo". Column 13 lies one beyond the
    // end of "baz" at 12 and gives nothing, as does a line that does not exist.
    EXPECT_EQ(edit.WordStart(), (TPoint{5, 1}));
    EXPECT_EQ(edit.WordEnd(), (TPoint{8, 1}));
    EXPECT_EQ(edit.WordAtCursor(), "bar");
    EXPECT_EQ(edit.WordAtPosition(TPoint{10, 1}), "baz");
    EXPECT_EQ(edit.WordAtPosition(TPoint{4, 1}), "foo");
    EXPECT_EQ(edit.WordAtPosition(TPoint{13, 1}), "");
    EXPECT_EQ(edit.WordAtPosition(TPoint{1, 5}), "");
}

}  // namespace
}  // namespace vor::testing
