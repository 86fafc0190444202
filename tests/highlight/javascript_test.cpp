/*
 * Runs the JScript highlighter over tables of lines and compares tokens, and where comments are
 * involved also the range at the end of the line. The tables and the comparison come from the
 * shared CheckLines and LineCase helpers. Rows without range columns are about single lines; the
 * comment test fills them in to follow a block comment from line to line.
 */
#include "highlight/lang/javascript.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using testing::CheckLines;
using testing::LineCase;

// The range columns of a row are plain integers, so the enum values are converted once here.
constexpr auto kNormal = static_cast<std::int32_t>(TJScriptRange::rngJScriptNormal);
constexpr auto kComment = static_cast<std::int32_t>(TJScriptRange::rngJScriptComment);

// Case decides the class: "E" is a known word and "e" an identifier, and "All" and "all" are both
// listed while "ALL" is not. Folding case before the lookup would break these rows. A word must
// also match as a whole, hence "forx" and "for2".
TEST(JScriptHighlighter, WordsOfTheThreeClassesInExactCase)
{
    const LineCase cases[] = {
        {"E PI Math", "Non-reserved keyword[E] Space[ ] Non-reserved keyword[PI] Space[ ] Non-reserved keyword[Math]"},
        {"e math", "Identifier[e] Space[ ] Identifier[math]"},
        {"onLoad onload", "Event[onLoad] Space[ ] Identifier[onload]"},
        {"for For", "Reserved word[for] Space[ ] Identifier[For]"},
        {"All all ALL", "Non-reserved keyword[All] Space[ ] Non-reserved keyword[all] Space[ ] Identifier[ALL]"},
        {"getUTCMilliseconds POSITIVE_INFINITY forx _for for2",
         "Non-reserved keyword[getUTCMilliseconds] Space[ ] Non-reserved keyword[POSITIVE_INFINITY] Space[ ] "
         "Identifier[forx] Space[ ] Identifier[_for] Space[ ] Identifier[for2]"},
    };
    TJScriptHighlighter h;
    CheckLines(h, cases);
}

// A hex prefix counts only with a digit behind it: "0xZ" splits into Number[0] and Identifier[xZ].
// A number may hold several single dots but stops before two in a row, so "1..2" gives 1, two dot
// symbols and 2. Characters without a named kind are printed with a dash.
TEST(JScriptHighlighter, NumbersAndOperators)
{
    const LineCase cases[] = {
        {"0x1F 0xZ 0X1f", "Number[0x1F] Space[ ] Number[0] Identifier[xZ] Space[ ] Number[0X1f]"},
        {"1e5 3.14.15 1..2", "Number[1] Identifier[e5] Space[ ] Number[3.14.15] Space[ ] Number[1] Symbol[.] "
                             "Symbol[.] Number[2]"},
        {"12ab 0x", "Number[12] Identifier[ab] Space[ ] Number[0] Identifier[x]"},
        {"a+=1", "Identifier[a] Symbol[+=] Number[1]"},
        {"a->b a==b", "Identifier[a] Symbol[->] Identifier[b] Space[ ] Identifier[a] Symbol[=] Symbol[=] Identifier[b]"},
        {"++ -- && &= || |= %= *= /= -= ...", "Symbol[++] Space[ ] Symbol[--] Space[ ] Symbol[&&] Space[ ] Symbol[&=] "
                                              "Space[ ] Symbol[||] Space[ ] Symbol[|=] Space[ ] Symbol[%=] Space[ ] "
                                              "Symbol[*=] Space[ ] Symbol[/=] Space[ ] Symbol[-=] Space[ ] Symbol[...]"},
        {"..", "Symbol[.] Symbol[.]"},
        {"@#$\\^`", "-[@] -[#] -[$] -[\\] -[^] -[`]"},
    };
    TJScriptHighlighter h;
    CheckLines(h, cases);
}

// A backslash takes the next character with it, so 'a\\' closes at its last quote. An open string
// ends with the line.
TEST(JScriptHighlighter, Strings)
{
    const LineCase cases[] = {
        {R"("a\"b" x)", R"(String["a\"b"] Space[ ] Identifier[x])"},
        {R"('a\\' x)", R"(String['a\\'] Space[ ] Identifier[x])"},
        {R"("" '' "a""b")", R"(String[""] Space[ ] String[''] Space[ ] String["a"] String["b"])"},
        // Two more quotes after the opening one are part of the string.
        {R"("""a" b)", R"(String["""a"] Space[ ] Identifier[b])"},
        {R"('open "x)", R"(String['open "x])"},
    };
    TJScriptHighlighter h;
    CheckLines(h, cases);
}

TEST(JScriptHighlighter, CommentsAndTheirRange)
{
    const LineCase cases[] = {
        {"a // b /* c", "Identifier[a] Space[ ] Comment[// b /* c]", kNormal, kNormal},
        {"/*", "Comment[/*]", kNormal, kComment},
        {"/*/ x", "Comment[/*/ x]", kNormal, kComment},
        {"/**/x", "Comment[/**/] Identifier[x]", kNormal, kNormal},
        {"", "", kComment, kComment},
        {"  x", "Comment[  x]", kComment, kComment},
        {"a */ b", "Comment[a */] Space[ ] Identifier[b]", kComment, kNormal},
        {"a/b/=c", "Identifier[a] Symbol[/] Identifier[b] Symbol[/=] Identifier[c]", kNormal, kNormal},
    };
    TJScriptHighlighter h;
    CheckLines(h, cases);
}

}  // namespace
}  // namespace vor
