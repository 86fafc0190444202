#include "highlight/lang/html.h"

#include <algorithm>

#include "highlight/chartables.h"
#include "highlight/keywords.h"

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

constexpr TCharTable kTagNameChars = kAsciiLetters | CharsOf("!/");

// A tag name is a run of letters, '!' and '/', then a run of digits; its hash adds the letters'
// values and the digits' numbers. Hashes from kTagHashes on belong to no known tag.
constexpr int kTagHashes = 244;

constexpr int TagHash(std::string_view name, std::int32_t& length)
{
    int hash = 0;
    std::size_t n = 0;
    for (; n < name.size() && kTagNameChars[static_cast<unsigned char>(name[n])]; ++n)
        hash = std::min(hash + kTagValues[static_cast<unsigned char>(name[n])], kTagHashes);
    for (; n < name.size() && name[n] >= '0' && name[n] <= '9'; ++n)
        hash = std::min(hash + (name[n] - '0'), kTagHashes);
    length = static_cast<std::int32_t>(n);
    return hash;
}

struct TTagName {
    int hash;
    std::string_view word;
};

// The known tags, by hash; the closing forms begin with a slash.
constexpr TTagName kTagNames[] = {
    {1, "A"}, {2, "B"}, {8, "DD"}, {9, "I"}, {9, "H1"}, {10, "H2"}, {11, "H3"}, {12, "H4"}, {13, "H5"},
    {14, "H6"}, {16, "DL"}, {16, "P"}, {17, "KBD"}, {17, "Q"}, {18, "BIG"}, {18, "EM"}, {18, "HEAD"},
    {19, "S"}, {20, "BR"}, {21, "DEL"}, {21, "LI"}, {21, "U"}, {23, "ABBR"}, {24, "DFN"}, {24, "DT"},
    {24, "TD"}, {25, "AREA"}, {26, "HR"}, {27, "BASE"}, {27, "CODE"}, {27, "OL"}, {28, "TH"}, {29, "EMBED"},
    {29, "IMG"}, {30, "COL"}, {30, "MAP"}, {31, "DIR"}, {32, "LABEL"}, {33, "UL"}, {35, "DIV"}, {37, "CITE"},
    {38, "THEAD"}, {38, "TR"}, {39, "META"}, {39, "PRE"}, {40, "TABLE"}, {40, "TT"}, {41, "var"}, {42, "INS"},
    {42, "SUB"}, {43, "FRAME"}, {43, "WBR"}, {46, "BODY"}, {46, "LINK"}, {47, "LEGend"}, {48, "BLINK"},
    {49, "NOBR"}, {49, "PARAM"}, {49, "SAMP"}, {50, "SPAN"}, {52, "FORM"}, {52, "IFRAME"}, {53, "HTML"},
    {53, "MENU"}, {53, "XMP"}, {55, "FONT"}, {55, "object"}, {56, "SUP"}, {57, "SMALL"}, {58, "NOEMBED"},
    {61, "LAYER"}, {62, "SPACER"}, {64, "SELECT"}, {65, "CENTER"}, {66, "TBODY"}, {66, "TITLE"},
    {67, "KEYGEN"}, {70, "ADDRESS"}, {70, "APPLET"}, {70, "ILAYER"}, {76, "NEXTID"}, {76, "TFOOT"},
    {78, "CAPTION"}, {80, "FIELDSET"}, {80, "INPUT"}, {80, "MARQUEE"}, {81, "STYLE"}, {82, "BASEFONT"},
    {82, "BGSOUND"}, {82, "STRIKE"}, {83, "COMMENT"}, {84, "ISINDEX"}, {85, "SCRIPT"}, {87, "SERVER"},
    {87, "FRAMESET"}, {89, "ACRONYM"}, {89, "OPTION"}, {90, "LISTING"}, {90, "NOLAYER"}, {91, "NOFRAMES"},
    {92, "BUTTON"}, {93, "STRONG"}, {94, "TEXTAREA"}, {105, "MULTICOL"}, {107, "COLGROUP"}, {114, "NOSCRIPT"},
    {121, "BLOCKQUOTE"}, {121, "PLAINTEXT"}, {123, "/A"}, {124, "/B"}, {130, "/DD"}, {131, "/I"}, {131, "/H1"},
    {132, "/H2"}, {133, "/H3"}, {134, "/H4"}, {135, "/H5"}, {136, "/H6"}, {138, "/DL"}, {138, "/P"},
    {139, "/KBD"}, {139, "/Q"}, {140, "/BIG"}, {140, "/EM"}, {140, "/HEAD"}, {141, "/S"}, {143, "/DEL"},
    {143, "/LI"}, {143, "/U"}, {145, "/ABBR"}, {146, "/DFN"}, {146, "/DT"}, {146, "/TD"}, {149, "/CODE"},
    {149, "/OL"}, {150, "/TH"}, {151, "/EMBED"}, {152, "/MAP"}, {153, "/DIR"}, {154, "/LABEL"}, {155, "/UL"},
    {157, "/DIV"}, {159, "/CITE"}, {160, "/THEAD"}, {160, "/TR"}, {161, "/PRE"}, {162, "/TABLE"}, {162, "/TT"},
    {163, "/var"}, {164, "/INS"}, {164, "/SUB"}, {168, "/BODY"}, {169, "/LEGend"}, {170, "/BLINK"},
    {171, "/NOBR"}, {171, "/SAMP"}, {172, "/SPAN"}, {174, "/FORM"}, {174, "/IFRAME"}, {175, "/HTML"},
    {175, "/MENU"}, {175, "/XMP"}, {177, "/FONT"}, {177, "/object"}, {178, "/SUP"}, {179, "/SMALL"},
    {180, "/NOEMBED"}, {183, "/LAYER"}, {186, "/SELECT"}, {187, "/CENTER"}, {188, "/TBODY"}, {188, "/TITLE"},
    {192, "/ADDRESS"}, {192, "/APPLET"}, {192, "/ILAYER"}, {198, "/TFOOT"}, {200, "/CAPTION"},
    {202, "/FIELDSET"}, {202, "/MARQUEE"}, {203, "/STYLE"}, {204, "/STRIKE"}, {205, "/COMMENT"},
    {207, "/SCRIPT"}, {209, "/FRAMESET"}, {209, "/SERVER"}, {211, "!DOCTYPE"}, {211, "/ACRONYM"},
    {211, "/OPTION"}, {212, "/LISTING"}, {212, "/NOLAYER"}, {213, "/NOFRAMES"}, {214, "/BUTTON"},
    {215, "/STRONG"}, {216, "/TEXTAREA"}, {227, "/MULTICOL"}, {229, "/COLGROUP"}, {236, "/NOSCRIPT"},
    {243, "/BLOCKQUOTE"},
};

