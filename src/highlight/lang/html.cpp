/*
 * Splits HTML into tokens one at a time, choosing the routine by the range and, inside a tag, by
 * the character at the position. TextProc runs over plain text and stops before a reference or a
 * tag; a less-than sign then leads on to the tag name, attributes and values, until a greater-than
 * sign brings the text back. Comments, script blocks and unclosed quoted text keep their range at
 * the end of a line, so the next line resumes in them. Lookahead past the position relies on the
 * terminator after the line's last character.
 */
#include "highlight/lang/html.h"

#include <algorithm>

#include "highlight/chartables.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum THTMLTokenKind;
using enum THTMLRange;

// --- Tag names --------------------------------------------------------------------------------------

// '!' 123, '/' 122, a letter 1..26 in either case, everything else 0 (so digits match one another).
constexpr TLetterValues kTagValues = [] {
    TLetterValues values = kAnyCaseLetterValues;
    values['!'] = 123;
    values['/'] = 122;
    return values;
}();
// A tag name's hash adds its letters' values and its digits' numbers.
constexpr TLetterValues kTagHashValues = [] {
    // 'H1' and 'H6' compare equal under kTagValues, so only the hash tells them apart: 8 + 1 = 9
    // against 8 + 6 = 14.
    TLetterValues values = kTagValues;
    for (int d = 0; d <= 9; ++d)
        values[static_cast<std::size_t>('0' + d)] = static_cast<std::uint8_t>(d);
    return values;
}();

constexpr TCharTable kTagNameChars = kAsciiLetters | CharsOf("!/");

// A tag name is a run of letters, '!' and '/', then a run of digits.
constexpr std::int32_t TagNameLength(std::string_view name)
{
    // Once a digit is read, a letter ends the name: 'H1' and 'H1x' both give 2, and the 'x' is
    // left to the next token. A first character that fits neither run gives 0.
    std::size_t n = 0;
    while (n < name.size() && kTagNameChars[static_cast<unsigned char>(name[n])])
        ++n;
    while (n < name.size() && name[n] >= '0' && name[n] <= '9')
        ++n;
    return static_cast<std::int32_t>(n);
}

// The known tags, in stored order: the opening names, !DOCTYPE, and the closing names.
constexpr std::string_view kOpeningTags[] = {
    "A", "B", "DD", "I", "H1", "H2", "H3", "H4", "H5", "H6", "DL", "P", "KBD", "Q", "BIG", "EM", "HEAD", "S", "BR",
    "DEL", "LI", "U", "ABBR", "DFN", "DT", "TD", "AREA", "HR", "BASE", "CODE", "OL", "TH", "EMBED", "IMG", "COL",
    "MAP", "DIR", "LABEL", "UL", "DIV", "CITE", "THEAD", "TR", "META", "PRE", "TABLE", "TT", "var", "INS", "SUB",
    "FRAME", "WBR", "BODY", "LINK", "LEGend", "BLINK", "NOBR", "PARAM", "SAMP", "SPAN", "FORM", "IFRAME", "HTML",
    "MENU", "XMP", "FONT", "object", "SUP", "SMALL", "NOEMBED", "LAYER", "SPACER", "SELECT", "CENTER", "TBODY",
    "TITLE", "KEYGEN", "ADDRESS", "APPLET", "ILAYER", "NEXTID", "TFOOT", "CAPTION", "FIELDSET", "INPUT", "MARQUEE",
    "STYLE", "BASEFONT", "BGSOUND", "STRIKE", "COMMENT", "ISINDEX", "SCRIPT", "SERVER", "FRAMESET", "ACRONYM",
    "OPTION", "LISTING", "NOLAYER", "NOFRAMES", "BUTTON", "STRONG", "TEXTAREA", "MULTICOL", "COLGROUP", "NOSCRIPT",
    "BLOCKQUOTE", "PLAINTEXT"
};
constexpr std::string_view kDocType[] = {"!DOCTYPE"};
// The slash is part of the stored name because TagOpenProc takes only the less-than sign: '</b>'
// is looked up as '/b'. A closing name not listed, such as '/BR', is an unknown tag.
constexpr std::string_view kClosingTags[] = {
    "/A", "/B", "/DD", "/I", "/H1", "/H2", "/H3", "/H4", "/H5", "/H6", "/DL", "/P", "/KBD", "/Q", "/BIG", "/EM",
    "/HEAD", "/S", "/DEL", "/LI", "/U", "/ABBR", "/DFN", "/DT", "/TD", "/CODE", "/OL", "/TH", "/EMBED", "/MAP",
    "/DIR", "/LABEL", "/UL", "/DIV", "/CITE", "/THEAD", "/TR", "/PRE", "/TABLE", "/TT", "/var", "/INS", "/SUB",
    "/BODY", "/LEGend", "/BLINK", "/NOBR", "/SAMP", "/SPAN", "/FORM", "/IFRAME", "/HTML", "/MENU", "/XMP", "/FONT",
    "/object", "/SUP", "/SMALL", "/NOEMBED", "/LAYER", "/SELECT", "/CENTER", "/TBODY", "/TITLE", "/ADDRESS",
    "/APPLET", "/ILAYER", "/TFOOT", "/CAPTION", "/FIELDSET", "/MARQUEE", "/STYLE", "/STRIKE", "/COMMENT", "/SCRIPT",
    "/FRAMESET", "/SERVER", "/ACRONYM", "/OPTION", "/LISTING", "/NOLAYER", "/NOFRAMES", "/BUTTON", "/STRONG",
    "/TEXTAREA", "/MULTICOL", "/COLGROUP", "/NOSCRIPT", "/BLOCKQUOTE"
};

