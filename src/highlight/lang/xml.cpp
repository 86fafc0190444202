#include "highlight/lang/xml.h"

#include <string_view>

namespace vor {

namespace {

using enum TXmlTokenKind;
using enum TXmlRange;

// Element and attribute names.
constexpr TCharTable kNameChars = kIdentChars | CharsOf("-.:");
// What continues white space here: blanks and control characters but the tab and the line breaks.
constexpr TCharTable kBlankRun = CharRange(1, 32) - CharsOf("\t\n\r");

constexpr THighlighterInfo kInfo{
    .LanguageName = "XML document",
    .DefaultFilter = "XML Document (*.xml,*.xsd,*.xsl,*.xslt,*.dtd)|*.xml;*.xsd;*.xsl;*.xslt;*.dtd",
    .SampleSource = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                    "<!DOCTYPE root [\r\n"
                    "  ]>\r\n"
                    "<!-- Comment -->\r\n"
                    "<root version=\"&test;\">\r\n"
                    "  <![CDATA[ **CDATA section** ]]>\r\n"
                    "</root>\r\n",
    .IdentifierChars = kFamilyIdentifierChars | CharsOf("-."),
    .Comments = {"", "<!--", "-->"},
};

}  // namespace

// Blanks, < and > mean the same in the ranges that dispatch. Other characters depend on the range,
// so both general entries are ByRangeProc.
constexpr TXMLHighlighter::TDispatchTable TXMLHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TXMLHighlighter::ByRangeProc, &TXMLHighlighter::ByRangeProc);
    auto& r = table.routines;
    // Starts at 1 and skips the line breaks, leaving those entries as FamilyDispatch set them.
    for (int c = 1; c <= 32; ++c)
        if (c != '\n' && c != '\r')
            r[c] = &TXMLHighlighter::BlankProc;
    r['<'] = &TXMLHighlighter::OpenProc;
    r['>'] = &TXMLHighlighter::CloseProc;
    // A NUL inside the line is a control character like the others.
    table.innerNul = &TXMLHighlighter::BlankProc;
    return table;
}();

TXMLHighlighter::TXMLHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngXmlText) {}

// Tests in a row rather than a switch over the ranges: on lines whose tokens change the range at
// every step, a jump through a table of cases cost more than the tokens themselves.
void TXMLHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (range_ == rngXmlText)
        TextProc();
    else if (range_ == rngXmlComment)
        CommentProc();
    else if (range_ == rngXmlProcessingInstruction)
        ClosedSectionProc(tokProcessingInstruction, '?');
    else if (range_ == rngXmlCData)
        ClosedSectionProc(tokCData, ']');
    else if (range_ == rngXmlDocType || range_ == rngXmlDocTypeSubset)
        DocTypeProc();
    else
        Dispatch();
}

// --- Routines of the dispatch table -------------------------------------------------------------------

void TXMLHighlighter::BlankProc()
{
    tokenKind_ = tokSpace;
    // The first character is taken unconditionally because it may be a tab, which kBlankRun lacks.
    // A tab and two spaces make one token; two spaces and a tab make two.
    ++run_;
    SkipChars(kBlankRun);
}

void TXMLHighlighter::OpenProc()
{
    ++run_;
    // The slash of a closing tag joins the symbol: </root> gives </, root and >.
    if (line_[run_] == '/')
        ++run_;
    // LooksAt does not move run_, so each branch adds the length of its text: 3 for !--, 8 for
    // !DOCTYPE and 8 for ![CDATA[. These longer forms must be tested before the bare ! below.
    if (LooksAt("!--")) {
        tokenKind_ = tokSymbol;
        range_ = rngXmlComment;
        run_ += 3;
    } else if (LooksAt("!DOCTYPE")) {
        tokenKind_ = tokDocType;
        range_ = rngXmlDocType;
        run_ += 8;
    } else if (LooksAt("![CDATA[")) {
        tokenKind_ = tokCData;
        range_ = rngXmlCData;
        run_ += 8;
    } else if (line_[run_] == '!') {
        tokenKind_ = tokSymbol;
        range_ = rngXmlElement;
        ++run_;
    } else if (line_[run_] == '?') {
        tokenKind_ = tokProcessingInstruction;
        range_ = rngXmlProcessingInstruction;
        ++run_;
    } else {
        // The symbol ends here; the element name is the next token.
        tokenKind_ = tokSymbol;
        range_ = rngXmlElement;
    }
}

