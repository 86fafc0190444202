/*
 * Checks how Python lines are split into tokens and which range they leave for the next line.
 * Describe converts between TPythonRange and the integer state of the shared helper; the test for
 * an unknown state calls the helper directly with a raw number. Triple-quoted strings carry over
 * to the next line, in one range for each kind of quote, while one-line strings and comments end
 * with their line.
 */
#include "highlight/lang/python.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using enum TPythonRange;

// Positions stand for kind numbers, so this list and the highlighter's kinds have to keep the same
// order.
constexpr const char* kKindNames[] = {"Comment", "Identifier", "Keyword", "Null",   "Number",
                                      "Space",   "String",     "Symbol",  "Unknown"};

std::string Describe(TPythonHighlighter& h, std::string_view line, TPythonRange from, TPythonRange* to = nullptr)
{
    std::int32_t end = 0;
    std::string tokens = testing::DescribeKinds(h, kKindNames, line, static_cast<std::int32_t>(from), &end);
    if (to)
        *to = static_cast<TPythonRange>(end);
    return tokens;
}

// In """"x""" the first three quotes open the string, the fourth is text and the last three close
// it; six apostrophes open and close at once. A number stops before two dots, so 1..2 gives 1, ..
// and 2. $FF is one number, but 0x1F splits into 0 and x1F. A dot before a closing parenthesis
// joins it as one symbol, and the ! of != is Unknown.
TEST(PythonHighlighter, TokensOfOneLine)
{
    const struct {
        const char* line;
        const char* tokens;
    } cases[] = {
        // No escapes: a backslash does not keep a string open.
        {"'it\\'s'", "String['it\\'] Identifier[s] String[']"},
        {"\"\" '' \"a#b\"", "String[\"\"] Space[ ] String[''] Space[ ] String[\"a#b\"]"},
        {"'''a''' '''''' \"\"\"\"x\"\"\"", "String['''a'''] Space[ ] String[''''''] Space[ ] String[\"\"\"\"x\"\"\"]"},
        {"DEF f(x): # note 'x", "Keyword[DEF] Space[ ] Identifier[f] Symbol[(] Identifier[x] Symbol[)] Symbol[:] "
                                "Space[ ] Comment[# note 'x]"},
        {"define if_ If2 Import", "Identifier[define] Space[ ] Identifier[if_] Space[ ] Identifier[If2] Space[ ] "
                                  "Keyword[Import]"},
        {"a<>b<=c>=d!=e", "Identifier[a] Symbol[<>] Identifier[b] Symbol[<=] Identifier[c] Symbol[>=] Identifier[d] "
                          "Unknown[!] Symbol[=] Identifier[e]"},
        {"$FF 0x1F 1..2 1e-5 .5", "Number[$FF] Space[ ] Number[0] Identifier[x1F] Space[ ] Number[1] Symbol[..] "
                                  "Number[2] Space[ ] Number[1e] Symbol[-] Number[5] Space[ ] Symbol[.] Number[5]"},
        {"(.) ** ->", "Symbol[(] Symbol[.)] Space[ ] Symbol[*] Symbol[*] Space[ ] Symbol[-] Symbol[>]"},
        {"%?\\`|~\x7F\xE9", "Unknown[%] Unknown[?] Unknown[\\] Unknown[`] Unknown[|] Unknown[~] Unknown[\x7F] "
                            "Unknown[\xE9]"},
    };
    TPythonHighlighter h;
    for (const auto& c : cases) {
        TPythonRange end{};
        EXPECT_EQ(Describe(h, c.line, rngPythonNormal, &end), c.tokens) << c.line;
        EXPECT_EQ(end, rngPythonNormal) << c.line;
    }
}

