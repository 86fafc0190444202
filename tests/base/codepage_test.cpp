/*
 * Checks case mapping, letter classes, comparison and Unicode conversion for a Windows code page
 * in which 0x80 is the euro sign. The case and conversion tests run through all 256 byte values
 * and then pin single characters. The set of lead bytes is shared state, so the test that changes
 * it also clears it.
 */
#include "base/codepage.h"

#include <gtest/gtest.h>

namespace vor::codepage {
namespace {

TEST(CodePage, CaseMappingRoundTripsAcrossTheWholeRange)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c) {
        const auto ch = static_cast<unsigned char>(c);
        EXPECT_EQ(CharLower(CharUpper(CharLower(ch))), CharLower(ch)) << c;
        if (CharUpper(ch) != ch) {
            EXPECT_EQ(CharLower(CharUpper(ch)), ch) << c;
        }
    }
    EXPECT_EQ(CharUpper('a'), 'A');
    EXPECT_EQ(CharUpper(0xE9), 0xC9);  // e acute
    EXPECT_EQ(CharUpper(0xFF), 0x9F);  // y diaeresis
    EXPECT_EQ(CharUpper(0xDF), 0xDF);  // sharp s has no single upper-case letter
    EXPECT_EQ(CharUpper(0xF7), 0xF7);  // division sign is no letter
    EXPECT_EQ(AnsiUpperCase("straße"), "STRAßE");
}

TEST(CodePage, LettersAndDigits)
{
    struct Case {
        unsigned char c;
        bool alnum;
    } cases[] = {{'a', true}, {'Z', true}, {'5', true}, {'_', false}, {' ', false}, {0xC0, true},
                 {0xD7, false}, {0x8A, true}, {0x80, false}, {0xB5, true}, {0x00, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsCharAlphaNumeric(c.c), c.alnum) << int(c.c);
}

TEST(CodePage, CompareTextIgnoresCase)
{
    EXPECT_EQ(AnsiCompareText("Begin", "BEGIN"), 0);
    EXPECT_LT(AnsiCompareText("abc", "abd"), 0);
    EXPECT_GT(AnsiCompareText("abcd", "ABC"), 0);
    EXPECT_TRUE(AnsiSameText("\xC9t\xE9", "\xE9T\xC9"));
}

TEST(CodePage, UnicodeRoundTripOfEveryByte)
{
    for (int c = 0; c < 256; ++c) {
        unsigned char back = 0;
        ASSERT_TRUE(FromUnicode(ToUnicode(static_cast<unsigned char>(c)), back)) << c;
        EXPECT_EQ(back, c);
    }
    EXPECT_EQ(ToUnicode(0x80), U'\u20AC');
    unsigned char out = 0;
    EXPECT_FALSE(FromUnicode(U'\u4E2D', out));
    // The literal is split because "\x80b" would be read as one longer hex number. The Chinese
    // character has no byte here and becomes '?'.
    EXPECT_EQ(FromUnicode(U"a\u20ACb\u4E2D"), "a\x80" "b?");
}

TEST(CodePage, LeadBytesCanBeSwitchedOnForTests)
{
    EXPECT_FALSE(IsDoubleByte());
    std::bitset<256> set;
    set.set(0x81);
    SetLeadBytes(set);
    EXPECT_TRUE(IsDoubleByte());
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_FALSE(IsLeadByte('a'));
    // Without this, later tests in the same process would see double-byte text.
    SetLeadBytes({});
    EXPECT_FALSE(IsDoubleByte());
}

}  // namespace
}  // namespace vor::codepage
