/*
 * Scans PHP lines from a chosen start range and checks both the tokens and the range the line ends
 * in. Describe turns the range into the integer state the shared helper works with and turns the
 * end state back. One table covers lines that begin and end in the normal range, the other strings
 * and comments that stay open or are continued. A test reuses one highlighter for its rows, so
 * each row passes its own start range instead of relying on what the previous row left behind.
 */
#include "highlight/lang/php.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using enum TPHPRange;

constexpr const char* kKindNames[] = {"Comment", "Identifier", "Invalid", "Keyword", "Null",    "Number",
                                      "Space",   "String",     "Symbol",  "Unknown", "Variable"};

// Pass null for to when the end range does not matter; the end state is then dropped.
std::string Describe(TPHPHighlighter& h, std::string_view line, TPHPRange from, TPHPRange* to = nullptr)
{
    std::int32_t end = 0;
    std::string tokens = testing::DescribeKinds(h, kKindNames, line, static_cast<std::int32_t>(from), &end);
    if (to)
        *to = static_cast<TPHPRange>(end);
    return tokens;
}

// Symbols are not joined by longest match throughout: <<= is one token, but >>= splits into >> and
// =, and === into == and =. A minus after a digit stays in the number, so 3-1 is one token, while
// 1..5 breaks at both dots. A slash right after a block comment's opener does not close the
// comment, although the star before it would seem to make a closer.
TEST(PHPHighlighter, TokensOfOneLine)
{
    const struct {
        const char* line;
        const char* tokens;
    } cases[] = {
        {"$a = 'it\\'s';", "Variable[$a] Space[ ] Symbol[=] Space[ ] String['it\\'s'] Symbol[;]"},
        {"\"a\\\\\" x", "String[\"a\\\\\"] Space[ ] Identifier[x]"},
        {"<?php echo $x; ?>", "Symbol[<] Symbol[?] Identifier[php] Space[ ] Keyword[echo] Space[ ] Variable[$x] "
                              "Symbol[;] Space[ ] Symbol[?] Symbol[>]"},
        {"/*/ x */ /**/y", "Comment[/*/ x */] Space[ ] Comment[/**/] Identifier[y]"},
        {"# a */ // b", "Comment[# a */ // b]"},
        {"a // b /* c", "Identifier[a] Space[ ] Comment[// b /* c]"},
        {"1..5 3-1 .5 0x1F 1e-5 10L", "Number[1] Symbol[.] Symbol[.] Number[5] Space[ ] Number[3-1] Space[ ] "
                                      "Symbol[.] Number[5] Space[ ] Number[0x1F] Space[ ] Number[1e-5] Space[ ] "
                                      "Number[10L]"},
        {"$ $1abc $_x", "Variable[$] Space[ ] Variable[$1abc] Space[ ] Variable[$_x]"},
        {"<<= <<< -> => === >>= <> .= ::", "Symbol[<<=] Space[ ] Symbol[<<] Symbol[<] Space[ ] Symbol[->] Space[ ] "
                                          "Symbol[=>] Space[ ] Symbol[==] Symbol[=] Space[ ] Symbol[>>] Symbol[=] "
                                          "Space[ ] Symbol[<] Symbol[>] Space[ ] Symbol[.] Symbol[=] Space[ ] "
                                          "Symbol[:] Symbol[:]"},
        {"!= %= *= ^= &= && += ++ |= || -- -= /= <=", "Symbol[!=] Space[ ] Symbol[%=] Space[ ] Symbol[*=] Space[ ] "
                                                      "Symbol[^=] Space[ ] Symbol[&=] Space[ ] Symbol[&&] Space[ ] "
                                                      "Symbol[+=] Space[ ] Symbol[++] Space[ ] Symbol[|=] Space[ ] "
                                                      "Symbol[||] Space[ ] Symbol[--] Space[ ] Symbol[-=] Space[ ] "
                                                      "Symbol[/=] Space[ ] Symbol[<=]"},
        {"Function ELSE __line__ functions my_if", "Keyword[Function] Space[ ] Keyword[ELSE] Space[ ] "
                                                   "Keyword[__line__] Space[ ] Identifier[functions] Space[ ] "
                                                   "Identifier[my_if]"},
        {"@f \\N `x` caf\xE9\xE9", "Invalid[@] Identifier[f] Space[ ] Unknown[\\] Identifier[N] Space[ ] Unknown[`] "
                                   "Identifier[x] Unknown[`] Space[ ] Identifier[caf] Unknown[\xE9] Unknown[\xE9]"},
        {"\t\x01\x7F", "Space[\t\x01] Unknown[\x7F]"},
    };
    TPHPHighlighter h;
    for (const auto& c : cases) {
        TPHPRange end{};
        EXPECT_EQ(Describe(h, c.line, rngPhpNormal, &end), c.tokens) << c.line;
        EXPECT_EQ(end, rngPhpNormal) << c.line;
    }
}