constexpr TWordClass<THTMLTokenKind> kTagClasses[] = {
    {tokKeyword, kOpeningTags}, {tokKeyword, kDocType}, {tokKeyword, kClosingTags}};
// The entries and the table must use the same hash values, or a lookup would search under a hash
// where the word was not stored.
constexpr auto kHashedTags = HashWords<WordCount(kTagClasses), kTagHashValues>(kTagClasses);
constexpr TWordTable<THTMLTokenKind, HashLimit<kTagHashValues>(kTagClasses), kTagHashValues> kTags(kHashedTags.items);

// --- Entities ---------------------------------------------------------------------------------------

// Each written with a leading ampersand and a trailing semicolon; letter case does not matter.
constexpr std::string_view kEntityNames =
    "Alpha,Beta,Gamma,Delta,Epsilon,Zeta,Eta,Theta,Iota,Kappa,Lambda,Mu,Nu,Xi,Omicron,Pi,Rho,Sigma,Tau,"
    "Upsilon,Phi,Chi,Psi,Omega,alpha,beta,gamma,delta,epsilon,zeta,eta,theta,iota,kappa,lambda,mu,nu,xi,"
    "omicron,pi,rho,sigmaf,sigma,tau,upsilon,phi,chi,psi,omega,thetasym,upsih,piv,bull,hellip,prime,Prime,"
    "oline,frasl,weierp,image,real,trade,alefsym,larr,uarr,rarr,darr,harr,crarr,lArr,uArr,rArr,dArr,hArr,"
    "forall,part,exist,empty,nabla,isin,notin,ni,prod,sum,minus,lowast,radic,prop,infin,ang,and,or,cap,cup,"
    "int,there4,sim,cong,asymp,ne,equiv,le,ge,sub,sup,nsub,sube,supe,oplus,otimes,perp,sdot,lceil,rceil,"
    "lfloor,rfloor,lang,rang,loz,spades,clubs,hearts,diams,lsquo,rsquo,sbquo,ldquo,rdquo,bdquo,dagger,Dagger,"
    "permil,lsaquo,rsaquo,quot,amp,lt,gt,ndash,mdash,nbsp,thinsp,ensp,emsp,iexcl,cent,pound,curren,yen,"
    "brvbar,brkbar,sect,uml,die,copy,ordf,laquo,not,shy,reg,macr,hibar,deg,plusmn,sup2,sup3,acute,micro,para,"
    "middot,cedil,sup1,ordm,raquo,frac14,frac12,frac34,iquest,Agrave,Aacute,Acirc,Atilde,Auml,Aring,AElig,"
    "Ccedil,Egrave,Eacute,Ecirc,Euml,Igrave,Iacute,Icirc,Iuml,ETH,Ntilde,Ograve,Oacute,Ocirc,Otilde,Ouml,"
    "times,Oslash,Ugrave,Uacute,Ucirc,Uuml,Yacute,THORN,szlig,agrave,aacute,acirc,atilde,auml,aring,aelig,"
    "ccedil,egrave,eacute,ecirc,euml,igrave,iacute,icirc,iuml,eth,ntilde,ograve,oacute,ocirc,otilde,ouml,"
    "divide,oslash,ugrave,uacute,ucirc,uuml,yacute,thorn,yuml,euro,OElig,oelig,scaron,Scaron,fnof,circ"
    ;

