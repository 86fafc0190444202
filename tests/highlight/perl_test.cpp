/*
 * Runs single lines of Perl through the highlighter and compares the tokens, printed as kind and
 * text, with a written-out expectation. Both tests go through Describe, which makes a new
 * highlighter, scans the line from state 0, joins the tokens and also expects the line to end in
 * state 0. So no row depends on an earlier one, and a construct that stayed open past its line
 * would fail even if its tokens were right.
 */
#include "highlight/lang/perl.h"

#include <gtest/gtest.h>

#include "scan.h"

namespace vor {
namespace {

using testing::ScanLine;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Indexed by the token's kind, so the names must stand in the order of the highlighter's kind
// numbers; a kind added in the middle shifts the names after it.
constexpr const char* kKindNames[] = {"Comment", "Identifier", "Keyword", "Null",    "Number",  "Operator",
                                      "Pragma",  "Space",      "String",  "Symbol",  "Unknown", "Variable"};

// "Kind[text] Kind[text] ..." for the line.
std::string Describe(std::string_view line)
{
    TPerlHighlighter h;
    const auto scanned = ScanLine(h, line, 0);
    std::string out;
    for (const auto& t : scanned.tokens)
        out.append(out.empty() ? "" : " ").append(kKindNames[t.kind]).append("[").append(t.text).append("]");
    // This holds for an unclosed string too: the row ending in "c) runs to the end of the line and
    // still leaves state 0.
    EXPECT_EQ(scanned.endState, 0) << line;
    return out;
}

// Several rows differ by one neighbouring character. The x is a symbol in $s x= 3 and when it ends
// the line, but an identifier in $s x 3. A minus stays inside the single number 1-e5, but splits
// 1e-5 into 1e, - and 5. A backslash keeps a double-quoted string open past the next quote, while
// 'a\'b' closes at the quote after the backslash.
TEST(PerlHighlighter, TokensOfOneLine)
{
    const struct {
        std::string_view line;
        const char* tokens;
    } cases[] = {
        {"$a = $ARGV[0];",
         "Identifier[$a] Space[ ] Symbol[=] Space[ ] Variable[$ARGV] Symbol[[] Number[0] Symbol[]] Symbol[;]"},
        {"$_ $0 $! $; $,",
         "Variable[$_] Space[ ] Variable[$0] Space[ ] Variable[$!] Space[ ] Variable[$;] Space[ ] Identifier[$] "
         "Symbol[,]"},
        {"$^W $^", "Variable[$^W] Space[ ] Variable[$^]"},
        {"$^Q", "Identifier[$] Symbol[^] Identifier[Q]"},
        {"%h = (); %INC", "Identifier[%h] Space[ ] Symbol[=] Space[ ] Symbol[(] Symbol[)] Symbol[;] Space[ ] Variable[%INC]"},
        {"$a %= 2 %", "Identifier[$a] Space[ ] Symbol[%=] Space[ ] Number[2] Space[ ] Symbol[%]"},
        {"$s x= 3", "Identifier[$s] Space[ ] Symbol[x=] Space[ ] Number[3]"},
        {"$s x 3", "Identifier[$s] Space[ ] Identifier[x] Space[ ] Number[3]"},
        {"$s x", "Identifier[$s] Space[ ] Symbol[x]"},
        {"if ($a eq $b)",
         "Keyword[if] Space[ ] Symbol[(] Identifier[$a] Space[ ] Operator[eq] Space[ ] Identifier[$b] Symbol[)]"},
        {"If EQ xor", "Identifier[If] Space[ ] Identifier[EQ] Space[ ] Operator[xor]"},
        {"use strict;", "Keyword[use] Space[ ] Pragma[strict] Symbol[;]"},
        {R"("a\"b" "c)", R"(String["a\"b"] Space[ ] String["c])"},
        {R"(""""x")", R"(String[""""] Identifier[x] String["])"},
        {R"('a\'b')", R"(String['a\'] Identifier[b] String['])"},
        {"1..10 $a[0...2]",
         "Number[1] Symbol[..] Number[10] Space[ ] Identifier[$a] Symbol[[] Number[0] Symbol[...] Number[2] Symbol[]]"},
        {"$x . $y $x.$y", "Identifier[$x] Space[ ] Number[.] Space[ ] Identifier[$y] Space[ ] Identifier[$x] Number[.] "
                          "Identifier[$y]"},
        {"$s .= $h.key .5", "Identifier[$s] Space[ ] Symbol[.=] Space[ ] Identifier[$h] Symbol[.] Identifier[key] Space[ ] "
                            "Number[.5]"},
        {"0x1F 1_000 3.14 1e-5",
         "Number[0x1F] Space[ ] Number[1_000] Space[ ] Number[3.14] Space[ ] Number[1e] Symbol[-] Number[5]"},
        {"1-e5", "Number[1-e5]"},
        {"$a <=> $b **= 2", "Identifier[$a] Space[ ] Symbol[<=>] Space[ ] Identifier[$b] Space[ ] Symbol[**=] Space[ ] "
                            "Number[2]"},
        {"$s =~ /x/", "Identifier[$s] Space[ ] Symbol[=~] Space[ ] Symbol[/] Identifier[x] Symbol[/]"},
        {"||= |= | -> ::", "Symbol[||=] Space[ ] Symbol[|=] Space[ ] Symbol[|] Space[ ] Symbol[->] Space[ ] Symbol[::]"},
        {"=pod", "Symbol[=] Identifier[pod]"},
        {"<<EOF", "Symbol[<<] Identifier[EOF]"},
        {"print # note \"x\"", "Keyword[print] Space[ ] Comment[# note \"x\"]"},
        {"@INC @ARGV @list", "Variable[@INC] Space[ ] Variable[@ARGV] Space[ ] Identifier[@list]"},
        {"`ls` \x7F\xE9", "Unknown[`] Identifier[ls] Unknown[`] Space[ ] Unknown[\x7F] Unknown[\xE9]"},
        {"getprotobynumber qw", "Keyword[getprotobynumber] Space[ ] Keyword[qw]"},
        {"$FORMAT_LINE_BREAK_CHARACTERS2", "Identifier[$FORMAT_LINE_BREAK_CHARACTERS2]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.line), c.tokens) << c.line;
}

// A NUL inside the line is an ordinary character: it ends no string or comment.
TEST(PerlHighlighter, InnerNulIsOrdinary)
{
    // The sv suffix takes the length from the literal; a plain const char* would end the line at
    // the first NUL. The expected text needs s for the same reason.
    EXPECT_EQ(Describe("\"a\0b\" # c\0d"sv), "String[\"a\0b\"] Space[ ] Comment[# c\0d]"s);
    EXPECT_EQ(Describe("a\0b"sv), "Identifier[a] Unknown[\0] Identifier[b]"s);
    EXPECT_EQ(Describe("'x\0"sv), "String['x\0]"s);
}

}  // namespace
}  // namespace vor
