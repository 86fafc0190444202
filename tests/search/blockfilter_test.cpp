/*
 * Checks that the block filter reports the first start where both end bytes fit, and refuses a
 * fold table that gives one of them too many forms.
 */
#include "search/blockfilter.h"

#include <gtest/gtest.h>

#include <string>

namespace vor {
namespace {

std::ptrdiff_t Candidate(const TVorBlockFilter& filter, const std::string& text)
{
    return filter.FirstCandidate(reinterpret_cast<const unsigned char*>(text.data()));
}

TEST(BlockFilter, FindsTheFirstStartWithBothEndBytes)
{
    TVorBlockFilter filter;
    ASSERT_TRUE(filter.Build(CaseFoldTable(false), 'a', 'c', 2));
    // Each text is 18 bytes: 16 starts plus the distance 2. A result of 16 means that none fits;
    // aXc counts because the middle byte isn't compared.
    struct Case {
        std::string text;
        std::ptrdiff_t expected;
    } cases[] = {
        {"abc...............", 0},
        {"a.c.........A.C...", 0},
        {"..........a.abc...", 12},
        {"a..c.........aXc..", 13},
        {"...............abc", 15},
        {"...............ab.", 16},
        {"..................", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Candidate(filter, c.text), c.expected) << c.text;
}

TEST(BlockFilter, RefusesBytesWithMoreThanTwoForms)
{
    TVorFoldTable fold = CaseFoldTable(true);
    EXPECT_TRUE(TVorBlockFilter().Build(fold, 'a', 'b', 1));
    fold['A'] = 'a';
    fold['@'] = 'a';
    // Now a, A and @ all fold to a, which is refused at either end.
    EXPECT_FALSE(TVorBlockFilter().Build(fold, 'a', 'b', 1));
    EXPECT_FALSE(TVorBlockFilter().Build(fold, 'b', 'a', 1));
}

}  // namespace
}  // namespace vor
