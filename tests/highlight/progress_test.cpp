/*
 * Checks Progress lines against expected tokens and, for constructs that run on, against the exact
 * integer carried to the next line. The tables of LineCase go to CheckLines with one highlighter
 * per test; the depth and NUL tests call Describe or the range accessors directly. The carried
 * integer joins a state number with a nesting depth, and the tests spell it out, so a change to
 * that packing has to be made here too.
 */
#include "highlight/lang/progress.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using testing::CheckLines;
using testing::Describe;
using testing::LineCase;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Unknown characters are painted like symbols, so the tests tell the kinds apart.
constexpr const char* kKindNames[] = {"Comment",  "Event", "Identifier", "Include", "Keyword", "NonReserved", "Null",
                                      "Number",   "Preproc", "Space",    "Datatype", "String", "Symbol", "Unknown"};

// Comments and includes nest within a line: the first closer ends just the inner one, so {a.i {&x}
// b} is one include. The character after a brace decides its kind: {& starts Preproc, {m starts
// Include, and a brace before a space is Unknown. Hyphens belong to words, so no-undo is a keyword
// but no-undo- an identifier. A tilde does not keep a string open: "a~" ends at its second quote.
TEST(ProgressHighlighter, TokensOfOneLine)
{
    const LineCase cases[] = {
        {"DEFINE define Define", "Keyword[DEFINE] Space[ ] Keyword[define] Space[ ] Keyword[Define]"},
        {"no-undo my-var x Y", "Keyword[no-undo] Space[ ] Identifier[my-var] Space[ ] NonReserved[x] Space[ ] "
                               "NonReserved[Y]"},
        {"LEFT-MOUSE-CLICK widget-handle _actailog no-undo-", "Event[LEFT-MOUSE-CLICK] Space[ ] "
                                                              "Datatype[widget-handle] Space[ ] Keyword[_actailog] "
                                                              "Space[ ] Identifier[no-undo-]"},
        {"i = 1.5.", "Identifier[i] Space[ ] Symbol[=] Space[ ] Number[1] Symbol[.] Number[5] Symbol[.]"},
        {"\"a~\"b\" 'c' 'd", "String[\"a~\"] Identifier[b] String[\" 'c' 'd]"},
        {"'c\"' 'd", "String['c\"'] Space[ ] String['d]"},
        {"/* a /* b */ c */ q", "Comment[/* a /* b */ c */] Space[ ] Identifier[q]"},
        {"a / b", "Identifier[a] Space[ ] Symbol[/] Space[ ] Identifier[b]"},
        {"{myinc.i} {&FirstChar}", "Include[{myinc.i}] Space[ ] Preproc[{&FirstChar}]"},
        {"{ 1 }", "Unknown[{] Space[ ] Number[1] Space[ ] Unknown[}]"},
        {"{a.i {&x} b} q", "Include[{a.i {&x} b}] Space[ ] Identifier[q]"},
        {"&scoped-define X 1", "Preproc[&scoped-define X 1]"},
        {", ; ! # $ % ? \\ ` | ~ \xE9", "Unknown[,] Space[ ] Unknown[;] Space[ ] Unknown[!] Space[ ] Unknown[#] "
                                        "Space[ ] Unknown[$] Space[ ] Unknown[%] Space[ ] Unknown[?] Space[ ] "
                                        "Unknown[\\] Space[ ] Unknown[`] Space[ ] Unknown[|] Space[ ] Unknown[~] "
                                        "Space[ ] Unknown[\xE9]"},
        {"(a[1]:b@c^)+<>*-", "Symbol[(] Identifier[a] Symbol[[] Number[1] Symbol[]] Symbol[:] Identifier[b] "
                             "Symbol[@] Identifier[c] Symbol[^] Symbol[)] Symbol[+] Symbol[<] Symbol[>] Symbol[*] "
                             "Symbol[-]"},
    };
    TProgressHighlighter h;
    CheckLines(h, cases, kKindNames);
}