// The length of 'thetasym'. It bounds the scan in EntityLengthAt, so a longer name added to the
// list is not found unless this grows with it.
constexpr std::size_t kLongestEntityName = 8;

const TWordList& EntityNames()
{
    static const TWordList names(kEntityNames, TWordList::TCase::Any);
    return names;
}

constexpr bool IsAsciiAlnum(char c) noexcept
{
    return kAsciiLetters[static_cast<unsigned char>(c)] || (c >= '0' && c <= '9');
}

// The length of the entity written at `p` (an ampersand, a known name and a semicolon), or 0.
std::int32_t EntityLengthAt(const char* p) noexcept
{
    // Index 0 is the ampersand. For '&amp;' the scan stops at n = 4, the name is the 3 characters
    // from p + 1, and the result is 5. At the end of the line the terminator stops the scan, since
    // it is not alphanumeric.
    std::size_t n = 1;
    while (n <= kLongestEntityName && IsAsciiAlnum(p[n]))
        ++n;
    if (p[n] != ';' || n == 1 || !EntityNames().Contains(std::string_view(p + 1, n - 1)))
        return 0;
    return static_cast<std::int32_t>(n + 1);
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr std::string_view kSample =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
    "<!-- A greeting, with the time from the server -->\n"
    "<html>\n"
    "<body bgcolor=\"#FFFFF0\" onload=init()>\n"
    "<h1 class=title>Caf&eacute; &amp; Bar&#33;</h1>\n"
    "<p>Served at <% =Now() %>, fresh &copy 2002.</p>\n"
    "<fancy>Unknown tags stand out</fancy>\n"
    "<!-- a comment\n"
    "     over two lines -->\n"
    "</body>\n"
    "</html>\n";

constexpr THighlighterInfo kInfo{
    .LanguageName = "HTML document",
    .DefaultFilter = "HTML Document (*.htm,*.html)|*.htm;*.html",
    .SampleSource = kSample,
    .Comments = {"", "<!--", "-->"},
};

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------

const THTMLHighlighter::TDispatchTable THTMLHighlighter::kDispatch = [] {
    // Both routines handed to the family table are WordProc, which tells names from values by the
    // range, not by the first character. The entries below overwrite the family's, so they must
    // come after it.
    TDispatchTable table = FamilyDispatch(&THTMLHighlighter::WordProc, &THTMLHighlighter::WordProc);
    for (std::size_t c = 1; c <= 32; ++c)
        if (IsBlank(static_cast<unsigned char>(c)))
            table.routines[c] = &THTMLHighlighter::BlankProc;
    table.routines['"'] = &THTMLHighlighter::QuoteProc;
    table.routines['&'] = &THTMLHighlighter::EntityProc;
    table.routines['<'] = &THTMLHighlighter::TagOpenProc;
    table.routines['='] = &THTMLHighlighter::EqualsProc;
    table.routines['>'] = &THTMLHighlighter::GreaterProc;
    return table;
}();

THTMLHighlighter::THTMLHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngHtmlText) {}

// --- Token protocol ---------------------------------------------------------------------------------

void THTMLHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // The length belongs to the line it was found on. If a scan was left between a text and its
    // entity, the old length would make EntityProc skip that many characters of the new line.
    entityLength_ = 0;
    TScanningHighlighter::StartLine(line, lineIndex);
}

void THTMLHighlighter::NextToken()
{
    tokenPos_ = run_;
    switch (range_) {
    case rngHtmlAsp:
        AspProc();
        break;
    case rngHtmlComment:
        CommentProc();
        break;
    case rngHtmlText:
        TextProc();
        break;
    case rngHtmlQuotedValue:
    case rngHtmlQuotedString:
        QuotedRestProc();
        break;
    default:
        Dispatch();
    }
}

// --- Scanner routines -------------------------------------------------------------------------------

void THTMLHighlighter::BlankProc()
{
    // A tab ends a run of blanks unless it begins it.
    tokenKind_ = tokSpace;
    // The first character is taken unchecked, so two spaces, a tab and a space give two tokens of
    // 2 characters each. The range is not touched, so in 'a = b' the 'b' is still read as a value.
    do
        ++run_;
    while (Current() != '\t' && IsBlank(Current()));
}

void THTMLHighlighter::QuoteProc()
{
    const bool value = range_ == rngHtmlValue;
    tokenKind_ = value ? tokValue : tokString;
    if (value)
        range_ = rngHtmlTag;
    ++run_;
    QuotedRest(value ? rngHtmlQuotedValue : rngHtmlQuotedString);
}

void THTMLHighlighter::QuotedRestProc()
{
    if (LineBreakProc())
        return;
    const bool value = range_ == rngHtmlQuotedValue;
    tokenKind_ = value ? tokValue : tokString;
    QuotedRest(range_);
}

void THTMLHighlighter::QuotedRest(THTMLRange continued)
{
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (line_[run_] == '"') {
            ++run_;
            // The range equals `continued` only when the text came over from an earlier line. On
            // the line where it opened, QuoteProc has already left the range that follows the
            // text.
            if (range_ == continued)
                range_ = rngHtmlTag;
            return;
        }
    }
    range_ = continued;
}

void THTMLHighlighter::EntityProc()
{
    // A length above 0 comes from TextProc, which has already checked the name. A numeric
    // reference arrives with 0 and is measured here: '&#33;' is 2 characters, 2 digits and the
    // semicolon.
    if (entityLength_ > 0) {
        tokenKind_ = tokEntity;
        run_ += entityLength_;
    } else if (line_[run_ + 1] == '#') {
        run_ += 2;
        while (IsDigit(line_[run_]))
            ++run_;
        tokenKind_ = tokText;
        if (line_[run_] == ';') {
            ++run_;
            tokenKind_ = tokEntity;
        }
    } else {
        // An ampersand inside a tag that starts no reference: an empty token, and text from here.
        tokenKind_ = tokText;
    }
    entityLength_ = 0;
    // A reference inside a tag therefore ends the tag. The empty token depends on this change: in
    // the old range the same ampersand would be dispatched here again without end.
    range_ = rngHtmlText;
}

void THTMLHighlighter::TagOpenProc()
{
    ++run_;
    // Each opener is a token of its own, and the block's content follows in the next one.
    // '<!DOCTYPE' fails at its third character, so the '<' becomes a symbol and '!DOCTYPE' is read
    // as a tag name.
    if (line_[run_] == '!' && line_[run_ + 1] == '-' && line_[run_ + 2] == '-') {
        run_ += 3;
        tokenKind_ = tokComment;
        range_ = rngHtmlComment;
    } else if (line_[run_] == '%') {
        ++run_;
        tokenKind_ = tokAsp;
        range_ = rngHtmlAsp;
    } else {
        tokenKind_ = tokSymbol;
        range_ = rngHtmlTagName;
    }
}

void THTMLHighlighter::EqualsProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
    range_ = rngHtmlValue;
}

void THTMLHighlighter::GreaterProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
    range_ = rngHtmlText;
}

