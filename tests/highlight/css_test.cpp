/*
 * Checks how the CSS highlighter cuts single lines into tokens and which comment state it carries
 * to the next line. A table row pairs a line with its expected tokens, written as
 * "Attribute[text]", and with the states before and after the scan. CheckLines runs the rows
 * through one highlighter and compares both results.
 */
#include "highlight/lang/css.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using testing::CheckLines;
using testing::LineCase;

// LineCase stores states as plain integers, so the enum values are cast once here. Rows that name
// no state start and end at 0.
constexpr auto kNormal = static_cast<std::int32_t>(TCssRange::rngCssNormal);
constexpr auto kComment = static_cast<std::int32_t>(TCssRange::rngCssComment);

TEST(CssHighlighter, Tokens)
{
    // An upper-case E is taken into the number while a lower-case e starts the unit: 12Em gives
    // 12E and m, but 1.5em gives 1.5 and em.
    const LineCase cases[] = {
        {"font-size FONT-SIZE Font-Size font-sizes",
         "Key[font-size] Space[ ] Key[FONT-SIZE] Space[ ] Key[Font-Size] Space[ ] Identifier[font-sizes]"},
        // Digits compare equal to one another.
        {"panose-1 panose-9 a-b", "Key[panose-1] Space[ ] Key[panose-9] Space[ ] Identifier[a-b]"},
        {"12pt 1.5em 2ex 12Em", "Number[12] Key[pt] Space[ ] Number[1.5] Key[em] Space[ ] Number[2] Key[ex] Space[ ] "
                                "Number[12E] Identifier[m]"},
        {"#FF0080 #GG $1a", "Number[#FF0080] Space[ ] Number[#] Identifier[GG] Space[ ] Number[$1a]"},
        {"a: -1px -.5em - x", "Identifier[a] Identifier[:] Space[ ] Number[-] Number[1] Key[px] Space[ ] Number[-.] "
                              "Number[5] Key[em] Space[ ] Symbol[-] Space[ ] Identifier[x]"},
        {"(-x)", "Symbol[(] Identifier[-] Identifier[x] Symbol[)]"},
        {"-moz", "Number[-] Identifier[moz]"},
        {"{12 }", "String[{12] Space[ ] String[}]"},
        {"\"Arial\";", "Identifier[\"] Identifier[Arial] Identifier[\"] Identifier[;]"},
        {"'a' 'b''c' '''d' 'e", "String['a'] Space[ ] String['b'] String['c'] Space[ ] String['''d'] Space[ ] String['e]"},
        {"1..2", "Number[1] Identifier[.] Identifier[.] Number[2]"},
        {"a/b", "Identifier[a] Symbol[/] Identifier[b]"},
    };
    TCssHighlighter h;
    CheckLines(h, cases);
}

TEST(CssHighlighter, BlockCommentOverLines)
{
    const LineCase cases[] = {
        {"a /* b", "Identifier[a] Space[ ] Comment[/* b]", kNormal, kComment},
        {"/*", "Comment[/*]", kNormal, kComment},
        {"", "", kComment, kComment},
        {"x */ y", "Comment[x */] Space[ ] Identifier[y]", kComment, kNormal},
        {"/*/ x", "Comment[/*/ x]", kNormal, kComment},
    };
    TCssHighlighter h;
    CheckLines(h, cases);
}

}  // namespace
}  // namespace vor
