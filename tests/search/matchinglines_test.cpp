#include "search/matchinglines.h"

#include <gtest/gtest.h>

#include <string>

namespace vor {
namespace {

// "line:column-length" of every matching line.
std::string Hits(const char* pattern, std::string_view text, bool literal = false)
{
    TVorRegexSearch regex;
    EXPECT_TRUE(regex.Compile(literal ? LiteralPattern(pattern) : pattern, true, false, TTextEncoding::Utf8));
    std::string out;
    const TVorRegexStatus status = ForEachMatchingLine(regex, text, [&](const TVorLineHit& hit) {
        out += (out.empty() ? "" : " ") + std::to_string(hit.Line) + ":" +
               std::to_string(hit.Match.Start - hit.LineStart + 1) + "-" +
               std::to_string(hit.Match.End - hit.Match.Start);
        EXPECT_LE(hit.LineEnd, text.size());
        EXPECT_NE(text.substr(hit.LineStart, hit.LineEnd - hit.LineStart).find('\n'), 0u);
        return true;
    });
    return status == TVorRegexStatus::rsTooComplex ? out + " too complex" : out;
}

TEST(MatchingLines, EachLineOnceWithItsFirstMatch)
{
    EXPECT_EQ(Hits("o", "foo\nbar\nboo"), "1:2-1 3:2-1");
    EXPECT_EQ(Hits("o", "foo\r\nbar\r\nboo\r\n"), "1:2-1 3:2-1");
    // Within a line only, as the editor matches: [^x]* does not run on into the next line.
    EXPECT_EQ(Hits("a[^x]*", "ab\ncd\nxa"), "1:1-2 3:2-1");
    EXPECT_EQ(Hits("b\\s+c", "ab \ncd\nb c"), "3:1-3");
    // A pattern naming the break is matched over it, from the line where it begins.
    EXPECT_EQ(Hits("b \\nc", "ab \ncd\nb c"), "1:2-4");
    // Empty matches: every line, but not a line after the final break.
    EXPECT_EQ(Hits("x*", "a\n\nb\n"), "1:1-0 2:1-0 3:1-0");
    EXPECT_EQ(Hits("^$", "a\n\nb"), "2:1-0");
    EXPECT_EQ(Hits("z", ""), "");
    // Text as typed.
    EXPECT_EQ(Hits("a.b(", "axb(\na.b(", true), "2:1-4");
    EXPECT_EQ(Hits("(x+x+)+y", std::string(40, 'x') + "zy"), " too complex");
}

}  // namespace
}  // namespace vor
