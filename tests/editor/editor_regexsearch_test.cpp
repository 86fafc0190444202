/*
 * Runs regular-expression searches and replacements through the editor's SearchReplaceText and
 * checks the returned count, the text, the caret and selection, and the undo steps. SetState loads
 * a text whose markers place the caret (|) and the selection (< and >), and State gives the result
 * back in the same notation, so most expectations read as before and after pictures. A fixed table
 * covers single behaviours, while a seeded random run compares replace-all with a plain
 * left-to-right replacement. Options are small sets joined with +, and the ones that matter most
 * are direction, scope and replace-all.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "editor/editor_fixture.h"
#include "search/regexsearch.h"

namespace vor::testing {
namespace {

using O = TVorSearchReplaceOption;
using RA = TVorReplaceAction;

constexpr TVorSearchReplaceOptions kRe{O::sroRegularExpression};
constexpr TVorSearchReplaceOptions kBack{O::sroBackwards};
constexpr TVorSearchReplaceOptions kAll{O::sroReplaceAll};
constexpr TVorSearchReplaceOptions kWhole{O::sroEntireScope};
constexpr TVorSearchReplaceOptions kSel{O::sroSelectedOnly};

// UTF-8 is set for each test because the table has a case where one dot must match a two-byte
// character; in a single-byte encoding the dot would take half of it.
class EditorRegexSearch : public EditorTest {
protected:
    EditorRegexSearch() { edit.SetEncoding(TTextEncoding::Utf8); }
};

TEST_F(EditorRegexSearch, FindsAndReplacesMatchesOfAnyLength)
{
    // The count is what SearchReplaceText returns: 1 for a plain find that succeeds, the number of
    // replacements for replace-all, and 0 when nothing matches.
    struct Case {
        const char* name;
        const char* before;
        const char* pattern;
        const char* replace;
        TVorSearchReplaceOptions options;
        const char* after;
        std::int32_t count;
    };
    // Groups may be written \1 or $1: foo22 replaced by bar\1$1 gives bar2222. After a forward
    // find or replacement the caret stands behind the match, after a backward one in front of it,
    // which is why the expected marker changes sides between rows.
    const Case cases[] = {
        {"find from the caret", "foo1 |foo22 foo3", "foo\\d+", "", kRe, "foo1 <foo22|> foo3", 1},
        {"find backwards: the last match before the caret", "foo1 foo22 f|oo3", "foo\\d+", "", kRe + kBack,
         "foo1 <|foo22> foo3", 1},
        {"backwards over lines", "foo1 foo2\nbar\n|x", "foo\\d", "", kRe + kBack, "foo1 <|foo2>\nbar\nx", 1},
        {"a match ending behind the caret is not before it", "foo1 fo|o2", "foo\\d", "", kRe + kBack,
         "<|foo1> foo2", 1},
        {"nothing found", "|abc", "\\d", "", kRe, "|abc", 0},
        {"replace all with groups", "|foo1 foo22", "foo(\\d+)", "bar\\1$1", kRe + kAll, "bar11 bar2222|", 2},
        {"replace all backwards", "foo1 foo22|", "foo(\\d+)", "<${1}>", kRe + kAll + kBack, "<1>| <22>", 2},
        {"a pattern over a line break", "|ab\ncd ab\ncd", "b\\nc", "X", kRe + kAll, "aXd aX|d", 2},
        {"(?s) dot over lines", "|a1\n2b a3b", "(?s)a.+?b", "-", kRe + kAll, "- -|", 2},
        {"a replacement that adds line breaks", "|a,b,c", ",", "\\n", kRe + kAll, "a\nb\n|c", 2},
        {"breaks added, later lines still found", "|a,b\nc,d", ",", "\\n", kRe + kAll, "a\nb\nc\n|d", 2},
        {"lines joined, later matches still found", "|a\nb\nc\nd", "\\n", "+", kRe + kAll, "a+b+c+|d", 3},
        {"empty matches at each line start", "|ab\ncd", "^", "> ", kRe + kAll + kWhole, "> ab\n> |cd", 2},
        {"a find from the caret passes an empty match at it", "|ab\ncd", "^", "", kRe, "ab\n|cd", 1},
        {"whole words", "|foo1x foo2", "foo\\d", "", kRe + TVorSearchReplaceOptions{O::sroWholeWord},
         "foo1x <foo2|>", 1},
        {"case", "|FOO foo", "foo", "", kRe + TVorSearchReplaceOptions{O::sroMatchCase}, "FOO <foo|>", 1},
        {"selected only keeps inside the selection", "a1 <a2 a3|> a4", "a\\d", "b", kRe + kSel + kAll,
         "a1 b b| a4", 2},
        {"a character is one", "|\xC3\xA9t\xC3\xA9", "^.t", "x", kRe + kAll, "x|\xC3\xA9", 1},
    };
    for (const auto& c : cases) {
        SetState(edit, c.before);
        EXPECT_EQ(edit.SearchReplaceText(c.pattern, c.replace, c.options), c.count) << c.name;
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(EditorRegexSearch, MultiLineReplaceAllIsOneUndoStep)
{
    // The first pattern swaps "one" and "two" over their line break, giving "two one" on one line.
    // That leaves the caret behind the "e", so the second call needs the entire scope to match "e"
    // and its break.
    SetState(edit, "|one\ntwo\nthree two\nfour");
    ASSERT_EQ(edit.SearchReplaceText("(\\w+)\\n(two)", "$2 $1", kRe + kAll), 1);
    ASSERT_EQ(edit.SearchReplaceText("e\\n", "E;\\n\\n", kRe + kAll + kWhole), 1);
    EXPECT_EQ(edit.Lines().Text(), "two onE;\r\n\r\nthree two\r\nfour\r\n");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "two one\r\nthree two\r\nfour\r\n");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "one\r\ntwo\r\nthree two\r\nfour\r\n");
}

TEST_F(EditorRegexSearch, PromptsWithTheMatchAndItsReplacement)
{
    SetState(edit, "|foo1 foo2\nfoo3");
    std::vector<std::string> asked;
    // One answer per prompt, taken in the order asked, so the list must be as long as the number
    // of prompts the text produces.
    std::vector<RA> answers{RA::raSkip, RA::raReplace, RA::raReplaceAll};
    edit.OnReplaceText = [&](TObject*, const std::string& search, const std::string& replace, std::int32_t line,
                             std::int32_t column, RA& action) {
        asked.push_back(search + ">" + replace + "@" + std::to_string(line) + ":" + std::to_string(column));
        action = answers[asked.size() - 1];
    };
    EXPECT_EQ(edit.SearchReplaceText("foo(\\d)", "x\\1\\n", kRe + kAll + TVorSearchReplaceOptions{O::sroPrompt}), 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"foo1>x1\n@1:1", "foo2>x2\n@1:6", "foo3>x3\n@3:1"}));
    EXPECT_EQ(edit.Lines().Text(), "foo1 x2\r\n\r\nx3\r\n\r\n");
}

TEST_F(EditorRegexSearch, BadPatternsRaiseAndChangeNothing)
{
    SetState(edit, "|ab(c");
    // The unclosed group makes the pattern invalid, even though the text holds "b(" literally.
    EXPECT_THROW(edit.SearchReplaceText("b(", "x", kRe + kAll), EVorSearchError);
    // A runaway pattern on a later line stops the whole run before the first replacement.
    SetState(edit, "|xy\n" + std::string(40, 'x') + "zy");
    try {
        edit.SearchReplaceText("(x+x+)+y", "-", kRe + kAll);
        FAIL() << "no error";
    } catch (const EVorSearchError& e) {
        EXPECT_STREQ(e.what(), kRegexTooComplex);
    }
    EXPECT_EQ(edit.Lines().Get(0), "xy");
    EXPECT_EQ(edit.UndoList().ItemCount(), 0);
    // The exception must leave no undo item behind and no update lock held, or the editor would
    // stay frozen after a failed search.
    EXPECT_EQ(edit.UpdateLock(), 0);
}

// Replace-all of a pattern taken literally, over random texts and replacements with and without
// line breaks, forwards and backwards, one line at a time or over the breaks: the text becomes
// what replacing every occurrence from the left, without overlaps, gives. Trailing blanks are kept
// here, so that the text is the replacement's alone.
TEST_F(EditorRegexSearch, ReplaceAllAgreesWithAPlainReplacementOverRandomTexts)
{
    edit.SetOptions(edit.Options().Exclude(TVorEditorOption::eoTrimTrailingSpaces));
    std::mt19937 random(27);
    const auto pick = [&](const char* alphabet, int length) {
        std::string out;
        for (int i = 0; i < length; ++i)
            out += alphabet[random() % std::strlen(alphabet)];
        return out;
    };
    // Text() writes \r\n and ends with a break, so the lines are joined here with \n between them
    // to compare with the plain strings.
    const auto joined = [this] {
        std::string out;
        for (std::int32_t i = 0; i < edit.Lines().Count(); ++i)
            out += (i > 0 ? "\n" : "") + edit.Lines().Get(i);
        return out;
    };
    // A line break is the one character that needs escaping, as the alphabets used below hold no
    // regular-expression operators.
    const auto escaped = [](const std::string& s) {
        std::string out;
        for (const char c : s)
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        return out;
    };
    for (int round = 0; round < 400; ++round) {
        edit.Lines().SetText(pick("ab \n", 1 + static_cast<int>(random() % 30)));
        // The text as the buffer holds it: its lines with a break between each two.
        const std::string text = joined();
        const std::string pattern = pick(round % 3 == 0 ? "ab\n" : "ab ", 1 + static_cast<int>(random() % 3));
        const std::string replacement = pick("xy\n", static_cast<int>(random() % 4));
        std::string expected;
        // The reference result takes matches from the left and jumps past each one. The pattern
        // has at least one character, so the loop moves on in both branches.
        for (std::size_t at = 0; at < text.size();) {
            if (text.compare(at, pattern.size(), pattern) == 0) {
                expected += replacement;
                at += pattern.size();
            } else {
                expected += text[at++];
            }
        }
        // Going backwards must give the same text as going forwards: "aaa" with the pattern "aa"
        // becomes the replacement followed by "a" either way, not "a" followed by the replacement.
        const bool backwards = round % 2 == 1;
        edit.SetCaretXY(TPoint{1, 1});
        const TVorSearchReplaceOptions options = kRe + kAll + kWhole + TVorSearchReplaceOptions{O::sroMatchCase} +
                                                 (backwards ? kBack : TVorSearchReplaceOptions{});
        edit.SearchReplaceText(escaped(pattern), escaped(replacement), options);
        EXPECT_EQ(joined(), expected) << "text [" << text << "] pattern [" << pattern << "] by [" << replacement
                                      << "]" << (backwards ? " backwards" : "");
        edit.Undo();
        EXPECT_EQ(joined(), text) << "one undo step gives the text back";

    }
}

TEST_F(EditorRegexSearch, AColumnBlockLimitsMatchesToItsColumns)
{
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    // The block covers columns 4 and 5 of both lines. It holds a1 and a2, while a3 begins at
    // column 6 and must stay.
    SetState(edit, "ab <a1\nxxxa2|>a3");
    EXPECT_EQ(edit.SearchReplaceText("a\\d", "X", kRe + kSel + kAll), 2);
    EXPECT_EQ(edit.Lines().Text(), "ab X\r\nxxxXa3\r\n");
    // A match over the break is no match in a block.
    SetState(edit, "<a\nb|>");
    EXPECT_EQ(edit.SearchReplaceText("a\\nb", "X", kRe + kSel + kAll), 0);
    edit.SetSelectionMode(TVorSelectionMode::smNormal);
}

}  // namespace
}  // namespace vor::testing
