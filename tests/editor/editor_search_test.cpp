/*
 * Drives SearchReplaceText over small texts and checks its count along with text, caret and
 * selection, then the prompts, undo steps, locks and search engine behind it. A search runs from
 * the caret, over the whole text or inside the selection, depending on the options. With prompting
 * on, OnReplaceText is asked about an occurrence and its answer decides whether to replace, skip,
 * replace the rest or stop. The fixture's Answer scripts those replies and records where the
 * questions were asked.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "search/editsearch.h"

namespace vor::testing {
namespace {

using O = TVorSearchReplaceOption;
using RA = TVorReplaceAction;
using SM = TVorSelectionMode;

// Building blocks that the cases add together, as in kSel + kAll.
constexpr TVorSearchReplaceOptions kBack{O::sroBackwards};
constexpr TVorSearchReplaceOptions kAll{O::sroReplaceAll};
constexpr TVorSearchReplaceOptions kWhole{O::sroEntireScope};
constexpr TVorSearchReplaceOptions kSel{O::sroSelectedOnly};

struct SearchCase {
    const char* name;
    std::string before;
    std::string search;
    std::string replace;
    TVorSearchReplaceOptions options;
    std::string after;
    // Occurrences met, not replacements made: a run in which three are skipped still gives 3.
    std::int32_t count;
    SM mode = SM::smNormal;
};

class EditorSearch : public EditorTest {
protected:
    // Answers the prompts in turn; raCancel once they run out.
    void Answer(std::vector<RA> answers)
    {
        answers_ = std::move(answers);
        edit.OnReplaceText = [this](TObject*, const std::string&, const std::string&, std::int32_t line,
                                    std::int32_t column, RA& action) {
            // The handler gets the line before the column, while a point takes the column first.
            // The entry is added before the answer is looked up, so the size is the number of the
            // current question and the answer sits one below it. The list grows over several runs
            // until a test clears it.
            asked.push_back(TPoint{column, line});
            if (asked.size() <= answers_.size())
                action = answers_[asked.size() - 1];
        };
    }
    std::vector<TPoint> asked;

private:
    std::vector<RA> answers_;
};

// An occurrence must lie wholly on the searched side of the caret: from "ab|cd abcd" the forward
// search takes the second "abcd" and the backward one finds nothing. Touching the caret is enough
// in either direction. A find selects the occurrence, with the caret at the end the search was
// heading for, while a failed search leaves caret and selection alone.
TEST_F(EditorSearch, FindsAndReplacesInTheRange)
{
    // Replaced text is not searched again, so "aXa" for "a" ends after the six original letters.
    // The end of a selection moves with the replacements: in "<a a|> a" it goes from column 4 to
    // 8, and the last "a" stays outside. Line mode widens the selection to whole lines. Column
    // mode narrows even a whole-text search to the block between the text's two ends, here columns
    // 1 and 2, so "foo" at column 4 is not found.
    const SearchCase cases[] = {
        {"forward from inside an occurrence skips it", "ab|cd abcd", "abcd", "", {}, "abcd <abcd|>", 1},
        {"forward accepts one starting at the caret", "x |abcd", "abcd", "", {}, "x <abcd|>", 1},
        {"backward rejects one ending behind the caret", "ab|cd abcd", "abcd", "", kBack, "ab|cd abcd", 0},
        {"backward accepts one ending at the caret", "x abcd| abcd", "abcd", "", kBack, "x <|abcd> abcd", 1},
        {"backward across lines", "foo 1\nbar\n|foo 2", "foo", "", kBack, "<|foo> 1\nbar\nfoo 2", 1},
        {"entire scope ignores the caret", "foo |foo", "foo", "", kWhole, "<foo|> foo", 1},
        {"nothing found leaves all as it was", "a<b|>c", "x", "", {}, "a<b|>c", 0},
        {"empty search text", "|abc", "", "x", kAll, "|abc", 0},
        {"empty buffer", "", "a", "", kWhole, "|", 0},
        {"case and whole word", "|Foo food foo", "foo", "", TVorSearchReplaceOptions{O::sroMatchCase, O::sroWholeWord},
         "Foo food <foo|>", 1},
        {"replace once leaves the caret behind it and nothing selected", "|a a", "a", "bb", {O::sroReplace},
         "bb| a", 1},
        {"replace all shifts the later matches", "|a a", "a", "bb", kAll, "bb bb|", 2},
        {"replace all ending inside the last line selects nothing", "|a b a c", "a", "x", kAll + kWhole,
         "x b x| c", 2},
        {"replacement holding the pattern", "|aa aa\naa", "a", "aXa", kAll, "aXaaXa aXaaXa\naXaaXa|", 6},
        {"shorter replacement", "|foo foo foo", "foo", "x", kAll, "x x x|", 3},
        {"longer replacement", "|foo foo foo", "foo", "longer", kAll, "longer longer longer|", 3},
        {"replace all backwards", "a a a|", "a", "bb", kBack + kAll, "bb| bb bb", 3},
        {"selected only: a stream", "a <a a a|> a", "a", "b", kSel + kAll, "a b b b| a", 3},
        {"selected only: the end follows a longer replacement", "<a a|> a", "a", "xyz", kSel + kAll,
         "xyz xyz| a", 2},
        {"selected only: whole lines", "a\nb<b a\nb|>b a\na", "a", "x", kSel + kAll, "a\nbb x\nbb x|\na", 2,
         SM::smLine},
        {"selected only: a column block", "ab <ab\nxxxab|>ab", "ab", "X", kSel + kAll, "ab X\nxxxX|ab", 2, SM::smColumn},
        {"column mode limits a whole-text search", "|xx foo\nab", "foo", "", kWhole, "|xx foo\nab", 0,
         SM::smColumn},
        {"selected only without a selection: from the caret", "a |a a", "a", "b", kSel + kAll, "a b b|", 2},
    };
    for (const auto& c : cases) {
        // Set for each row, as the line or column mode of an earlier row would otherwise remain.
        edit.SetSelectionMode(c.mode);
        SetState(edit, c.before);
        EXPECT_EQ(edit.SearchReplaceText(c.search, c.replace, c.options), c.count) << c.name;
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(EditorSearch, ReplaceAllWithoutPromptIsOneUndoStep)
{
    SetState(edit, "|foo x foo\nfoo");
    ASSERT_EQ(edit.SearchReplaceText("foo", "barbaz", kAll), 3);
    EXPECT_EQ(edit.Lines().Text(), "barbaz x barbaz\r\nbarbaz\r\n");
    // Entries sharing a change number are undone together, so a single number for all three
    // replacements means a single undo. Group breaks are separators and are left out of the count.
    std::set<std::uint32_t> numbers;
    for (std::int32_t i = 0; i < edit.UndoList().ItemCount(); ++i)
        if (edit.UndoList().Item(i).Kind != TChangeKind::ckGroupBreak)
            numbers.insert(edit.UndoList().Item(i).ChangeNumber);
    EXPECT_EQ(numbers.size(), 1U);
    // Both counters back at zero show that the run closed the undo block and the update lock it
    // opened.
    EXPECT_EQ(edit.UndoList().BlockCount(), 0);
    EXPECT_EQ(edit.UpdateLock(), 0);
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "foo x foo\r\nfoo\r\n");
}

// What each undo gives back is a text the user saw: typing before a replacing run and another run
// after it are steps of their own, with prompts or without.
TEST_F(EditorSearch, EachReplacingRunIsAnUndoStepOfItsOwn)
{
    for (const bool prompt : {false, true}) {
        SetState(edit, "procedure |Foo(const S: string);");
        // Answer replaces the replies but not the recorded questions; left uncleared, the count
        // would run past the new replies and cancel.
        asked.clear();
        Answer({RA::raReplace, RA::raReplace, RA::raReplace});
        const TVorSearchReplaceOptions options = kAll + kWhole + (prompt ? TVorSearchReplaceOptions{O::sroPrompt}
                                                                         : TVorSearchReplaceOptions{});
        edit.ProcessCommand(ecChar, 'X');
        edit.ProcessCommand(ecChar, 'Y');
        ASSERT_EQ(edit.SearchReplaceText("XYFoo", "Bar", options), 1);
        ASSERT_EQ(edit.SearchReplaceText("string", "AnsiString", options), 1);
        ASSERT_EQ(edit.Lines().Get(0), "procedure Bar(const S: AnsiString);");
        // The two typed letters come out in one undo, but neither run merges with them or with the
        // other run.
        const char* const steps[] = {"procedure Bar(const S: string);", "procedure XYFoo(const S: string);",
                                     "procedure Foo(const S: string);"};
        for (const char* expected : steps) {
            edit.Undo();
            EXPECT_EQ(edit.Lines().Get(0), expected) << (prompt ? "prompted" : "unprompted");
        }
        // From the starting text, the first redo brings back the typing and the second the first
        // replacing run.
        edit.Redo();
        edit.Redo();
        EXPECT_EQ(edit.Lines().Get(0), "procedure Bar(const S: string);") << (prompt ? "prompted" : "unprompted");
    }
}

TEST_F(EditorSearch, YesToAllAtTheSecondOfFiveReplacesTheRestWithoutAsking)
{
    // Without group undo, so that one undo is one change number.
    edit.SetOptions(Defaults().Exclude(TVorEditorOption::eoGroupUndo));
    SetState(edit, "|a a a\na a");
    // The first reply replaces one occurrence, the second replaces its own and the three after it.
    // Five are counted, but two questions are asked.
    Answer({RA::raReplace, RA::raReplaceAll});
    EXPECT_EQ(edit.SearchReplaceText("a", "b", kAll + TVorSearchReplaceOptions{O::sroPrompt}), 5);
    EXPECT_EQ(asked, (std::vector<TPoint>{{1, 1}, {3, 1}}));
    EXPECT_EQ(edit.Lines().Text(), "b b b\r\nb b\r\n");
    // The four replaced by the second reply come back together; the one confirmed alone needs an
    // undo of its own.
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "b a a\r\na a\r\n");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "a a a\r\na a\r\n");
}

TEST_F(EditorSearch, AnsweringNoToEveryQuestionChangesNothing)
{
    SetState(edit, "|a a\na");
    Answer({RA::raSkip, RA::raSkip, RA::raSkip});
    // Skipped occurrences count as well, and the last one asked about stays selected.
    EXPECT_EQ(edit.SearchReplaceText("a", "b", kAll + TVorSearchReplaceOptions{O::sroPrompt}), 3);
    EXPECT_EQ(State(edit), "a a\n<a|>");
    EXPECT_FALSE(edit.UndoList().CanUndo());
}

TEST_F(EditorSearch, AHandlerThatAnswersNothingCancels)
{
    SetState(edit, "|a a");
    // The action arrives as raCancel, so a handler that leaves it alone ends the run at the first
    // question, with that occurrence counted and selected.
    edit.OnReplaceText = [](TObject*, const std::string& search, const std::string& replace, std::int32_t line,
                            std::int32_t column, RA& action) {
        EXPECT_EQ(search, "a");
        EXPECT_EQ(replace, "b");
        EXPECT_EQ((TPoint{column, line}), (TPoint{1, 1}));
        EXPECT_EQ(action, RA::raCancel);
    };
    EXPECT_EQ(edit.SearchReplaceText("a", "b", kAll + TVorSearchReplaceOptions{O::sroPrompt}), 1);
    EXPECT_EQ(State(edit), "<a|> a");
}

TEST_F(EditorSearch, AnErrorFromTheHandlerPassesOnAfterTheLockIsReleased)
{
    SetState(edit, "|a a a");
    edit.OnReplaceText = [this](TObject*, const std::string&, const std::string&, std::int32_t, std::int32_t column,
                                RA& action) {
        // The first replacement is one longer than what it replaces, so the second question comes
        // at column 4.
        if (column > 1)
            throw std::runtime_error("dialog failed");
        action = RA::raReplace;
    };
    EXPECT_THROW(edit.SearchReplaceText("a", "bb", kAll + TVorSearchReplaceOptions{O::sroPrompt}), std::runtime_error);
    // What was replaced before the error stays replaced; the lock and the undo block are still
    // closed on the way out.
    EXPECT_EQ(edit.Lines().Get(0), "bb a a");
    EXPECT_EQ(edit.UpdateLock(), 0);
    EXPECT_EQ(edit.UndoList().BlockCount(), 0);
}

TEST_F(EditorSearch, ReadOnlyTextIsSearchedButNotReplaced)
{
    SetState(edit, "|a a");
    edit.SetReadOnly(true);
    // On read-only text, replace all becomes a plain find: it stops at the first of the two
    // occurrences and selects it.
    EXPECT_EQ(edit.SearchReplaceText("a", "b", kAll), 1);
    EXPECT_EQ(State(edit), "<a|> a");
    EXPECT_FALSE(edit.UndoList().CanUndo());
}

TEST_F(EditorSearch, AnOccurrenceIsBroughtIntoView)
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += i == 80 ? "ab needle\n" : "line\n";
    edit.Lines().SetText(text);
    // Scrolled right of the word, which takes columns 4 to 9, so the search has to scroll back as
    // well as down.
    edit.SetLeftChar(50);
    ASSERT_EQ(edit.SearchReplaceText("needle", "", kWhole), 1);
    EXPECT_EQ(edit.TopLine(), 80 - 25 + 1 + 25 / 2);
    EXPECT_EQ(edit.LeftChar(), 1);
    EXPECT_EQ(edit.CaretXY(), (TPoint{10, 80}));
}

TEST_F(EditorSearch, AnOverrideHandlerSuppliesTheEngine)
{
    TVorEditSearch own;
    int calls = 0;
    edit.OnSearchEngineOverride = [&](TVorEditSearch*& engine) {
        ++calls;
        engine = &own;
    };
    SetState(edit, "|x y");
    EXPECT_EQ(edit.SearchReplaceText("y", "", {}), 1);
    // The handler is asked again for a second search rather than once per editor, and the engine
    // keeps the last pattern even though it was not found.
    EXPECT_EQ(edit.SearchReplaceText("q", "", {}), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(edit.SearchEngine(), &own);
    EXPECT_EQ(own.Pattern(), "q");
}

TEST_F(EditorSearch, EachEditorKeepsItsOwnEngineBetweenSearches)
{
    TVorEdit other{metrics};
    SetState(edit, "|x");
    other.Lines().SetText("x");
    // The two searches differ in case sensitivity. With a shared engine, the second would have
    // switched the setting of the first.
    edit.SearchReplaceText("x", "", {O::sroMatchCase});
    other.SearchReplaceText("x", "", {});
    ASSERT_NE(edit.SearchEngine(), nullptr);
    EXPECT_NE(edit.SearchEngine(), other.SearchEngine());
    EXPECT_TRUE(edit.SearchEngine()->CaseSensitive());
    EXPECT_FALSE(other.SearchEngine()->CaseSensitive());
}

}  // namespace
}  // namespace vor::testing
