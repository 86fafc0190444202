/*
 * Checks the HTML highlighter line by line through tables of start range, line, expected tokens
 * and end range. The range is all that a row hands the scanner about earlier lines, so a construct
 * spanning lines is tested as separate rows, each starting in the range an earlier line would
 * leave. Later tests cover NUL characters, empty lines, the attributes and the sample source.
 */
#include "highlight/lang/html.h"

#include <gtest/gtest.h>

#include <set>

#include "scan.h"

namespace vor {
namespace {

using enum THTMLRange;

// The place in this array is the numeric token kind, so the order must follow THTMLTokenKind.
// Kinds are shown instead of attributes because there are twelve kinds but only ten attributes,
// and a mix-up of kinds sharing one would go unseen.
constexpr const char* kKindNames[] = {"Entity", "Asp",    "Comment", "Identifier", "Keyword", "Null",
                                      "Space",  "String", "Symbol",  "Text",       "Undefined", "Value"};

std::string Describe(THTMLHighlighter& h, std::string_view line, THTMLRange range, THTMLRange* end = nullptr)
{
    return testing::Describe(h, kKindNames, line, range, end);
}

// line and tokens are std::string rather than const char* so that a row can hold a NUL; a C string
// would end there.
struct LineCase {
    THTMLRange from;
    std::string line;
    std::string tokens;
    THTMLRange to;
};

void CheckLines(std::initializer_list<LineCase> cases)
{
    // One highlighter serves all rows of a table, so a row must depend on its own start range and
    // on nothing the row before left behind.
    THTMLHighlighter h;
    for (const LineCase& c : cases) {
        THTMLRange end{};
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
}

TEST(HTMLHighlighter, TagsAttributesAndValues)
{
    // In the pic.png row the unquoted value ends at the blank, and alt= takes "a " up to the next
    // quote. The b that follows is therefore an identifier. The last quote has no equals sign
    // before it, so it opens a String, not a Value; nothing closes it, and it swallows " >x" and
    // leaves rngHtmlQuotedString for the next line.
    CheckLines({
        {rngHtmlText, "<body bgcolor=\"#FFFFFF\">",
         "Symbol[<] Keyword[body] Space[ ] Identifier[bgcolor] Symbol[=] Value[\"#FFFFFF\"] Symbol[>]", rngHtmlText},
        {rngHtmlText, "<BODY><Body></body>", "Symbol[<] Keyword[BODY] Symbol[>] Symbol[<] Keyword[Body] Symbol[>] "
                                             "Symbol[<] Keyword[/body] Symbol[>]",
         rngHtmlText},
        {rngHtmlText, "<invalid></invalid>", "Symbol[<] Undefined[invalid] Symbol[>] Symbol[<] Undefined[/invalid] "
                                             "Symbol[>]",
         rngHtmlText},
        // Digits take part in the name; closing forms exist only for some tags.
        {rngHtmlText, "<h1><h7></h6></br><!DOCTYPE html>",
         "Symbol[<] Keyword[h1] Symbol[>] Symbol[<] Undefined[h7] Symbol[>] Symbol[<] Keyword[/h6] Symbol[>] "
         "Symbol[<] Undefined[/br] Symbol[>] Symbol[<] Keyword[!DOCTYPE] Space[ ] Identifier[html] Symbol[>]",
         rngHtmlText},
        // A tag name stops at the first character that is none of '!', '/', a letter or a digit.
        {rngHtmlText, "<-x a-b>", "Symbol[<] Undefined[] Identifier[-x] Space[ ] Identifier[a-b] Symbol[>]",
         rngHtmlText},
        {rngHtmlText, "<td width=50% nowrap>", "Symbol[<] Keyword[td] Space[ ] Identifier[width] Symbol[=] "
                                              "Value[50%] Space[ ] Identifier[nowrap] Symbol[>]",
         rngHtmlText},
        {rngHtmlText, "<a href=x?a=1&b=2 title=\"\">",
         "Symbol[<] Keyword[a] Space[ ] Identifier[href] Symbol[=] Value[x?a=1&b=2] Space[ ] Identifier[title] "
         "Symbol[=] Value[\"\"] Symbol[>]",
         rngHtmlText},
        // A tag goes on over lines, and so does an equals sign waiting for its value.
        {rngHtmlText, "<img", "Symbol[<] Keyword[img]", rngHtmlTag},
        {rngHtmlText, "<", "Symbol[<]", rngHtmlTagName},
        {rngHtmlTagName, "  table", "Space[  ] Keyword[table]", rngHtmlTag},
        {rngHtmlTag, "src=", "Identifier[src] Symbol[=]", rngHtmlValue},
        {rngHtmlValue, "  pic.png alt=\"a \"b\" >x",
         "Space[  ] Value[pic.png] Space[ ] Identifier[alt] Symbol[=] Value[\"a \"] Identifier[b] String[\" >x]",
         rngHtmlQuotedString},
        // Quoted text goes on over lines; the tag goes on after its closing quote.
        {rngHtmlValue, "\"open", "Value[\"open]", rngHtmlQuotedValue},
        {rngHtmlQuotedValue, "no > quote", "Value[no > quote]", rngHtmlQuotedValue},
        {rngHtmlQuotedValue, "end\" x>", "Value[end\"] Space[ ] Identifier[x] Symbol[>]", rngHtmlText},
        {rngHtmlTagName, "\"s\"", "String[\"s\"]", rngHtmlTagName},
        {rngHtmlQuotedString, "\"", "String[\"]", rngHtmlTag},
        // An ampersand in a tag starts a numeric reference or an empty token, and text from there.
        {rngHtmlTag, "&#65; x", "Entity[&#65;] Text[ x]", rngHtmlText},
        {rngHtmlTag, "&#65 x", "Text[&#65] Text[ x]", rngHtmlText},
        {rngHtmlTag, "&amp;", "Text[] Text[] Entity[&amp;]", rngHtmlText},
        {rngHtmlTag, "&x>", "Text[] Text[&x>]", rngHtmlText},
    });
}

TEST(HTMLHighlighter, TextAndEntities)
{
    // An entity is reached through a text token, even an empty one: "&amp;&lt;x" gives Text[]
    // before each of its two entities. An entity needs its semicolon, so "&copy c" stays text, and
    // so does an unknown name such as "&nosuch;". Empty tokens belong to the expected result and
    // must not be dropped from the rows.
    CheckLines({
        {rngHtmlText, "a &copy; b &COPY; &copy c", "Text[a ] Entity[&copy;] Text[ b ] Entity[&COPY;] Text[ &copy c]",
         rngHtmlText},
        {rngHtmlText, "&amp;&lt;x", "Text[] Entity[&amp;] Text[] Entity[&lt;] Text[x]", rngHtmlText},
        {rngHtmlText, "&#169; &#169 &#x41; &#; &", "Text[] Entity[&#169;] Text[ &#169] Text[ &#] Text[x41; ] "
                                                 "Entity[&#;] Text[ &]",
         rngHtmlText},
        {rngHtmlText, "&thetasym;&sup2;&frac34;&nosuch; &sigmaf", "Text[] Entity[&thetasym;] Text[] Entity[&sup2;] "
                                                                  "Text[] Entity[&frac34;] Text[&nosuch; &sigmaf]",
         rngHtmlText},
        // Text ends at '<' and at control characters; quotes, '=' and '>' are text.
        {rngHtmlText, "a \"b\" = c > d\te<br>", "Text[a \"b\" = c > d] Space[\t] Text[e] Symbol[<] Keyword[br] "
                                                "Symbol[>]",
         rngHtmlText},
        {rngHtmlText, "\t\t \x01 x", "Space[\t] Space[\t \x01 ] Text[x]", rngHtmlText},
        // The entity found at the end of a text run is the next token, whatever the range says.
        {rngHtmlEntity, "&amp;", "Text[] Text[] Entity[&amp;]", rngHtmlText},
    });
}

TEST(HTMLHighlighter, CommentsAndScriptBlocksOverLines)
{
    // The opening mark is a token of its own, yet its characters still count towards the closing
    // one. In "<!-->x" the dashes of "<!--" and the next ">" end the comment, so x is text; "<%>"
    // closes in the same way. At the start of a continued line nothing precedes, so "->" and ">"
    // leave the comment or script block open.
    CheckLines({
        {rngHtmlText, "a<!-- c -->b", "Text[a] Comment[<!--] Comment[ c -->] Text[b]", rngHtmlText},
        {rngHtmlText, "<!-->x", "Comment[<!--] Comment[>] Text[x]", rngHtmlText},
        {rngHtmlText, "<!- x>", "Symbol[<] Undefined[!] Identifier[-] Space[ ] Identifier[x] Symbol[>]", rngHtmlText},
        {rngHtmlText, "<!-- open <b>", "Comment[<!--] Comment[ open <b>]", rngHtmlComment},
        {rngHtmlComment, "<p> -- > still", "Comment[<p> -- > still]", rngHtmlComment},
        {rngHtmlComment, "->", "Comment[->]", rngHtmlComment},
        {rngHtmlComment, "-->", "Comment[-->]", rngHtmlText},
        {rngHtmlText, "<% x %>y", "Asp[<%] Asp[ x %>] Text[y]", rngHtmlText},
        {rngHtmlText, "<%>", "Asp[<%] Asp[>]", rngHtmlText},
        {rngHtmlText, "<%= a > b", "Asp[<%] Asp[= a > b]", rngHtmlAsp},
        {rngHtmlAsp, "%> <i>", "Asp[%>] Text[ ] Symbol[<] Keyword[i] Symbol[>]", rngHtmlText},
        {rngHtmlAsp, ">", "Asp[>]", rngHtmlAsp},
        // Comments and script blocks inside a tag leave the tag's range behind.
        {rngHtmlTag, "<!-- c --> x", "Comment[<!--] Comment[ c -->] Text[ x]", rngHtmlText},
    });
}

TEST(HTMLHighlighter, NulInsideALineIsAnOrdinaryCharacter)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length of each literal; without it "a\0b" would shrink to "a" on
    // its way into std::string. The expected tokens need it just as much. An octal digit straight
    // after \0 would become part of the escape, so none may follow it.
    CheckLines({
        {rngHtmlText, "a\0b"s, "Text[a\0b]"s, rngHtmlText},
        {rngHtmlText, "<!-- \0 --> x"s, "Comment[<!--] Comment[ \0 -->] Text[ x]"s, rngHtmlText},
        {rngHtmlAsp, "\0%>"s, "Asp[\0%>]"s, rngHtmlText},
        {rngHtmlTag, "\"a\0b\" \0x"s, "String[\"a\0b\"] Space[ ] Identifier[\0x]"s, rngHtmlTag},
        {rngHtmlText, "\0"s, "Text[\0]"s, rngHtmlText},
    });
}

TEST(HTMLHighlighter, EmptyLineEndsAtOnceInTheStateItBegan)
{
    THTMLHighlighter h;
    testing::ExpectEmptyLinesKeep(h, {rngHtmlEntity, rngHtmlAsp, rngHtmlComment, rngHtmlTagName, rngHtmlTag, rngHtmlText,
                                      rngHtmlValue, rngHtmlQuotedValue, rngHtmlQuotedString});
    // The range is stored as a plain number, hence the cast. Text is the range in which a document
    // starts.
    h.ResetRangeState();
    EXPECT_EQ(h.RangeState(), static_cast<std::int32_t>(rngHtmlText));
}

TEST(HTMLHighlighter, AttributesAndDescriptiveAnswers)
{
    THTMLHighlighter h;
    const TFontStyles bold{TFontStyle::fsBold};
    // One row for each attribute with its name and default look. The count check after the table
    // makes an attribute added to the highlighter fail here until it has a row.
    const struct {
        THighlighterAttributes* attribute;
        const char* name;
        TFontStyles style;
        TColor foreground, background;
    } attributes[] = {
        {h.ASPAttri(), "Asp", {}, clBlack, clYellow},
        {h.CommentAttri(), "Comment", {}, clNone, clNone},
        {h.IdentifierAttri(), "Identifier", bold, clNone, clNone},
        {h.KeyAttri(), "Reserved word", bold, 0xFF0080, clNone},
        {h.SpaceAttri(), "Space", {}, clNone, clNone},
        {h.SymbolAttri(), "Symbol", bold, clNone, clNone},
        {h.TextAttri(), "Text", {}, clNone, clNone},
        {h.UndefKeyAttri(), "Unknown word", bold, clRed, clNone},
        {h.ValueAttri(), "Value", {}, 0xFF8000, clNone},
        {h.AndAttri(), "Escape ampersand", bold, clLime, clNone},
    };
    EXPECT_EQ(h.AttributeCount(), 10);
    for (const auto& a : attributes) {
        EXPECT_EQ(a.attribute->Name(), a.name);
        EXPECT_EQ(a.attribute->Style(), a.style) << a.name;
        EXPECT_EQ(a.attribute->Foreground(), a.foreground) << a.name;
        EXPECT_EQ(a.attribute->Background(), a.background) << a.name;
    }
    // Indexed by role, so the order must be that of the constants from arComment to arSymbol. The
    // null entry is a role for which this highlighter has no attribute.
    const THighlighterAttributes* roles[] = {h.CommentAttri(), h.IdentifierAttri(), h.KeyAttri(),
                                             nullptr,          h.SpaceAttri(),      h.SymbolAttri()};
    for (int role = arComment; role <= arSymbol; ++role)
        EXPECT_EQ(h.DefaultAttribute(role), roles[role]);
    EXPECT_EQ(h.LanguageName(), "HTML document");
    EXPECT_EQ(h.DefaultFilter(), "HTML Document (*.htm,*.html)|*.htm;*.html");
    EXPECT_EQ(h.IdentifierChars().count(), 125U);

    // The sample shows every kind of token.
    std::vector<std::string> lines;
    std::string sample = h.SampleSource();
    // Cuts the sample at each "\n" and erases the piece with its line end. Text after the last
    // "\n" is not scanned, so a kind has to appear in a line that is ended to count.
    for (std::size_t end; (end = sample.find('\n')) != std::string::npos; sample.erase(0, end + 1))
        lines.push_back(sample.substr(0, end));
    std::set<int> kinds;
    // The lines go in together and in order, since a comment or tag of the sample may run over
    // several of them.
    for (const auto& line : testing::ScanLines(h, lines))
        for (const auto& t : line.tokens)
            kinds.insert(t.kind);
    for (int kind = 0; kind < static_cast<int>(std::size(kKindNames)); ++kind) {
        // tokNull is the one kind the sample need not show. A new kind needs both a name in
        // kKindNames and a place in the sample.
        if (kind != static_cast<int>(THTMLTokenKind::tokNull)) {
            EXPECT_TRUE(kinds.count(kind)) << kKindNames[kind];
        }
    }
}

}  // namespace
}  // namespace vor
