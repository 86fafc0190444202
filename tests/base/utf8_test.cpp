/*
 * Checks the UTF-8 helpers against tables of byte strings and code points. The stepping functions
 * take a malformed byte as a character of length 1, so a scan can move on, while IsValid rejects
 * the whole text for one such byte. What cannot be decoded or encoded becomes the replacement
 * character.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vor::utf8 {
namespace {

TEST(Utf8, SequenceLengthAcceptsOnlyShortestValidForms)
{
    struct Case {
        const char* name;
        std::string text;
        int length;
    } cases[] = {
        {"ascii", "a", 1},
        {"two bytes", "\xC3\xA9", 2},
        {"three bytes", "\xE4\xB8\xAD", 3},
        {"four bytes", "\xF0\x9F\x98\x80", 4},
        {"lone trail byte", "\x80", 1},
        {"overlong two bytes", "\xC0\xAF", 1},
        {"overlong three bytes", "\xE0\x80\xAF", 1},
        {"overlong four bytes", "\xF0\x80\x80\xAF", 1},
        {"surrogate", "\xED\xA0\x80", 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"largest code point", "\xF4\x8F\xBF\xBF", 4},
        {"cut at the end", "\xE4\xB8", 1},
        {"ascii where a trail belongs", "\xE4" "a\xAD", 1},
        {"Latin-1 byte", "\xE9t\xE9", 1},
        {"no lead F5", "\xF5\x80\x80\x80", 1},
    };
    // Length 1 stands both for ASCII and for a byte that starts no valid sequence, so a caller
    // must look at the byte to tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(SequenceLength(c.text, 0), c.length) << c.name;
}

TEST(Utf8, CharacterStartStepsBackOnlyIntoValidSequences)
{
    // The literal is split before b because a hex escape takes in every hex digit that follows it.
    const std::string text = "a\xE4\xB8\xAD" "b\x80\xC3\xA9\xA9";
    // a | 中 (1..3) | b | stray 80 | é (6..7) | stray A9
    const std::size_t expected[] = {0, 1, 1, 1, 4, 5, 6, 6, 8, 9};
    // The end position counts too: the text has 9 bytes, and position 9 is its own start.
    for (std::size_t pos = 0; pos <= text.size(); ++pos)
        EXPECT_EQ(CharacterStart(text, pos), expected[pos]) << pos;
}

TEST(Utf8, IsValidOverWholeTexts)
{
    EXPECT_TRUE(IsValid(""));
    EXPECT_TRUE(IsValid("plain ascii text longer than eight bytes"));
    EXPECT_TRUE(IsValid("caf\xC3\xA9 and \xE4\xB8\xAD\xE6\x96\x87 after sixteen bytes \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValid("sixteen ascii bytes then caf\xE9"));
    EXPECT_FALSE(IsValid("cut \xE4\xB8"));
    EXPECT_FALSE(IsValid("\xED\xA0\x80"));
}

TEST(Utf8, DecodeAndEncodeRoundTrip)
{
    // The values sit on the length boundaries: U+07FF is the last two-byte character, U+0800 the
    // first of three bytes, U+10000 the first of four.
    for (char32_t c : {U'a', U'\u00E9', U'\u07FF', U'\u0800', U'\u4E2D', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        AppendEncoded(c, bytes);
        int length = 0;
        EXPECT_EQ(DecodeAt(bytes, 0, length), c);
        EXPECT_EQ(static_cast<std::size_t>(length), bytes.size());
    }
    int length = 0;
    EXPECT_EQ(DecodeAt("\xE9", 0, length), kReplacementCharacter);
    EXPECT_EQ(length, 1);
    std::string bytes;
    // A surrogate has no UTF-8 form, so the three bytes of U+FFFD are appended instead.
    AppendEncoded(0xD800, bytes);
    EXPECT_EQ(bytes, "\xEF\xBF\xBD");
}

TEST(Utf8, DisplayWidths)
{
    struct Case {
        char32_t c;
        int width;
    } cases[] = {
        {U'a', 1},        {U'\u00E9', 1},     {U'\u0301', 0},     {U'\u200B', 0},     {U'\u4E2D', 2},
        {U'\u3042', 2},   {U'\uAC00', 2},     {U'\uFF21', 2},     {U'\uFF61', 1},     {U'\U0001F600', 2},
        {U'\U00020000', 2}, {U'\u0416', 1},   {U'\uFE0F', 0},     {U'\uFFFD', 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayWidth(c.c), c.width) << std::hex << static_cast<unsigned>(c.c);
}

}  // namespace
}  // namespace vor::utf8
