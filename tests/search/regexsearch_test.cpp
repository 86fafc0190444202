/*
 * Exercises a regular expression search from compiling a pattern to expanding a replacement, over
 * UTF-8 and Windows-1252 text. One TVorRegexSearch carries the state between calls: Compile leaves
 * a usable pattern or an error, Find sets the match, and FindNext and Expand go on from it.
 * Positions are byte offsets from zero with an exclusive end.
 */
#include "search/regexsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vor {
namespace {

using E = TTextEncoding;

// Every match as "start-end" through FindNext, or "too complex".
std::string AllMatches(TVorRegexSearch& regex, std::string_view text)
{
    std::string out;
    TVorRegexStatus status = regex.Find(text, 0);
    // FindNext takes no position because it goes on from the match kept in regex. It has to get
    // past an empty match by itself, or this loop would never end.
    while (status == TVorRegexStatus::rsFound) {
        out += (out.empty() ? "" : " ") + std::to_string(regex.Match().Start) + "-" + std::to_string(regex.Match().End);
        status = regex.FindNext(text);
    }
    return status == TVorRegexStatus::rsTooComplex ? out + " too complex" : out;
}

TEST(RegexSearch, FindsEveryMatchWithItsOptions)
{
    struct Case {
        const char* pattern;
        bool caseSensitive;
        bool wholeWord;
        E encoding;
        const char* text;
        const char* expected;
    };
    // Ignoring case folds C3 89 to C3 A9 in UTF-8 but leaves the bytes C9 and E9 apart in
    // Windows-1252.
    const Case cases[] = {
        {"foo\\d+", true, false, E::Utf8, "foo1 foo22 foox", "0-4 5-10"},
        {"FOO", false, false, E::Utf8, "foo Foo", "0-3 4-7"},
        {"FOO", true, false, E::Utf8, "foo Foo", ""},
        // Empty matches: one at each place, none twice.
        {"x*", true, false, E::Utf8, "axx", "0-0 1-3 3-3"},
        {"^", true, false, E::Utf8, "a\nb", "0-0 2-2"},
        // Whole words as the plain search has them: '_' belongs to a word.
        {"foo\\d*", true, true, E::Utf8, "foo1_ foo2 (foo)", "6-10 12-15"},
        // A UTF-8 character is one character, a Windows-1252 byte is one.
        {"^.$", true, false, E::Utf8, "\xC3\xA9", "0-2"},
        {"^.$", true, false, E::Windows1252, "\xC3\xA9", ""},
        {"\xC9", false, false, E::Windows1252, "\xE9", ""},
        {"\xC3\x89", false, false, E::Utf8, "\xC3\xA9", "0-2"},
        // Look-behind sees the text before the start.
        {"(?<=a)b", true, false, E::Utf8, "ab b", "1-2"},
    };
    for (const Case& c : cases) {
        TVorRegexSearch regex;
        // Stops the test here, since a search without a compiled pattern reports rsNotFound and
        // the rows expecting no match would pass for the wrong reason.
        ASSERT_TRUE(regex.Compile(c.pattern, c.caseSensitive, c.wholeWord, c.encoding)) << c.pattern;
        EXPECT_EQ(AllMatches(regex, c.text), c.expected) << c.pattern << " in " << c.text;
    }
}

TEST(RegexSearch, InvalidPatternGivesMessageAndOffset)
{
    TVorRegexSearch regex;
    EXPECT_FALSE(regex.Compile("ab(c", true, false, E::Utf8));
    EXPECT_FALSE(regex.Compiled());
    EXPECT_NE(regex.Error().Message.find("missing closing parenthesis"), std::string::npos) << regex.Error().Message;
    // Offsets count from zero: the parenthesis is missed at the end of the four bytes, and in
    // a{2,1} below offset 5 is the closing brace.
    EXPECT_EQ(regex.Error().Offset, 4);
    EXPECT_FALSE(regex.Compile("a{2,1}", true, false, E::Utf8));
    EXPECT_EQ(regex.Error().Offset, 5);
    EXPECT_EQ(regex.Find("abc", 0), TVorRegexStatus::rsNotFound);
    EXPECT_TRUE(regex.Compile("a", true, false, E::Utf8));
    EXPECT_TRUE(regex.Error().Message.empty());
}

TEST(RegexSearch, RunawayPatternsStopAsTooComplex)
{
    // Backtracking without end is cut off by the step limit.
    for (const auto& [pattern, text] : std::vector<std::pair<const char*, std::string>>{
             {"(x+x+)+y", std::string(40, 'x') + "zy"},
             {"(a+)+b", std::string(5000, 'a') + "cb"},
             {"(\\w+\\s?)+$", std::string(3000, 'a') + "!"},
         }) {
        TVorRegexSearch regex;
        ASSERT_TRUE(regex.Compile(pattern, true, false, E::Utf8));
        // The y and b do occur in the first two texts, but not right after the repeated letters,
        // so a matcher cannot give up early for want of that character and has to try the many
        // ways of splitting the run.
        EXPECT_EQ(regex.Find(text, 0), TVorRegexStatus::rsTooComplex) << pattern;
    }
    // A group repeated 100 000 times needs deep stacks: it ends with an answer either way.
    std::string ab(100000, 'a');
    for (std::size_t i = 1; i < ab.size(); i += 2)
        ab[i] = 'b';
    for (const std::string& text : {ab, ab + "c"}) {
        TVorRegexSearch regex;
        ASSERT_TRUE(regex.Compile("(a|b)*c", true, false, E::Utf8));
        const TVorRegexStatus status = regex.Find(text, 0);
        // For the text ending in c a match has to reach the last byte, and rsNotFound is a wrong
        // answer where rsTooComplex is not.
        if (status == TVorRegexStatus::rsFound)
            EXPECT_EQ(regex.Match().End, text.size());
        else
            EXPECT_NE(status, text.back() == 'c' ? TVorRegexStatus::rsNotFound : TVorRegexStatus::rsFound);
    }
}

TEST(RegexSearch, ExpandsGroupsAndEscapes)
{
    struct Case {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* expected;
    };
    // $12 means group 12 if the pattern has that many groups, otherwise group 1 followed by a 2. A
    // group that took no part expands to nothing, while an unknown name, an unknown escape and a
    // lone $ stay as typed.
    const Case cases[] = {
        {"(foo)(\\d+)", "foo42", "\\2-\\1", "42-foo"},
        {"(foo)(\\d+)", "foo42", "$2$1 \\0", "42foo foo42"},
        {"(?<word>f\\w+)", "foo", "[${word}] ${1} ${nope}", "[foo] foo ${nope}"},
        {"(a)", "a", "$12 \\n\\t\\\\ \\q $", "a2 \n\t\\ \\q $"},
        {"(a)|(b)", "a", "<\\2>", "<>"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "abcdefghijkl", "$12$1", "la"},
    };
    for (const Case& c : cases) {
        TVorRegexSearch regex;
        ASSERT_TRUE(regex.Compile(c.pattern, true, false, E::Utf8));
        ASSERT_EQ(regex.Find(c.text, 0), TVorRegexStatus::rsFound) << c.pattern;
        EXPECT_EQ(regex.Expand(c.replacement, c.text), c.expected) << c.pattern << " / " << c.replacement;
    }
}

TEST(RegexSearch, KnowsWhichPatternsSpanLines)
{
    // \s can match a line feed but does not count as spanning lines by itself; a dot counts only
    // under the s flag. In "\\\\s" the pattern is an escaped backslash and a plain s.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"foo\\d+", false}, {"a\\nb", true}, {"(?s)a.b", true}, {"(?is:a.b)", true}, {"(?i)a.b", false},
        {"a\\Rb", true},    {"[\\n]", true}, {"\\s+$", false},  {"\\\\s", false},     {"\\x0a", true},
    };
    for (const auto& [pattern, spans] : cases) {
        TVorRegexSearch regex;
        ASSERT_TRUE(regex.Compile(pattern, true, false, E::Utf8)) << pattern;
        EXPECT_EQ(regex.SpansLines(), spans) << pattern;
    }
}

}  // namespace
}  // namespace vor
