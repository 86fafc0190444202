/*
 * Checks the small helpers for clamping, ordering points and scanning a line. The scans take and
 * return one-based positions, with 0 for nothing found. They depend on the lead bytes installed
 * through codepage::SetLeadBytes: the single-byte test expects none, so the double-byte test
 * clears its set at the end.
 */
#include "text/miscprocs.h"

#include <gtest/gtest.h>

#include "base/codepage.h"

namespace vor {
namespace {

TVorCharSet SetOf(std::string_view chars)
{
    // Without the cast, a byte from 0x80 up could turn negative and then into a huge index.
    TVorCharSet set;
    for (char c : chars)
        set.set(static_cast<unsigned char>(c));
    return set;
}

TEST(MiscProcs, IntegersAndPositions)
{
    // When the limits are crossed, the lower one wins.
    EXPECT_EQ(ClampInt(5, 10, 1), 10);
    EXPECT_EQ(ClampInt(5, 1, 10), 5);
    EXPECT_EQ(ClampInt(11, 1, 10), 10);
    // The second coordinate decides first: {1, 4} is later than {3, 2}. The first one counts only
    // when the second is equal.
    EXPECT_EQ(LaterPoint(TPoint{3, 2}, TPoint{1, 4}), (TPoint{1, 4}));
    EXPECT_EQ(EarlierPoint(TPoint{3, 2}, TPoint{1, 4}), (TPoint{3, 2}));
    EXPECT_EQ(LaterPoint(TPoint{5, 1}, TPoint{2, 1}), (TPoint{5, 1}));
    std::int32_t a = 1, b = 2;
    SwapInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(MiscProcs, ScansWithASingleByteCodePage)
{
    const TVorCharSet space = SetOf(" ");
    // The start position itself is examined, so from 4 both directions answer 4. Starts outside
    // the line, 0 and 6 here, find nothing.
    struct Case {
        std::string_view line;
        std::int32_t start;
        std::int32_t forward;
        std::int32_t backward;
    } cases[] = {
        {"a b c", 4, 4, 4}, {"a b c", 3, 4, 2}, {"a b c", 0, 0, 0}, {"a b c", 6, 0, 0},
        {"abc", 1, 0, 0},   {std::string_view("a\0 b", 4), 1, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScanForCharInSet(c.line, c.start, space), c.forward) << c.line << " " << c.start;
        EXPECT_EQ(ReverseScanForCharInSet(c.line, c.start, space), c.backward) << c.line << " " << c.start;
    }
    EXPECT_EQ(NextLeadByte("abc", 1), 0);
    EXPECT_EQ(LastLeadByte("abc", 3), 0);
}

TEST(MiscProcs, ScansSkipDoubleByteCharacters)
{
    std::bitset<256> lead;
    lead.set(0x81);
    codepage::SetLeadBytes(lead);
    // "\x81 " is one character whose trail byte is a space; the real space is at 4.
    const std::string line = "a\x81 \x20z";
    const TVorCharSet space = SetOf(" ");
    EXPECT_EQ(ScanForCharInSet(line, 1, space), 4);
    EXPECT_EQ(ScanForCharInSet(line, 3, space), 4);  // starts on a trail byte
    EXPECT_EQ(ReverseScanForCharInSet(line, 5, space), 4);
    // The space at 3 is the trail byte of the character at 2, so it does not count as a space.
    EXPECT_EQ(ReverseScanForCharInSet(line, 3, space), 0);
    EXPECT_EQ(NextLeadByte(line, 1), 2);
    EXPECT_EQ(NextLeadByte(line, 3), 0);
    EXPECT_EQ(LastLeadByte(line, 5), 2);
    EXPECT_EQ(LastLeadByte(line, 1), 0);
    codepage::SetLeadBytes({});
}

TEST(MiscProcs, FindLineEnd)
{
    // Unlike the scans, this is a zero-based offset, and a line without a break gives its length.
    EXPECT_EQ(FindLineEnd("abc"), 3U);
    EXPECT_EQ(FindLineEnd("ab\r\nc"), 2U);
    EXPECT_EQ(FindLineEnd("\nx"), 0U);
    EXPECT_EQ(FindLineEnd(std::string_view("a\0b", 3)), 3U);
}

}  // namespace
}  // namespace vor