// The first line of a string and its continuation treat backslashes differently. From normal,
// 'abc\' stays open because the quote is escaped; in rngPhpSingleString the quote in x\' closes
// the string. In a continued double-quoted string a quote after two backslashes still counts as
// escaped, so that row closes at the quote after c, whereas a string begun on the same line closes
// after two backslashes.
TEST(PHPHighlighter, StringsAndCommentsRunOverLines)
{
    const struct {
        TPHPRange from;
        const char* line;
        const char* tokens;
        TPHPRange to;
    } cases[] = {
        {rngPhpNormal, "'abc\\'", "String['abc\\']", rngPhpSingleString},
        // Continuation lines know no escape but a backslash before a double quote.
        {rngPhpSingleString, "x\\' . y", "String[x\\'] Space[ ] Symbol[.] Space[ ] Identifier[y]", rngPhpNormal},
        {rngPhpNormal, "\"one", "String[\"one]", rngPhpDoubleString},
        {rngPhpDoubleString, "a \\\" b \\\\\" c\" d", "String[a \\\" b \\\\\" c\"] Space[ ] Identifier[d]", rngPhpNormal},
        {rngPhpDoubleString, "'", "String[']", rngPhpDoubleString},
        {rngPhpDoubleString, "", "", rngPhpDoubleString},
        {rngPhpNormal, "x /* a", "Identifier[x] Space[ ] Comment[/* a]", rngPhpComment},
        {rngPhpComment, "b */ c", "Comment[b */] Space[ ] Identifier[c]", rngPhpNormal},
        {rngPhpComment, "", "", rngPhpComment},
        {rngPhpComment, "/*/", "Comment[/*/]", rngPhpNormal},
        {rngPhpNormal, "/*", "Comment[/*]", rngPhpComment},
        // Line comments never carry over; a state the highlighter does not know is the normal one.
        {rngPhpNormal, "# 'x", "Comment[# 'x]", rngPhpNormal},
        {static_cast<TPHPRange>(9), "x", "Identifier[x]", rngPhpNormal},
        {static_cast<TPHPRange>(9), "", "", rngPhpNormal},
    };
    TPHPHighlighter h;
    for (const auto& c : cases) {
        TPHPRange end{};
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        // Empty lines are checked too: a known range passes through unchanged, while 9 comes out
        // as normal.
        EXPECT_EQ(end, c.to) << c.line;
    }
}

TEST(PHPHighlighter, NulInsideALineIsAnOrdinaryCharacter)
{
    using namespace std::string_literals;
    TPHPHighlighter h;
    // Outside strings and comments a NUL is an Unknown token of its own; inside them it is part of
    // the text.
    EXPECT_EQ(Describe(h, "a\0'\0'/*\0*/\0"s, rngPhpNormal),
              "Identifier[a] Unknown[\0] String['\0'] Comment[/*\0*/] Unknown[\0]"s);
    TPHPRange end{};
    EXPECT_EQ(Describe(h, "\0\""s, rngPhpDoubleString, &end), "String[\0\"]"s);
    EXPECT_EQ(end, rngPhpNormal);
}

TEST(PHPHighlighter, Description)
{
    TPHPHighlighter h;
    EXPECT_EQ(h.LanguageName(), "PHP");
    EXPECT_EQ(h.DefaultFilter(), "PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc");
    EXPECT_FALSE(h.IsFilterStored());
    EXPECT_EQ(h.AttributeCount(), 9);
    // Count and position are both fixed here, so adding or moving an attribute has to be reflected
    // in these checks.
    EXPECT_EQ(h.AttributeAt(2), h.InvalidSymbolAttri());
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), h.IdentifierAttri());
    EXPECT_EQ(h.DefaultAttribute(arString), h.StringAttri());
    EXPECT_EQ(h.DefaultAttribute(6), nullptr);
    // The word set is wider than what the scanner joins: 0xE9 counts as a word character here,
    // though the token table paints it as Unknown. The dollar sign is left out even though $x is
    // scanned as one Variable token.
    const TVorCharSet words = h.IdentifierChars();
    EXPECT_TRUE(words['_'] && words['z'] && words[0xE9]);
    EXPECT_FALSE(words['$'] || words[0xD7]);
}

}  // namespace
}  // namespace vor
