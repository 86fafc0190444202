// A text fed in pieces is judged as the whole text is, wherever the pieces are cut.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vor::utf8 {
namespace {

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