void TXMLHighlighter::CloseProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
    range_ = rngXmlText;
}

void TXMLHighlighter::ByRangeProc()
{
    if (range_ == rngXmlElement)
        ElementNameProc();
    else if (range_ == rngXmlAttribute)
        AttributeNameProc();
    else if (range_ == rngXmlQuotValue || range_ == rngXmlNsQuotValue)
        ValueProc('"');
    else if (range_ == rngXmlAposValue || range_ == rngXmlNsAposValue)
        ValueProc('\'');
    else if (range_ == rngXmlQuotEntityRef)
        EntityRefProc(tokQuotEntityRef, rngXmlQuotValue);
    else if (range_ == rngXmlNsQuotEntityRef)
        EntityRefProc(tokNsQuotEntityRef, rngXmlNsQuotValue);
    else if (range_ == rngXmlAposEntityRef)
        EntityRefProc(tokAposEntityRef, rngXmlAposValue);
    else if (range_ == rngXmlNsAposEntityRef)
        EntityRefProc(tokNsAposEntityRef, rngXmlNsAposValue);
    else if (range_ == rngXmlEntityRef)
        EntityRefProc(tokEntityRef, rngXmlText);
    else  // the two equal ranges; the others never dispatch here
        EqualProc();
}

// --- Inside tags ------------------------------------------------------------------------------------------

void TXMLHighlighter::ElementNameProc()
{
    if (line_[run_] == '/')
        ++run_;
    // The colon counts as a name character, so a prefixed name such as xsl:template is one token.
    SkipChars(kNameChars);
    tokenKind_ = tokElement;
    range_ = rngXmlAttribute;
}

void TXMLHighlighter::AttributeNameProc()
{
    // This is the quote that ValueProc left behind. The range stays as it is, so another attribute
    // may follow.
    if (line_[run_] == '"' || line_[run_] == '\'') {
        tokenKind_ = tokSymbol;
        ++run_;
        return;
    }
    SkipChars(kNameChars);
    // Looks anywhere in the name, so both xmlns and xmlns:xs count. The name must have been
    // skipped already, or the text would be empty.
    const bool namespaceDeclaration = TokenText().find("xmlns") != std::string_view::npos;
    tokenKind_ = namespaceDeclaration ? tokNsAttribute : tokAttribute;
    range_ = namespaceDeclaration ? rngXmlNsEqual : rngXmlEqual;
}

void TXMLHighlighter::EqualProc()
{
    // The namespace mark now lives on in range_ alone, and is passed on to the value range below.
    const bool ns = range_ == rngXmlNsEqual;
    tokenKind_ = ns ? tokNsEqual : tokEqual;
    // Passes the = and any blanks after it. If the line ends before a quote, range_ is unchanged
    // and the search goes on in the next line.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        switch (line_[run_]) {
        case '"':
            // The opening quote belongs to this token, while the closing one becomes a symbol of
            // its own.
            ++run_;
            range_ = ns ? rngXmlNsQuotValue : rngXmlQuotValue;
            return;
        case '\'':
            ++run_;
            range_ = ns ? rngXmlNsAposValue : rngXmlAposValue;
            return;
        // In <br/> AttributeNameProc finds no name characters, moves nothing and sets the equal
        // range, so the slash is taken here; > then closes the tag.
        case '/':
            ++run_;
            tokenKind_ = tokSymbol;
            range_ = rngXmlElement;
            return;
        default:
            break;
        }
    }
}