// Closing takes three quotes of the opening kind in a row. Two apostrophes inside
// rngPythonTripleApos therefore stay text, and four in the normal range open a string whose first
// character is the fourth, so the range carries on. An empty line keeps the range.
TEST(PythonHighlighter, TripleQuotedStringsRunOverLines)
{
    const struct {
        TPythonRange from;
        const char* line;
        const char* tokens;
        TPythonRange to;
    } cases[] = {
        {rngPythonNormal, "s = '''abc", "Identifier[s] Space[ ] Symbol[=] Space[ ] String['''abc]", rngPythonTripleApos},
        {rngPythonTripleApos, "def'''x", "String[def'''] Identifier[x]", rngPythonNormal},
        {rngPythonNormal, "\"\"\"", "String[\"\"\"]", rngPythonTripleQuote},
        {rngPythonTripleQuote, "a \"\" b '''", "String[a \"\" b ''']", rngPythonTripleQuote},
        {rngPythonTripleQuote, "\"\"\"# c", "String[\"\"\"] Comment[# c]", rngPythonNormal},
        // The other kind of triple quote is text.
        {rngPythonTripleApos, "\"\"\"", "String[\"\"\"]", rngPythonTripleApos},
        {rngPythonTripleApos, "", "", rngPythonTripleApos},
        {rngPythonTripleApos, "''", "String['']", rngPythonTripleApos},
        {rngPythonNormal, "''''", "String['''']", rngPythonTripleApos},
        // A one-line string and a comment end with their line.
        {rngPythonNormal, "'abc", "String['abc]", rngPythonNormal},
    };
    TPythonHighlighter h;
    for (const auto& c : cases) {
        TPythonRange end{};
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
}

TEST(PythonHighlighter, AnUnknownStartStateScansAsNormalAndIsKept)
{
    TPythonHighlighter h;
    std::int32_t end = 0;
    // The lone apostrophe is a one-line string and sets no range, so the state stays 7 instead of
    // falling back to normal.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "x '", 7, &end), "Identifier[x] Space[ ] String[']");
    EXPECT_EQ(end, 7);
    h.ResetRangeState();
    // The reset value is 2, not 0: the start state of a first line has to be read from RangeState
    // after a reset.
    EXPECT_EQ(h.RangeState(), 2);
}

TEST(PythonHighlighter, NulInsideALineIsAnOrdinaryCharacter)
{
    using namespace std::string_literals;
    TPythonHighlighter h;
    TPythonRange end{};
    EXPECT_EQ(Describe(h, "a\0'b\0'\0"s, rngPythonNormal), "Identifier[a] Unknown[\0] String['b\0'] Unknown[\0]"s);
    EXPECT_EQ(Describe(h, "'''\0"s, rngPythonNormal, &end), "String['''\0]"s);
    EXPECT_EQ(end, rngPythonTripleApos);
    // A NUL before the closing quotes does not hide them: the string ends after the third
    // apostrophe and x is scanned as normal.
    EXPECT_EQ(Describe(h, "\0'''x"s, rngPythonTripleApos, &end), "String[\0'''] Identifier[x]"s);
    EXPECT_EQ(end, rngPythonNormal);
}

TEST(PythonHighlighter, Description)
{
    TPythonHighlighter h;
    EXPECT_EQ(h.LanguageName(), "Python");
    EXPECT_EQ(h.DefaultFilter(), "Python Files (*.py)|*.py");
    EXPECT_FALSE(h.IsFilterStored());
    EXPECT_EQ(h.AttributeCount(), 7);
    // These are the values of a newly made highlighter, so changing a default colour or style
    // fails here.
    EXPECT_EQ(h.CommentAttri()->Foreground(), clTeal);
    EXPECT_EQ(h.StringAttri()->Foreground(), clBlue);
    EXPECT_EQ(h.NumberAttri()->Foreground(), clBlue);
    EXPECT_TRUE(h.KeyAttri()->Style().Contains(TFontStyle::fsBold));
    // Identifiers and strings are not offered by role.
    EXPECT_EQ(h.DefaultAttribute(arComment), h.CommentAttri());
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), nullptr);
    EXPECT_EQ(h.DefaultAttribute(arKeyword), h.KeyAttri());
    EXPECT_EQ(h.DefaultAttribute(arString), nullptr);
    EXPECT_EQ(h.DefaultAttribute(arWhitespace), h.SpaceAttri());
    EXPECT_EQ(h.DefaultAttribute(arSymbol), h.SymbolAttri());
    EXPECT_TRUE(h.SampleSource().starts_with("#!"));
}

}  // namespace
}  // namespace vor
