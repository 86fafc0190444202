// The XML highlighter's state machine: the tokens of a line and the state it leaves.
#include <gtest/gtest.h>

#include "highlight/lang/xml.h"
#include "scan.h"

namespace vor {
namespace {

using enum TXmlRange;

// "kind|text" per token, kinds by number, so that empty tokens show.
std::string Tokens(std::string_view line, TXmlRange from = rngXmlText, TXmlRange* end = nullptr)
{
    TXMLHighlighter h;
    const auto scanned = testing::ScanLine(h, line, static_cast<std::int32_t>(from));
    std::string out;
    for (const auto& t : scanned.tokens)
        out += (out.empty() ? "" : " ") + std::to_string(t.kind) + "|" + t.text;
    if (end)
        *end = static_cast<TXmlRange>(scanned.endState);
    return out;
}

// Kinds: 0 apos value, 2 attribute, 3 CDATA, 4 comment, 5 element, 6 entity, 7 equal,
// 9 instruction, 10 quot value, 11 quot entity, 12 space, 13 symbol, 14 text, 17 ns attribute,
// 18 ns equal, 19 ns quot value, 21 DOCTYPE.
TEST(XmlHighlighter, TagsAttributesAndValues)
{
    TXmlRange end{};
    EXPECT_EQ(Tokens(R"(<root version="&test;">)", rngXmlText, &end),
              R"(13|< 5|root 12|  2|version 7|=" 10| 11|&test; 10| 13|" 13|>)");
    EXPECT_EQ(end, rngXmlText);
    EXPECT_EQ(Tokens(R"(<a xmlns:x="u">)"), R"(13|< 5|a 12|  17|xmlns:x 18|=" 19|u 13|" 13|>)");
    EXPECT_EQ(Tokens("<br/>"), "13|< 5|br 2| 13|/ 13|>");
    EXPECT_EQ(Tokens("<a b='c"), "13|< 5|a 12|  2|b 7|=' 0|c");
    EXPECT_EQ(Tokens("<a b='c", rngXmlText, &end), "13|< 5|a 12|  2|b 7|=' 0|c");
    EXPECT_EQ(end, rngXmlAposValue);
    EXPECT_EQ(Tokens("d' e>", rngXmlAposValue, &end), "0|d 13|' 12|  2|e 13|>");
    EXPECT_EQ(end, rngXmlText);
}

TEST(XmlHighlighter, SectionsOverLines)
{
    TXmlRange end{};
    EXPECT_EQ(Tokens("<!-- c -->"), "13|<!-- 4| c  13|-->");
    EXPECT_EQ(Tokens("<!-- open", rngXmlText, &end), "13|<!-- 4| open");
    EXPECT_EQ(end, rngXmlComment);
    EXPECT_EQ(Tokens("shut -->x", rngXmlComment, &end), "4|shut  13|--> 14|x");
    EXPECT_EQ(Tokens(R"(<?xml version="1.0"?>)"), R"(9|<? 9|xml version="1.0"?>)");
    EXPECT_EQ(Tokens("<![CDATA[ x ]]>"), "3|<![CDATA[ 3| x ]]>");
    EXPECT_EQ(Tokens("<!DOCTYPE root [", rngXmlText, &end), "21|<!DOCTYPE 21| root [");
    EXPECT_EQ(end, rngXmlDocTypeSubset);
    EXPECT_EQ(Tokens("]>", rngXmlDocTypeSubset, &end), "21|] 21|>");
    EXPECT_EQ(end, rngXmlAttribute);
}

TEST(XmlHighlighter, TextEntitiesAndWhiteSpace)
{
    EXPECT_EQ(Tokens("a &amp; b"), "14|a  6|&amp; 14| b");
    EXPECT_EQ(Tokens("&amp;"), "14| 6|&amp;");
    EXPECT_EQ(Tokens("<a\t  b>"), "13|< 5|a 12|\t   2|b 13|>");
    EXPECT_EQ(Tokens("<a  \tb>"), "13|< 5|a 12|   12|\t 2|b 13|>");
    EXPECT_EQ(Tokens("x  \ty"), "14|x   12|\t 14|y");
}

}  // namespace
}  // namespace vor
