// What the catalogue's members share: word classes hashed when compiled, the roles their attributes
// answer, and the packed range of the report language's nesting comments.
#include <gtest/gtest.h>

#include <string>

#include "highlight/lang/clipper.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/java.h"
#include "highlight/lang/sdd.h"
#include "highlight/wordclasses.h"
#include "scan.h"

namespace vor {
namespace {

enum class TDemoKind : std::uint8_t { first, second };

// With the letter values a=1 to z=26, "end" sums to 5+14+4 = 23, "begin" to 37 and "Shared" to 55.
// The letter values ignore case, so "Shared" here and "shared" in the second class collide on
// purpose.
constexpr std::string_view kFirstWords[] = {"end", "begin", "Shared"};
constexpr std::string_view kSecondWords[] = {"shared", "dne"};
constexpr TWordClass<TDemoKind> kDemoClasses[] = {{TDemoKind::first, kFirstWords}, {TDemoKind::second, kSecondWords}};
// The items come out ordered by hash, not as listed: "end" and "dne", both 23, lead although "dne"
// is the last word of the second class.
constexpr auto kDemoHashed = HashWords<WordCount(kDemoClasses)>(kDemoClasses);
// The table's size is one past the largest hash, here 55 + 1 = 56, so every word's hash is a valid
// index.
constexpr TWordTable<TDemoKind, HashLimit(kDemoClasses)> kDemoWords(kDemoHashed.items);

// "end" and "dne" share a hash and keep the order of their classes.
static_assert(kDemoHashed.items[0].word == "end" && kDemoHashed.items[1].word == "dne");
static_assert(HashLimit(kDemoClasses) == HashOf("Shared", kAnyCaseLetterValues) + 1);

TEST(WordClasses, TheFirstClassThatListsAWordDecidesAndLetterCaseFollowsTheRule)
{
    struct Case {
        const char* text;
        TLetterCase letterCase;
        const char* word;  // null: no word
        TDemoKind kind;
        // Length of the whole identifier run, which is reported even when no word matches:
        // "Begin;" gives 5 with a null word.
        std::int32_t length;
    };
    // "SHARED" fits both spellings and the first class wins; under Exact the search has to go past
    // "Shared" to reach the second class. In "end_" the underscore belongs to the run, so "end"
    // must not match as a prefix.
    const Case cases[] = {
        {"SHARED = 1", TLetterCase::Any, "Shared", TDemoKind::first, 6},
        {"shared = 1", TLetterCase::Exact, "shared", TDemoKind::second, 6},
        {"Begin;", TLetterCase::Exact, nullptr, {}, 5},
        {"Begin;", TLetterCase::Any, "begin", TDemoKind::first, 5},
        {"end_", TLetterCase::Any, nullptr, {}, 4},
        {"dne", TLetterCase::Any, "dne", TDemoKind::second, 3},
    };
    for (const Case& c : cases) {
        std::int32_t length = 0;
        const auto* word = kDemoWords.FindRun(c.text, kIdentChars, c.letterCase, length);
        EXPECT_EQ(length, c.length) << c.text;
        if (!c.word) {
            EXPECT_EQ(word, nullptr) << c.text;
            continue;
        }
        // An ASSERT rather than an EXPECT, because the next two lines dereference the pointer.
        ASSERT_NE(word, nullptr) << c.text;
        EXPECT_EQ(word->word, c.word) << c.text;
        EXPECT_EQ(word->kind, c.kind) << c.text;
    }
}

// The role is a plain int so that numbers without a named role can be asked too. A role without an
// attribute yields a null pointer, which AttributeNameOf turns into a text.
std::string RoleName(const TCustomHighlighter& h, int role)
{
    return std::string(AttributeNameOf(h.DefaultAttribute(role)));
}

TEST(CatalogueRoles, MembersAnswerTheRolesOfTheAttributesTheyHave)
{
    const TSDDHighlighter sdd;
    // Comparing with AttributeNameOf(nullptr) keeps the test independent of the wording used for a
    // missing attribute.
    EXPECT_EQ(RoleName(sdd, arString), AttributeNameOf(nullptr));
    EXPECT_EQ(RoleName(sdd, arKeyword), "Reserved word");
    const TCACHighlighter clipper;
    EXPECT_EQ(RoleName(clipper, arSymbol), AttributeNameOf(nullptr));
    EXPECT_EQ(RoleName(clipper, arWhitespace), "Space");
    const TDmlHighlighter gembase;
    EXPECT_EQ(RoleName(gembase, arKeyword), "Key");
    const TJavaHighlighter java;
    EXPECT_EQ(RoleName(java, arComment), "Comment");
    EXPECT_EQ(RoleName(java, 6), AttributeNameOf(nullptr));
}

TEST(ReportComments, DeepNestingNeverReachesTheHalfThatMarksTheOutside)
{
    TCPMHighlighter cpm;
    cpm.ResetRangeState();
    EXPECT_EQ(cpm.RangeState(), 1);
    // The depth sits in the upper 16 bits and stops at 65535, so the last 4465 of the 70000 braces
    // change nothing. The lower half stays 0, while the state outside a comment is 1.
    const auto opened = testing::ScanLine(cpm, std::string(70000, '{'), cpm.RangeState());
    EXPECT_EQ(opened.endState & 0xFFFF, 0);
    // The cast makes the shift unsigned; a signed shift would drag copies of the set top bit down
    // and the comparison with 0xFFFF would fail.
    EXPECT_EQ(static_cast<std::uint32_t>(opened.endState) >> 16, 0xFFFFu);
    // Each closing brace takes one level off; the last one leaves the comment.
    const auto closed = testing::ScanLine(cpm, std::string(0xFFFF, '}') + " x", opened.endState);
    EXPECT_EQ(closed.endState, 1);
    EXPECT_EQ(closed.tokens.back().attribute, "Identifier");
}

}  // namespace
}  // namespace vor