static_assert(std::size(kTagNames) == 198);
static_assert(std::ranges::all_of(kTagNames,
                                  [](const TTagName& t) {
                                      std::int32_t length = 0;
                                      return TagHash(t.word, length) == t.hash &&
                                             length == static_cast<std::int32_t>(t.word.size());
                                  }),
              "a tag is listed under the wrong hash");

constexpr TKeywordTable<kTagHashes, TTagName> kTags(kTagNames);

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
};

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------

const THTMLHighlighter::TDispatchTable THTMLHighlighter::kDispatch = [] {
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
            if (range_ == continued)
                range_ = rngHtmlTag;
            return;
        }
    }
    range_ = continued;
}

void THTMLHighlighter::EntityProc()
{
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
    range_ = rngHtmlText;
}

void THTMLHighlighter::TagOpenProc()
{
    ++run_;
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
        run_ += length;
        range_ = rngHtmlTag;
        break;
    }
    case rngHtmlValue:
        tokenKind_ = tokValue;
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
            if (line_[end] == ';')
                range_ = rngHtmlEntity;
            else
                run_ = end;
            return;
        }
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
    const char* candidate = line_ + run_;
    const int hash = TagHash(std::string_view(candidate, static_cast<std::size_t>(lineLength_ - run_)), length);
    const auto same = [](std::string_view word, const char* c) { return SameValues(word, c, kTagValues); };
    return kTags.Find(hash, candidate, length, same) ? tokKeyword : tokUndefinedTag;
}

}  // namespace vor