void THTMLHighlighter::WordProc()
{
    switch (range_) {
    case rngHtmlTagName: {
        std::int32_t length = 0;
        tokenKind_ = TagKind(length);
        // A character that no name can hold gives length 0 and an empty token. Moving on to
        // rngHtmlTag lets the next call take that character as the start of an attribute name.
        run_ += length;
        range_ = rngHtmlTag;
        break;
    }
    case rngHtmlValue:
        tokenKind_ = tokValue;
        // Unlike an attribute name, a value runs on over equals signs and quotes: 'a=b=c' gives
        // the value 'b=c'.
        do
            ++run_;
        while (Current() > ' ' && Current() != '>');
        range_ = rngHtmlTag;
        break;
    default:
        tokenKind_ = tokIdentifier;
        do
            ++run_;
        while (Current() > ' ' && Current() != '"' && Current() != '=' && Current() != '>');
    }
}

void THTMLHighlighter::AspProc()
{
    // This comes first because BlockRest takes no character at the end of a line and would yield
    // the same empty token on each call.
    if (LineBreakProc())
        return;
    BlockRest(tokAsp, "%");
}

void THTMLHighlighter::CommentProc()
{
    if (LineBreakProc())
        return;
    BlockRest(tokComment, "--");
}

void THTMLHighlighter::BlockRest(THTMLTokenKind kind, std::string_view before)
{
    tokenKind_ = kind;
    // The closer is recognized at its '>' by looking back, and `back` keeps that look within the
    // line: in '-->' it succeeds at position 2, while a '>' at position 0 closes nothing. The
    // opener's own characters count, so '<!-->' is a complete comment.
    const auto closes = [&] {
        const auto back = static_cast<std::int32_t>(before.size());
        return line_[run_] == '>' && run_ >= back && std::string_view(line_ + run_ - back, before.size()) == before;
    };
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (closes()) {
            ++run_;
            range_ = rngHtmlText;
            return;
        }
    }
}

void THTMLHighlighter::TextProc()
{
    // Text stops at control characters, where the dispatch takes over; a NUL inside the line is text.
    const auto endsText = [this] { return (Current() < ' ' && !(Current() == '\0' && !IsEnd(run_))) || Current() == '<'; };
    // A tab, a '<' or the line's end gets its token from the dispatch. A space does not stop the
    // text, so words and the spaces between them form one token.
    if (endsText()) {
        Dispatch();
        return;
    }
    tokenKind_ = tokText;
    while (!endsText()) {
        if (Current() != '&') {
            ++run_;
            continue;
        }
        if (line_[run_ + 1] == '#') {
            // A numeric reference is an entity only with its semicolon; without, it stays text.
            std::int32_t end = run_ + 2;
            while (IsDigit(line_[end]))
                ++end;
            // In 'a&#33;' the text ends before the ampersand and the entity is the next token. In
            // 'a&#33 b' the text is 'a&#33', and ' b' follows as a second text token because the
            // range has not changed.
            if (line_[end] == ';')
                range_ = rngHtmlEntity;
            else
                run_ = end;
            return;
        }
        // An entity that begins the text leaves this token empty, and the new range carries the
        // next call on to EntityProc. For '&copy 2002' the length is 0, and the ampersand is
        // passed over as text.
        if ((entityLength_ = EntityLengthAt(line_ + run_)) > 0) {
            range_ = rngHtmlEntity;
            return;
        }
        ++run_;
    }
}

// --- Tag names --------------------------------------------------------------------------------------

THTMLTokenKind THTMLHighlighter::TagKind(std::int32_t& length) const
{
    // The length is set for unknown names too, since WordProc moves on by it either way. The
    // comparison treats all digits alike and leaves them to the hash: 'h7' adds up to 15, while H1
    // to H6 have 9 to 14.
    const char* candidate = line_ + run_;
    length = TagNameLength(std::string_view(candidate, static_cast<std::size_t>(lineLength_ - run_)));
    const auto same = [](std::string_view word, const char* c) { return SameValues(word, c, kTagValues); };
    return kTags.FindBy(candidate, length, same) ? tokKeyword : tokUndefinedTag;
}

}  // namespace vor