void TXMLHighlighter::ValueProc(char quote)
{
    const bool ns = range_ == rngXmlNsQuotValue || range_ == rngXmlNsAposValue;
    if (quote == '"')
        tokenKind_ = ns ? tokNsQuotValue : tokQuotValue;
    else
        tokenKind_ = ns ? tokNsAposValue : tokAposValue;
    // At the line's end range_ stays a value range, so a value may span lines.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        // The & is left for EntityRefProc. For "&test;" the loop stops at once, the reference is
        // scanned next, and the value range is then resumed at the closing quote.
        if (line_[run_] == '&') {
            if (quote == '"')
                range_ = ns ? rngXmlNsQuotEntityRef : rngXmlQuotEntityRef;
            else
                range_ = ns ? rngXmlNsAposEntityRef : rngXmlAposEntityRef;
            return;
        }
        if (line_[run_] == quote) {
            // The quote is the next token, a symbol of the attribute range.
            range_ = rngXmlAttribute;
            return;
        }
    }
}

void TXMLHighlighter::EntityRefProc(TXmlTokenKind kind, TXmlRange after)
{
    tokenKind_ = kind;
    // Blanks, control characters and the line's end also stop the reference, so a missing
    // semicolon cannot carry it past the line.
    while (Current() > 32 && line_[run_] != ';')
        ++run_;
    // The semicolon belongs to the reference: &test; is one token of six characters.
    if (line_[run_] == ';')
        ++run_;
    range_ = after;
}

// --- Ranges that do not dispatch ----------------------------------------------------------------------

void TXMLHighlighter::TextProc()
{
    // Tabs and other control characters go to the table, but a space is 32 and stays in the text.
    if (Current() < 32 || line_[run_] == '<') {
        Dispatch();
        return;
    }
    tokenKind_ = tokText;
    // A > does not end text: a > b is a single token.
    while (Current() >= 32 && line_[run_] != '&' && line_[run_] != '<')
        ++run_;
    // The next token goes through ByRangeProc to EntityRefProc, which sets the text range again.
    if (line_[run_] == '&')
        range_ = rngXmlEntityRef;
}

void TXMLHighlighter::CommentProc()
{
    // Line breaks must be handled first: the loop below stops at one without taking it, so the
    // scan would not advance.
    if (LineBreakProc())
        return;
    // The end mark is a token of its own. <!-- Comment --> gives the symbol <!--, the comment text
    // and the symbol -->.
    if (LooksAt("-->")) {
        tokenKind_ = tokSymbol;
        run_ += 3;
        range_ = rngXmlText;
        return;
    }
    tokenKind_ = tokComment;
    while (!IsLineBreakOrEnd(run_) && !LooksAt("-->"))
        ++run_;
}

void TXMLHighlighter::ClosedSectionProc(TXmlTokenKind kind, char closer)
{
    if (LineBreakProc())
        return;
    tokenKind_ = kind;
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        // The closer is found by looking back one character; run_ > 0 keeps that from reading
        // before the line when > comes first. Unlike a comment's end mark, the closing characters
        // stay in the section's token.
        if (line_[run_] == '>' && run_ > 0 && line_[run_ - 1] == closer) {
            ++run_;
            range_ = rngXmlText;
            return;
        }
    }
}

void TXMLHighlighter::DocTypeProc()
{
    if (LineBreakProc())
        return;
    tokenKind_ = tokDocType;
    // The range is tested anew for each character, so a [ takes effect within the same token. With
    // <!DOCTYPE root [ on one line and ]> on the next, the first line ends in the subset range;
    // the ] then ends a token and restores the DOCTYPE range, and > is a token of its own.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        const char c = line_[run_];
        // Inside the brackets > is passed over, since the declarations there end with one too.
        if (range_ == rngXmlDocTypeSubset) {
            if (c == ']') {
                ++run_;
                range_ = rngXmlDocType;
                return;
            }
        } else if (c == '>') {
            ++run_;
            range_ = rngXmlAttribute;
            return;
        } else if (c == '[') {
            // The bracketed part ends the token where it closes, or goes on over lines.
            range_ = rngXmlDocTypeSubset;
        }
    }
}

}  // namespace vor