// The range value is the state plus, for the nesting constructs, their depth × 65536.
TEST(ProgressHighlighter, ConstructsOverLines)
{
    // In the numbers, state 1 is an include, 2 a preprocessor line continued by a final ~, 3 a {&
    // construct and 4 a comment. One open comment is 65536 + 4 = 65540, which is also what remains
    // when two closers meet depth 3. A comment value with depth 0 ends at the first closer. The
    // brace that closes a carried include is Unknown, while the one closing a carried {& stays in
    // the Preproc token.
    const LineCase cases[] = {
        {"/* a /* b */", "Comment[/* a /* b */]", 0, 65540},
        {"c */ d", "Comment[c */] Space[ ] Identifier[d]", 65540, 0},
        {"/* /* /*", "Comment[/* /* /*]", 0, 3 * 65536 + 4},
        {"", "", 3 * 65536 + 4, 3 * 65536 + 4},
        {"*/ */ e", "Comment[*/ */ e]", 3 * 65536 + 4, 65540},
        {"*/", "Comment[*/]", 4, 0},
        {"q {myinc.i", "Identifier[q] Space[ ] Include[{myinc.i]", 0, 65537},
        {"arg}", "Include[arg] Unknown[}]", 65537, 0},
        {"}", "Unknown[}]", 65537, 0},
        {"{a.i {b", "Include[{a.i {b]", 0, 2 * 65536 + 1},
        {"c} {d} e} f", "Include[c} {d} e] Unknown[}] Space[ ] Identifier[f]", 2 * 65536 + 1, 0},
        {"{&x {&y", "Preproc[{&x {&y]", 0, 2 * 65536 + 3},
        {"} z} w", "Preproc[} z}] Space[ ] Identifier[w]", 2 * 65536 + 3, 0},
        {"&scoped-define X 1 ~", "Preproc[&scoped-define X 1 ~]", 0, 2},
        {"  2 ~", "Preproc[  2 ~]", 2, 2},
        {"2", "Preproc[2]", 2, 0},
        {"", "", 2, 0},
        {"&global-define Y~", "Preproc[&global-define Y~]", 65536 + 2, 2},
    };
    TProgressHighlighter h;
    CheckLines(h, cases, kKindNames);
}

// Restoring a range restores the depth of its own construct only; a depth beyond the value's bits
// stops counting instead of spilling into the sign or another state.
TEST(ProgressHighlighter, DepthLimits)
{
    TProgressHighlighter h;
    h.SetRangeState(5 * 65536 + 4);
    EXPECT_EQ(h.RangeState(), 5 * 65536 + 4);
    // State 2 keeps no depth, so the 5 is dropped.
    h.SetRangeState(5 * 65536 + 2);
    EXPECT_EQ(h.RangeState(), 2);
    // The upper half, 0xFFFF, is cut to 0x7FFF, the largest depth that keeps the 32-bit value
    // positive.
    h.SetRangeState(static_cast<std::int32_t>(0xFFFF0004u));
    EXPECT_EQ(h.RangeState(), 0x7FFF * 65536 + 4);

    // With the loop this makes 40001 openers, more than the 32767 levels the value can hold. One
    // closer then gives 0x7FFE: the surplus openers are forgotten, not counted down first.
    std::string openers = "/*";
    for (int i = 0; i < 40000; ++i)
        openers += "/*";
    std::int32_t end = 0;
    Describe(h, openers, 0, &end);
    EXPECT_EQ(end, 0x7FFF * 65536 + 4);
    Describe(h, "*/", end, &end);
    EXPECT_EQ(end, 0x7FFE * 65536 + 4);
}

TEST(ProgressHighlighter, AnswersNoDefaultRolesAndTakesHyphensIntoWords)
{
    TProgressHighlighter h;
    // The roles are walked as plain integers, so whatever lies between the two names is covered as
    // well.
    for (int role = arComment; role <= arSymbol; ++role)
        EXPECT_EQ(h.DefaultAttribute(role), nullptr) << role;
    EXPECT_TRUE(h.IdentifierChars().test('-'));
}

TEST(ProgressHighlighter, InnerNulIsOrdinary)
{
    TProgressHighlighter h;
    EXPECT_EQ(Describe(h, "\"a\0b\" /* c\0d */ &x\0y"sv, 0, nullptr, kKindNames),
              "String[\"a\0b\"] Space[ ] Comment[/* c\0d */] Space[ ] Preproc[&x\0y]"s);
}

}  // namespace
}  // namespace vor
