/*
 * Drives the editing commands through ProcessCommand and checks the outcome in two ways.
 * EditCommands runs tables of cases that give the state before, the commands and the state after;
 * in these strings "|" is the caret, "<" and ">" enclose the selection, and a dot stands for a
 * column between the line's end and a caret beyond it. EditRecords looks at what the commands
 * leave behind: the undo items, the caret columns, the paint hook and the bookmarks. Text that
 * looks right can still hide a bad undo record, so a new command needs a case in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/undodump.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

// One command with what it carries.
struct Cmd {
    // Only the command is required, so a table can write {ecTab} alone; ch matters for typed
    // characters, and data carries a position or a text.
    TVorEditorCommand command;
    char ch = '\0';
    TCommandData data = {};
};

Cmd Char(char c) { return Cmd{ecChar, c}; }
Cmd GotoXY(std::int32_t x, std::int32_t y) { return Cmd{ecGotoXY, '\0', TPoint{x, y}}; }
Cmd Ime(const std::string& text) { return Cmd{ecImeStr, '\0', text}; }

struct EditCase {
    const char* name;
    std::string before;
    std::vector<Cmd> commands;
    std::string after;
    // Options and tab width come last and have defaults, so a case names them only when its result
    // depends on them.
    TVorEditorOptions options = VOR_DEFAULT_OPTIONS;
    std::int32_t tabWidth = 8;
};

class EditCommands : public EditorTest {
protected:
    void Run(const EditCase& c)
    {
        // One editor serves a whole table, so every setting a case may change is put back first.
        // Without this an ecOverwriteMode or ecLineSelect in one case would carry over into the
        // next.
        edit.SetOptions(c.options);
        edit.SetTabWidth(c.tabWidth);
        edit.SetInsertMode(true);
        edit.SetSelectionMode(TVorSelectionMode::smNormal);
        SetState(edit, c.before);
        for (const Cmd& cmd : c.commands)
            edit.ProcessCommand(cmd.command, cmd.ch, cmd.data);
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
};

const TVorEditorOptions kNoAutoIndent = Defaults().Exclude(Opt::eoAutoIndent);
const TVorEditorOptions kNoSmartDelete = Defaults().Exclude(Opt::eoSmartTabDelete);
// Smart tabs are switched off as well, because with them on a tab aligns with the word above
// instead of going to the next stop.
const TVorEditorOptions kTabs = Defaults().Exclude(Opt::eoTabsToSpaces).Exclude(Opt::eoSmartTabs);
const TVorEditorOptions kNoSmartTabs = Defaults().Exclude(Opt::eoSmartTabs);
const TVorEditorOptions kTabIndent = Defaults().Include(Opt::eoTabIndent);

TEST_F(EditCommands, Typing)
{
    // Typing right of the line's end fills the gap first: with "ab" and the caret at column 6,
    // three blanks take columns 3 to 5. On an empty line with tabs of 4, column 10 is reached by
    // two tabs and one blank. A line selection includes its line break, so typing over "b" pulls
    // "c" up behind the new character.
    const EditCase cases[] = {
        {"insert", "a|b", {Char('x')}, "ax|b"},
        {"overwrite", "a|bc", {{ecOverwriteMode}, Char('x')}, "ax|c"},
        {"replaces the selection", "a<bc|>d", {Char('x')}, "ax|d"},
        {"control characters are ignored", "a|b", {Char('\x01'), Char('\x7f')}, "a|b"},
        {"characters above 127 are typed", "a|b", {Char('\xe9')}, "a\xe9|b"},
        {"pads right of the end", "ab|", {GotoXY(6, 1), Char('x')}, "ab   x|"},
        {"overwrite right of the end pads the same", "ab|", {{ecOverwriteMode}, GotoXY(6, 1), Char('x')}, "ab   x|"},
        {"an empty line pads with tabs", "|", {GotoXY(10, 1), Char('x')}, "\t\t x|", kTabs, 4},
        {"over a line selection", "a\n<b|>\nc", {{ecLineSelect}, Char('x')}, "a\nx|c"},
        {"input-method text", "a|b", {Ime("xy")}, "axy|b"},
        {"input-method text overwrites", "a|bcd", {{ecOverwriteMode}, Ime("xy")}, "axy|d"},
        {"input-method text replaces the selection", "<ab|>c", {Ime("xy")}, "xy|c"},
    };
    for (const auto& c : cases)
        Run(c);
}

TEST_F(EditCommands, LineBreaks)
{
    // Auto-indent has two outcomes. Breaking a line that has text repeats its leading white space
    // on the new line, while on an empty line the caret just moves to the indentation of the text
    // above: "..|" is a caret at column 3 of a line that still holds nothing.
    const EditCase cases[] = {
        {"inside a line", "ab|cd", {{ecLineBreak}}, "ab\n|cd"},
        {"keeps the indentation", "    fo|o", {{ecLineBreak}}, "    fo\n    |o"},
        {"without auto-indent", "    fo|o", {{ecLineBreak}}, "    fo\n|o", kNoAutoIndent},
        {"indentation made of tabs", "\tfo|o", {{ecLineBreak}}, "\tfo\n\t|o", kTabs},
        {"at column 1", "|ab", {{ecLineBreak}}, "\n|ab"},
        {"at the end copies the leading white", "  ab|", {{ecLineBreak}}, "  ab\n  |"},
        {"on an empty line aims at the text above", "  ab\n|\nx", {{ecLineBreak}}, "  ab\n\n..|\nx"},
        {"replaces the selection", "a<bc|>d", {{ecLineBreak}}, "a\n|d"},
        {"new line leaves the caret", "ab|cd", {{ecInsertLine}}, "ab|\ncd"},
        {"new line at the end adds an empty line", "  ab|", {{ecInsertLine}}, "  ab|\n"},
    };
    for (const auto& c : cases)
        Run(c);
}

TEST_F(EditCommands, Deletions)
{
    // Smart backspace in leading blanks goes back to the nearest smaller indentation above, so
    // from column 5 under "  x" it lands on column 3, and on column 1 if no line above is indented
    // less. Without it the step is a tab stop: from column 7 with width 4 back to column 5.
    // Deleting the last line takes the break before it, since there is none after it, and the
    // caret goes to the line above. In "foo.|" the blank after "foo" was trimmed, but the caret
    // kept column 5.
    const EditCase cases[] = {
        {"backspace", "ab|c", {{ecDeleteLastChar}}, "a|c"},
        {"backspace joins lines", "ab\n|cd", {{ecDeleteLastChar}}, "ab|cd"},
        {"backspace at the start does nothing", "|ab", {{ecDeleteLastChar}}, "|ab"},
        {"backspace deletes the selection", "a<bc|>d", {{ecDeleteLastChar}}, "a|d"},
        {"backspace to the indentation above", "  x\n    |y", {{ecDeleteLastChar}}, "  x\n  |y"},
        {"backspace to column 1 when nothing above is less indented", "    x\n    |y", {{ecDeleteLastChar}},
         "    x\n|y"},
        {"backspace right of the end goes to the end", "ab|", {GotoXY(6, 1), {ecDeleteLastChar}}, "ab|"},
        {"backspace right of the end steps without smart delete", "ab|", {GotoXY(6, 1), {ecDeleteLastChar}},
         "ab..|", kNoSmartDelete},
        {"backspace back to a tab stop", "      |x", {{ecDeleteLastChar}}, "    |x", kNoSmartDelete, 4},
        {"backspace takes a whole tab", "\t\t|x", {{ecDeleteLastChar}}, "\t|x", kNoSmartDelete, 4},
        {"delete", "a|bc", {{ecDeleteChar}}, "a|c"},
        {"delete joins lines", "ab|\ncd", {{ecDeleteChar}}, "ab|cd"},
        {"delete at the end of the text does nothing", "a\nab|", {{ecDeleteChar}}, "a\nab|"},
        {"delete right of the end pads the join", "ab\ncd", {GotoXY(5, 1), {ecDeleteChar}}, "ab  |cd"},
        {"delete word", "|foo bar", {{ecDeleteWord}}, "|bar"},
        {"delete word at the end joins", "ab|\n  cd", {{ecDeleteWord}}, "ab|cd"},
        {"delete to line end", "a|bc\nd", {{ecDeleteEOL}}, "a|\nd"},
        {"delete last word", "foo bar|", {{ecDeleteLastWord}}, "foo.|"},
        {"delete to line start", "ab|cd", {{ecDeleteBOL}}, "|cd"},
        {"delete line", "a\nb|b\nc", {{ecDeleteLine}}, "a\n|c"},
        {"delete the last line", "a\nb|b", {{ecDeleteLine}}, "|a"},
        {"delete the only line", "a|b", {{ecDeleteLine}}, "|"},
        {"delete line drops the selection", "<a|>b\nc", {{ecDeleteLine}}, "|c"},
        {"clear all", "ab\n|cd", {{ecClearAll}}, "|"},
    };
    for (const auto& c : cases)
        Run(c);
}

TEST_F(EditCommands, TabsAndIndentation)
{
    // A plain tab fills up to the next stop: from column 3 with width 8 that is six blanks. A
    // smart tab goes to the word above instead; with tabs allowed and width 4, the seven columns
    // before "word" become one tab and three blanks. Over a selection the width is taken from the
    // old caret: column 4 needs five blanks to reach column 9, and these five go in at column 2.
    // Unindenting removes at most one tab width from each line, so six blanks lose four, while two
    // blanks and a tab go together because they fill one width.
    const EditCase cases[] = {
        {"tab as blanks to the next stop", "ab|x", {{ecTab}}, "ab      |x", kNoSmartTabs},
        {"tab from a stop is a full width", "abcdefgh|x", {{ecTab}}, "abcdefgh        |x", kNoSmartTabs},
        {"tab as a tab character", "ab|x", {{ecTab}}, "ab\t|x", kTabs},
        {"smart tab aligns with the word above", "abcd   word\n|x", {{ecTab}}, "abcd   word\n       |x"},
        {"smart tab with tabs and blanks", "abcd   word\n|x", {{ecTab}}, "abcd   word\n\t   |x",
         Defaults().Exclude(Opt::eoTabsToSpaces), 4},
        // The distance is measured from where the caret was before the selection went.
        {"tab replaces a selection", "a<bc|>d", {{ecTab}}, "a     |d", kNoSmartTabs},
        {"tab indents a selection of lines", "<ab\ncd|>", {{ecTab}}, "<        ab\n        cd|>", kTabIndent},
        {"block indent with a tab", "<ab\ncd|>", {{ecBlockIndent}}, "\t<ab\n\tcd|>", kTabs},
        {"block indent leaves a line the selection only touches", "<ab\n|>cd", {{ecBlockIndent}},
         "    <ab\n|cd>", kNoSmartTabs, 4},
        {"block unindent", "<\tab\n      cd\n  \tef|>", {{ecBlockUnindent}}, "<ab\n  cd\nef|>", kTabs, 4},
        {"block unindent of nothing", "<ab\ncd|>", {{ecBlockUnindent}}, "<ab\ncd|>"},
        {"back-tab to the previous stop", "      |x", {{ecShiftTab}}, "    |x", kNoSmartTabs, 4},
        {"back-tab to the word above", "ab  cd\n      |x", {{ecShiftTab}}, "ab  cd\n    |x"},
        // Back-tab removes blanks and tabs only: the word above may start left of text.
        {"back-tab after text removes nothing", "  procedure Run(const S: string);\n  i, Count: Integer;|",
         {{ecShiftTab}}, "  procedure Run(const S: string);\n  i, Count: Integer;|"},
        {"back-tab stops at text", "var x: Integer;\n  i, Count:   |Integer;", {{ecShiftTab}},
         "var x: Integer;\n  i, Count:|Integer;"},
        {"back-tab without smart tabs after text", "abcdefg|", {{ecShiftTab}}, "abcdefg|", kNoSmartTabs, 4},
        {"back-tab removes a tab", "\t\t|x", {{ecShiftTab}}, "\t|x", kNoSmartTabs, 4},
        {"back-tab right of the line's end", "ab\nabcdef    gh\nab|", {{ecGotoXY, '\0', TPoint{9, 3}}, {ecShiftTab}},
         "ab\nabcdef    gh\nab|"},
        {"back-tab unindents a selection of lines", "<  ab\n  cd|>", {{ecShiftTab}}, "<ab\ncd|>", kTabIndent, 2},
    };
    for (const auto& c : cases)
        Run(c);
}

TEST_F(EditCommands, CaseChanges)
{
    // Without a selection the case commands work on the word at the caret and leave the caret in
    // place; toggling instead changes one character and steps right, so two toggles walk through
    // "ab". The selection that line mode implies does not count: only "cd" changes, not the whole
    // line.
    const EditCase cases[] = {
        {"upper case of the word", "fo|o bar", {{ecUpperCase}}, "FO|O bar"},
        {"lower case", "FO|O bar", {{ecLowerCase}}, "fo|o bar"},
        {"title case", "x wO|RLD", {{ecTitleCase}}, "x Wo|rld"},
        {"outside a word nothing changes", "ab |  cd", {{ecUpperCase}}, "ab |  cd"},
        {"toggle walks right", "|ab", {{ecToggleCase}, {ecToggleCase}}, "AB|"},
        {"toggle a selection", "<aB|>c", {{ecToggleCase}}, "<Ab|>c"},
        {"in line mode the word alone changes", "ab c|d", {{ecLineSelect}, {ecUpperCase}}, "ab C|D"},
    };
    for (const auto& c : cases)
        Run(c);
}

TEST_F(EditCommands, ReadOnlyTextRefusesEditsButNotMovement)
{
    SetState(edit, "a|b\ncd");
    edit.SetReadOnly(true);
    // Every command in the list would change the text or its history, so one that misses the
    // read-only check shows up in the state comparison below.
    for (const TVorEditorCommand command :
         {ecDeleteLastChar, ecDeleteChar, ecDeleteWord, ecDeleteLastWord, ecDeleteBOL, ecDeleteEOL, ecDeleteLine,
          ecClearAll, ecLineBreak, ecInsertLine, ecBlockIndent, ecBlockUnindent, ecTab, ecShiftTab, ecUpperCase,
          ecLowerCase, ecToggleCase, ecTitleCase, ecUndo, ecRedo})
        edit.ProcessCommand(command, '\0');
    edit.ProcessCommand(ecChar, 'x');
    edit.ProcessCommand(ecImeStr, '\0', std::string("x"));
    EXPECT_EQ(State(edit), "a|b\ncd");
    // Selecting must still work, since read-only text can be copied.
    edit.ProcessCommand(ecSelDown, '\0');
    EXPECT_EQ(State(edit), "a<b\nc|>d");
}

// ---- what the commands record ----

class EditRecords : public EditorTest {};

TEST_F(EditRecords, TypingRightOfTheEndRecordsPaddingAndCharacterAsOneStep)
{
    for (const bool insert : {true, false}) {
        edit.SetInsertMode(insert);
        edit.Lines().SetText("ab");
        edit.SetCaretXY(TPoint{6, 1});
        // The number is set back in each round so that the dump reads #1 for insert and overwrite
        // mode alike.
        edit.UndoList().SetNextChangeNumber(1);
        edit.ProcessCommand(ecChar, 'x');
        EXPECT_EQ(edit.Lines()[0], "ab   x");
        EXPECT_EQ(edit.CaretX(), 7);
        // The padding item runs from the caret's column 6 back to column 3, the end of "ab". It
        // has the same change number as the insertion, which is what lets the single undo below
        // remove both.
        EXPECT_EQ(UndoDump(edit.UndoList(), true), "Padding (6,1)-(3,1) '' normal #1\nInsert (6,1)-(7,1) '' normal #1");
        edit.Undo();
        EXPECT_EQ(edit.Lines()[0], "ab");
    }
}

TEST_F(EditRecords, PaddingAnEmptyLineWithTabsLandsTheCharacterOnItsDisplayColumn)
{
    edit.SetOptions(Defaults().Exclude(Opt::eoTabsToSpaces));
    edit.SetTabWidth(4);
    edit.Lines().SetText("\n");
    edit.SetCaretXY(TPoint{10, 1});
    edit.ProcessCommand(ecChar, 'x');
    EXPECT_EQ(edit.Lines()[0], "\t\t x");
    // The caret counts characters, not display columns: two tabs, a blank and the x are four
    // characters, so it stands at 5. The x itself is character 4 and shows at display column 10,
    // where the caret was put.
    EXPECT_EQ(edit.CaretX(), 5);
    EXPECT_EQ(edit.LogicalToDisplay(TPoint{4, 1}).X, 10);
    edit.Undo();
    EXPECT_EQ(edit.Lines()[0], "");
}

TEST_F(EditRecords, DeletionsRecordWhatTheyRemoved)
{
    // The undo column reads as kind, start and end as (column,line), removed text and selection
    // mode. An empty string means that nothing was recorded. For a line in the middle the removed
    // text ends with its break, 'ab\n'; for the last line it begins with the break, '\nbc', and
    // the range starts at (2,1), behind the "a" of the line before.
    struct Case {
        const char* name;
        std::string before;
        TVorEditorCommand command;
        std::string undo;
    } cases[] = {
        {"backspace join", "a\nb\n|c", ecDeleteLastChar, "DeleteBeforeCaret (2,2)-(1,3) '\\n' normal"},
        {"backspace to the indentation above", "  x\n    |y", ecDeleteLastChar,
         "DeleteBeforeCaret (3,2)-(5,2) '  ' normal"},
        {"delete at the end of the text", "a\nb|", ecDeleteChar, ""},
        {"delete word", "|ab cd", ecDeleteWord, "DeleteAfterCaret (1,1)-(4,1) 'ab ' normal"},
        {"delete to line start", "ab|cd", ecDeleteBOL, "DeleteBeforeCaret (1,1)-(3,1) 'ab' normal"},
        {"delete the only line", "a|b", ecDeleteLine, "DeleteCaretAtStart (1,1)-(3,1) 'ab' normal"},
        {"delete a line", "a|b\nc", ecDeleteLine, "DeleteCaretAtStart (1,1)-(1,2) 'ab\\n' normal"},
        {"delete the last line", "a\nb|c", ecDeleteLine, "DeleteCaretAtStart (2,1)-(3,2) '\\nbc' normal"},
        {"back-tab", "ab  |x", ecShiftTab, "DeleteCaretAtStart (3,1)-(5,1) '  ' normal"},
    };
    for (const auto& c : cases) {
        SetState(edit, c.before);
        edit.ProcessCommand(c.command, '\0');
        EXPECT_EQ(UndoDump(edit.UndoList()), c.undo) << c.name;
    }
}

TEST_F(EditRecords, ClearAllCannotBeUndone)
{
    SetState(edit, "ab|");
    // Typing first gives the undo list an item and sets the modified flag, so the checks below
    // show that clearing removes both.
    edit.ProcessCommand(ecChar, 'x');
    edit.ProcessCommand(ecClearAll, '\0');
    EXPECT_FALSE(edit.Modified());
    EXPECT_FALSE(edit.CanUndo());
    edit.ProcessCommand(ecUndo, '\0');
    // The cleared text has no lines at all, not one empty line, and the undo command leaves it so.
    EXPECT_EQ(edit.Lines().Count(), 0);
}

TEST_F(EditRecords, BlockUnindentRecordsTheRemovedPrefixesAsOneItem)
{
    edit.SetTabWidth(4);
    SetState(edit, "<\tab\n      cd\n  \tef|>");
    edit.ProcessCommand(ecBlockUnindent, '\0');
    // The removed prefixes are kept as one column block, one row for each line: a tab, four
    // blanks, and two blanks with a tab. The end (6,3) is the selection's end before the change,
    // behind the five characters of the last line.
    EXPECT_EQ(UndoDump(edit.UndoList()), "Unindent (1,1)-(6,3) '\t\\n    \\n  \t' column");
}

// Backspace brackets its work with one counted pair, which hides the caret moves inside it.
TEST_F(EditRecords, BackspaceFiresTheTransientPaintHookOnceAroundItsWork)
{
    SetState(edit, "ab\n|cd");
    std::string fired;
    // Each call adds one mark, so a nested or repeated pair would show as extra brackets in the
    // string.
    edit.OnPaintTransient = [&](TObject*, ICanvas*, TTransientType type) {
        fired += type == TTransientType::ttBefore ? "<" : ">";
    };
    edit.ProcessCommand(ecDeleteLastChar, '\0');
    EXPECT_EQ(fired, "<>");
}

TEST_F(EditRecords, LineBreakMarksMoveWithTheirText)
{
    edit.Lines().SetText("a\nb\nc");
    edit.BookMarkOptions().SetEnableKeys(true);
    edit.SetBookmark(1, 1, 3);
    edit.SetCaretXY(TPoint{1, 2});
    edit.ProcessCommand(ecLineBreak, '\r');
    EXPECT_EQ(edit.Bookmark(1)->Line(), 4);
    edit.ProcessCommand(ecDeleteLine, '\0');
    EXPECT_EQ(edit.Bookmark(1)->Line(), 3);
}

}  // namespace
}  // namespace vor::testing
