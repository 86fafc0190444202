/*
 * Drives TVorEditSearch through its public calls: set the pattern and options, search a line, then
 * compare the hits with lists worked out by hand. Positions are one-based byte columns, and 0
 * stands for no match. The table test builds a new engine for each case through FindAll, while the
 * later tests keep one engine alive to see what passes from one call to the next: the match list,
 * the place a walk has reached and the effect of changed settings. Matches reads the stored list
 * without searching.
 */
#include "search/editsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exceptions.h"

namespace vor {
namespace {

// Reads only the list the engine already holds, so a test can also inspect what an earlier search
// left after a setting has changed.
std::vector<std::int32_t> Matches(const TVorEditSearch& engine)
{
    std::vector<std::int32_t> result;
    for (std::int32_t i = 0; i < engine.MatchCount(); ++i)
        result.push_back(engine.MatchAt(i));
    return result;
}

// A new engine for each call keeps one case's settings out of the next. The returned count is also
// checked against the stored list.
std::vector<std::int32_t> FindAll(std::string_view pattern, std::string_view text, bool caseSensitive,
                                  bool wholeWord)
{
    TVorEditSearch engine;
    engine.SetPattern(pattern);
    engine.SetCaseSensitive(caseSensitive);
    engine.SetWholeWordOnly(wholeWord);
    const std::int32_t count = engine.FindAllInLine(text);
    EXPECT_EQ(count, engine.MatchCount());
    return Matches(engine);
}

TEST(EditSearch, FindsEveryOccurrenceWithItsOptions)
{
    using V = std::vector<std::int32_t>;
    // The pattern is 300 bytes long, more than one byte can count. Behind 600 x's the y stands at
    // 601, so the hit starts at 601 - 299 = 302.
    const std::string longPattern = std::string(299, 'x') + "y";
    // After an accepted hit the search resumes behind it: "abcab" in "abcabcab abcab" gives 1 and
    // 10, and the occurrence at 4 is passed over because it shares bytes 4 and 5 with the first. A
    // hit refused by the whole-word test uses up nothing: in "aaa aa" those at 1 and 2 are refused
    // and 5 is still found. Strings with a NUL are built with their length, since a bare literal
    // would end at the NUL.
    struct Case {
        const char* name;
        std::string pattern;
        std::string text;
        bool caseSensitive;
        bool wholeWord;
        V expected;
    } cases[] = {
        {"occurrences never overlap", "aa", "aaaa", false, false, {1, 3}},
        {"case ignored", "ABC", "abc aBc ABC", false, false, {1, 5, 9}},
        {"case kept", "ABC", "abc aBc ABC", true, false, {9}},
        {"code-page letters fold", "\xC9t\xC9", "x\xE9T\xE9", false, false, {2}},
        {"sign without case partner", "\xD7", "\xF7\xD7", false, false, {2}},
        {"last byte recurs", "abcab", "abcabcab abcab", true, false, {1, 10}},
        {"no repeated byte", "xyz", "xyxyz xyz", true, false, {3, 7}},
        {"text shorter than pattern", "abc", "ab", false, false, {}},
        {"pattern is the text", "abc", "abc", false, false, {1}},
        {"NUL is an ordinary byte", std::string("a\0b", 3), std::string("xa\0ba\0b", 7), true, false, {2, 5}},
        {"long pattern among its own bytes", longPattern, std::string(600, 'x') + "y", true, false, {302}},
        {"long pattern among foreign bytes", longPattern, std::string(1000, '.') + longPattern, true, false, {1001}},
        {"word followed by space", "foo", "foo bar", false, true, {1}},
        {"word in parentheses", "foo", "(foo)", false, true, {2}},
        {"word at line end", "foo", "a foo", false, true, {3}},
        {"word prefix", "foo", "foobar", false, true, {}},
        {"underscore joins words", "foo", "foo_bar _foo", false, true, {}},
        {"digit joins words", "foo", "foo1 2foo", false, true, {}},
        {"accented letter joins words", "foo", "foo\xE9", false, true, {}},
        {"sign delimits words", "foo", "foo\xD7", false, true, {1}},
        {"NUL delimits words", "foo", std::string("foo\0foo", 7), false, true, {1, 5}},
        {"rejected hit overlaps a word", "aa", "aaa aa", false, true, {5}},
        {"pattern with delimiters", "a b", "a b a bc", false, true, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindAll(c.pattern, c.text, c.caseSensitive, c.wholeWord), c.expected) << c.name;
}

// An empty pattern is refused by both FindAllInLine and FirstMatch, whether it was never set or
// was set back to empty.
TEST(EditSearch, EmptyPatternRaises)
{
    TVorEditSearch engine;
    try {
        (void)engine.FindAllInLine("text");
        FAIL() << "no exception";
    } catch (const EVorSearchError& e) {
        EXPECT_STREQ(e.what(), "Pattern is empty");
    }
    engine.SetPattern("x");
    EXPECT_EQ(engine.FindAllInLine("axbx"), 2);
    engine.SetPattern("");
    EXPECT_THROW((void)engine.FirstMatch("x"), EVorSearchError);
    // These are still the hits at 2 and 4 in "axbx": neither emptying the pattern nor the refused
    // FirstMatch clears the list.
    EXPECT_EQ(engine.MatchCount(), 2);
}

TEST(EditSearch, FirstAndNextMatchWalkOneText)
{
    TVorEditSearch engine;
    engine.SetPattern("ab");
    // Without a text from FirstMatch there is nothing to walk, and the answer is 0 instead of an
    // exception.
    EXPECT_EQ(engine.NextMatch(), 0);
    // The named string lives through all the NextMatch calls on it, so the walk does not depend on
    // whether the engine keeps a copy.
    const std::string text = "ab ab";
    EXPECT_EQ(engine.FirstMatch(text), 1);
    EXPECT_EQ(engine.NextMatch(), 4);
    EXPECT_EQ(engine.NextMatch(), 0);
    // The end of a walk is stable: asking again does not start over at 1.
    EXPECT_EQ(engine.NextMatch(), 0);
    // A text too short to hold the pattern ends the walk: nothing of the previous text is left.
    EXPECT_EQ(engine.FirstMatch(text), 1);
    EXPECT_EQ(engine.FirstMatch("a"), 0);
    EXPECT_EQ(engine.NextMatch(), 0);
    // A pattern changed half-way is searched for with its own tables, behind the last occurrence.
    const std::string longer = "ab abc abc";
    EXPECT_EQ(engine.FirstMatch(longer), 1);
    engine.SetPattern("abc");
    EXPECT_EQ(engine.NextMatch(), 4);
    // The walk goes on behind bytes 4 to 6, where "abc" was found. The c at 6 belongs to that
    // occurrence, so the next one is at 10.
    engine.SetPattern("c");
    EXPECT_EQ(engine.NextMatch(), 10);
}

TEST(EditSearch, SettingsRebuildTheTablesWhenTheyChange)
{
    TVorEditSearch engine;
    engine.SetPattern("abc");
    EXPECT_EQ(engine.FindAllInLine("ABC abc"), 2);
    engine.SetCaseSensitive(true);
    EXPECT_EQ(engine.FindAllInLine("ABC abc"), 1);
    engine.SetPattern("ABC");
    // No search has run since the pattern changed, so the list still holds the hit of "abc" at 5.
    EXPECT_EQ(Matches(engine), std::vector<std::int32_t>{5});
    EXPECT_EQ(engine.FindAllInLine("ABC abc"), 1);
    EXPECT_EQ(engine.MatchAt(0), 1);
    engine.SetCaseSensitive(false);
    EXPECT_EQ(engine.FindAllInLine("ABC abc"), 2);
}

TEST(EditSearch, EnginesKeepTheirOwnCaseSetting)
{
    TVorEditSearch ignoring;
    TVorEditSearch exact;
    ignoring.SetPattern("abc");
    exact.SetPattern("abc");
    exact.SetCaseSensitive(true);
    EXPECT_EQ(ignoring.FindAllInLine("ABC"), 1);
    EXPECT_EQ(exact.FindAllInLine("ABC"), 0);
    // Searching again after the exact engine has run shows that its case setting did not reach
    // this one.
    EXPECT_EQ(ignoring.FindAllInLine("ABC"), 1);
}

TEST(EditSearch, MatchListAccessAndShift)
{
    TVorEditSearch engine;
    engine.SetPattern("ab");
    ASSERT_EQ(engine.FindAllInLine("..ab...ab...ab"), 3);
    // Indexes outside the list answer 0, which can't be mistaken for a hit because positions start
    // at 1.
    EXPECT_EQ(engine.MatchAt(-1), 0);
    EXPECT_EQ(engine.MatchAt(engine.MatchCount()), 0);

    using V = std::vector<std::int32_t>;
    // The list is 3, 8, 13 before each shift. Entries greater than the position have delta
    // subtracted: with {3, 2} the 3 stays, 8 becomes 6 and 13 becomes 11.
    struct Case {
        std::int32_t position;
        std::int32_t delta;
        V expected;
    } cases[] = {
        {3, 2, {3, 6, 11}},   // a replacement by a shorter text moves later entries left
        {3, -3, {3, 11, 16}}, // a longer one moves them right
        {8, 5, {3, 8, 8}},    // entries at or before the position stay
        {0, 1, {2, 7, 12}},
        {14, 4, {3, 8, 13}},
        {3, 0, {3, 8, 13}},
    };
    for (const auto& c : cases) {
        // ShiftMatches changes the list in place, so each case searches anew to start from 3, 8,
        // 13.
        engine.FindAllInLine("..ab...ab...ab");
        engine.ShiftMatches(c.position, c.delta);
        EXPECT_EQ(Matches(engine), c.expected) << c.position << " " << c.delta;
    }
    engine.SetPattern("zz");
    engine.FindAllInLine("ab");
    engine.ShiftMatches(0, 1);
    EXPECT_EQ(engine.MatchCount(), 0);
}

// The whole-word test is the engine's one virtual operation; this one accepts shouted words.
class ShoutSearch : public TVorEditSearch {
public:
    [[nodiscard]] bool IsWholeWordMatch() const noexcept override
    {
        // MatchOffset counts from zero: for the first "hey" it is 0, and 0 + 3 is the index of the
        // "!". The size check in the return comes first because a hit at the end of the text has
        // no byte behind it.
        const std::size_t behind = static_cast<std::size_t>(MatchOffset()) + Pattern().size();
        return behind < Text().size() && Text()[behind] == '!';
    }
};

TEST(EditSearch, WholeWordTestCanBeReplaced)
{
    ShoutSearch engine;
    engine.SetPattern("hey");
    engine.SetWholeWordOnly(true);
    EXPECT_EQ(engine.FindAllInLine("hey! hey hey!"), 2);
    EXPECT_EQ(Matches(engine), (std::vector<std::int32_t>{1, 10}));
    // With the option off the override has no say, and the "hey" at 6, refused before because a
    // space follows it, is counted too.
    engine.SetWholeWordOnly(false);
    EXPECT_EQ(engine.FindAllInLine("hey! hey hey!"), 3);
}

}  // namespace
}  // namespace vor
