// The whole-text check against a reading character by character, and a text fed in pieces judged
// as the whole text is, wherever the pieces are cut.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vor::utf8 {
namespace {

// Valid when every character read one after the other is a valid sequence or ASCII.
bool ValidByCharacters(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const int length = SequenceLength(text, pos);
        if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80)
            return false;
        pos += static_cast<std::size_t>(length);
    }
    return true;
}

TEST(Utf8Valid, AgreesWithAReadingByCharactersOnRandomTexts)
{
    // Valid characters of each length and at the edges of the ranges, and the bytes that make
    // sequences wrong: trail bytes alone, overlong and surrogate leads, leads beyond U+10FFFF.
    const std::string pieces[] = {
        "a", " ", "\x7F", "\xC2\x80", "\xDF\xBF", "\xC3\xA9", "\xE0\xA0\x80", "\xE6\x97\xA5", "\xED\x9F\xBF",
        "\xEE\x80\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xF3\xBF\xBF\xBF",
        "\x80", "\xBF", "\xC0", "\xC1", "\xC2", "\xE0", "\xE0\x9F", "\xED", "\xED\xA0", "\xF0", "\xF0\x8F",
        "\xF4", "\xF4\x90", "\xF5", "\xFF",
    };
    std::mt19937 rng(17);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int round = 0; round < 20000; ++round) {
        // Mostly valid text with at most a few wrong pieces, at any place and of any length.
        std::string text(static_cast<std::size_t>(pick(0, 40)), 'x');
        const int count = pick(0, 30);
        for (int i = 0; i < count; ++i) {
            const int index = pick(0, 99) < 90 ? pick(0, 13) : pick(0, static_cast<int>(std::size(pieces)) - 1);
            text += pieces[index];
        }
        text += std::string(static_cast<std::size_t>(pick(0, 20)), 'y');
        ASSERT_EQ(IsValid(text), ValidByCharacters(text)) << ::testing::PrintToString(text);
    }
}

TEST(Utf8Stream, AgreesWithTheWholeTextForEveryCut)
{
    const std::string texts[] = {
        "",
        "plain ascii text",
        "\xEF\xBB\xBF" "marked",
        "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80!",
        "\xF4\x8F\xBF\xBF",
        "caf\xE9",
        "ab\xE6\x97",
        "ab\xC3",
        "\xC0\xAF",
        "\xE0\x80\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "a\x80" "b",
        "\xE6" "ab",
        "\xC3\xA9\xA9",
        "\xF0\x9F\x98",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const bool whole = IsValid(text);
        {
            TStreamValidator bytes;
            for (const char c : text)
                bytes.Feed(std::string_view(&c, 1));
            EXPECT_EQ(bytes.Valid(), whole) << "byte by byte";
        }
        for (std::size_t cut = 0; cut <= text.size(); ++cut)
            for (std::size_t second = cut; second <= text.size(); ++second) {
                TStreamValidator pieces;
                pieces.Feed(std::string_view(text).substr(0, cut));
                pieces.Feed(std::string_view(text).substr(cut, second - cut));
                pieces.Feed(std::string_view(text).substr(second));
                EXPECT_EQ(pieces.Valid(), whole) << "cut at " << cut << " and " << second;
            }
    }
}

}  // namespace
}  // namespace vor::utf8
