#include "highlight/lang/m3.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using testing::CheckLines;
using testing::Describe;
using testing::LineCase;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Unknown characters are painted like identifiers, so the tests tell the kinds apart.
constexpr const char* kKindNames[] = {"Comment", "Identifier", "Keyword", "Null",   "Number",  "Pragma",
                                      "Reserved", "Space",     "String",  "Symbol", "Unknown", "SyntaxError"};

TEST(M3Highlighter, TokensOfOneLine)
{
    // In a based number the digits must be below the base, and the base can't exceed 16: "2_102"
    // fails on its last digit and "17_1" on its base. A malformed number becomes one SyntaxError
    // token. In "1..10" that token takes "1." and leaves a dot and a valid 10.
    const LineCase cases[] = {
        {"BEGIN begin TRUE Begin_2", "Keyword[BEGIN] Space[ ] Identifier[begin] Space[ ] Reserved[TRUE] Space[ ] "
                                     "Identifier[Begin_2]"},
        {"x := 1;", "Identifier[x] Space[ ] Symbol[:] Symbol[=] Space[ ] Number[1] Symbol[;]"},
        {"(. (x) <= <**>", "Symbol[(.] Space[ ] Symbol[(] Identifier[x] Symbol[)] Space[ ] Symbol[<] Symbol[=] Space[ ] "
                           "Pragma[<**>]"},
        {"16_FF 2_1010 8_777 16_ff 02_1",
         "Number[16_FF] Space[ ] Number[2_1010] Space[ ] Number[8_777] Space[ ] Number[16_ff] Space[ ] Number[02_1]"},
        {"2_102 16_ 16_FG 17_1", "SyntaxError[2_102] Space[ ] SyntaxError[16_] Space[ ] SyntaxError[16_FG] Space[ ] "
                                 "SyntaxError[17_1]"},
        {"0 007 1.5 1.5E10 2.0d-3 1x5 0.25",
         "Number[0] Space[ ] Number[007] Space[ ] Number[1.5] Space[ ] Number[1.5E10] Space[ ] Number[2.0d-3] Space[ ] "
         "Number[1x5] Space[ ] Number[0.25]"},
        {"1. 1E 0x1F 12abc 1.5e+", "SyntaxError[1.] Space[ ] SyntaxError[1E] Space[ ] SyntaxError[0x1F] Space[ ] "
                                   "SyntaxError[12abc] Space[ ] SyntaxError[1.5e+]"},
        {"1..10 0..9", "SyntaxError[1.] Symbol[.] Number[10] Space[ ] SyntaxError[0.] Symbol[.] Number[9]"},
        {"'a' '\\'' '''' 'b", "String['a'] Space[ ] String['\\''] Space[ ] String[''''] Space[ ] String['b]"},
        {R"("a\"b\\" x "open)", R"(String["a\"b\\"] Space[ ] Identifier[x] Space[ ] String["open])"},
        {"`~\x7F\xE9!", "Unknown[`] Unknown[~] Unknown[\x7F] Unknown[\xE9] Symbol[!]"},
    };
    TM3Highlighter h;
    CheckLines(h, cases, kKindNames);
}

// Comments and pragmas nest, each with its own brackets; beyond one level the range value carries
// the depth.
TEST(M3Highlighter, NestedCommentsAndPragmas)
{
    const LineCase cases[] = {
        {"(* a (* b *) c *) x", "Comment[(* a (* b *) c *)] Space[ ] Identifier[x]", 0, 0},
        {"(* outer (* inner *)", "Comment[(* outer (* inner *)]", 0, 1},
        {"still *) x", "Comment[still *)] Space[ ] Identifier[x]", 1, 0},
        {"(*", "Comment[(*]", 0, 1},
        {"(* (* (*", "Comment[(* (* (*]", 0, 2 * 65536 + 1},
        {"*) *) y", "Comment[*) *)] Space[ ] Identifier[y]", 65536 + 1, 0},
        {"*) y", "Comment[*) y]", 2 * 65536 + 1, 65536 + 1},
        {"", "", 65536 + 1, 65536 + 1},
        {"<* INLINE *> p", "Pragma[<* INLINE *>] Space[ ] Identifier[p]", 0, 0},
        {"(* <* *) z", "Comment[(* <* *)] Space[ ] Identifier[z]", 0, 0},
        {"<* (* *) <* *>", "Pragma[<* (* *) <* *>]", 0, 2},
        {"*> q", "Pragma[*>] Space[ ] Identifier[q]", 2, 0},
    };
    TM3Highlighter h;
    CheckLines(h, cases, kKindNames);
}

// A depth that would not fit the range value stops counting instead of turning into another state.
TEST(M3Highlighter, DeepNestingStopsCountingAtTheLimit)
{
    std::string openers;
    // 40000 openers go beyond the 32767 levels the range can hold, that is 0x7FFE further ones on
    // top of the first.
    for (int i = 0; i < 40000; ++i)
        openers += "(*";
    TM3Highlighter h;
    std::int32_t end = 0;
    Describe(h, openers, 0, &end);
    EXPECT_EQ(end, 0x7FFE * 65536 + 1);
    // Openers past the limit are not remembered, so a single closer already lowers the stored
    // depth.
    Describe(h, "*)", end, &end);
    EXPECT_EQ(end, 0x7FFD * 65536 + 1);
}

// The sv suffix keeps the characters after the NUL. In strings and comments the NUL is content;
// elsewhere it is a token that splits the identifier around it.
TEST(M3Highlighter, InnerNulIsOrdinary)
{
    TM3Highlighter h;
    EXPECT_EQ(Describe(h, "\"a\0b\" (* c\0d *)"sv, 0, nullptr, kKindNames), "String[\"a\0b\"] Space[ ] Comment[(* c\0d *)]"s);
    EXPECT_EQ(Describe(h, "a\0b"sv, 0, nullptr, kKindNames), "Identifier[a] Unknown[\0] Identifier[b]"s);
}

}  // namespace
}  // namespace vor
