/*
 * Splits report source into tokens, with brace comments that nest and may run over lines. The
 * nesting depth lives in range_ and is changed only through SetDepth, so a comment left open at a
 * line end is still open on the next line. NextToken hands an open comment to BraceCommentProc and
 * otherwise dispatches on the current character. Words are looked up in one table that holds four
 * classes, whatever their letter case.
 */
#include "highlight/lang/cpm.h"

#include <algorithm>

namespace vor {

namespace {

using enum TCPMTokenKind;
using enum TCPMRange;

// The entry's misspelt "SKIPEMTPTY" stays as given: stored settings may rely on the list.
// "Reserved word" (64), in stored order.
constexpr std::string_view kReservedWords[] = {
    "IF", "OF", "END", "CASE", "FOLD", "BEGIN", "ELSE", "BLOCK", "THEN", "MERGE", "PARAM", "MEMBER", "FLOW",
    "WHILE", "LOOP", "CLIENT", "REPEAT", "GLOBALS", "INCLUDE", "LANGUAGE", "PARENT", "MATCHING", "USEDBY",
    "EXECUTE", "PARSEINC", "VARIABLES", "PDRIVER", "CATEGORY", "METAFLOW", "PRINTER", "CONTINUE",
    "DEFINITION", "OPTIONS", "SORTUP", "PRINTFILE", "OUTPUT", "SORTKEY", "GROUPUP", "SUPPLIER", "COUNTRY",
    "GROUPHEADER", "GROUPKEY", "ENTITYCODE", "CONSTANTS", "ALLENTITIES", "SORTDOWN", "GROUPDOWN",
    "EMPTYSHEET", "GLOBALVARIABLES", "ALLPRODUCTS", "ORGANISATION", "REPORTLEVEL", "VAROPTIONS",
    "SKIPEMTPTY", "GROUPFOOTER", "ALLSUPPLIERS", "STROPTIONS", "ALLPROPERTIES", "GLOBALCONSTANTS",
    "LOWERLEVELSTOO", "PROPERTYGROUP", "DISTINCT_EXECUTE", "SUPPLIESOFMEMBERS", "ALLQUALITYPROPERTIES"
};

// "System functions and variables" (62), in stored order.
constexpr std::string_view kSystemWords[] = {
    "CHR", "DECR", "LOCAL", "INCR", "SUM", "DIVIDE", "RAVAL", "SQR", "FILEEND", "FILEDATE", "LENGTH",
    "ROOT", "ASSIGN", "ROUND", "FOREIGN", "TRUNC", "RASTR", "FILETIME", "FILEDELETE", "MIDSTR",
    "FILEREADLN", "FILECLOSE", "FILEAPPEND", "LTRUNC", "FILESIZE", "COPYFILE", "FILECOPY", "MESSAGEDLG",
    "FILERESET", "LLENSTR", "LEFTSTR", "FILEASSIGN", "SUBTRACT", "FILESORT", "RLENSTR", "STRPOS",
    "LOCASESTR", "READINSTANCE", "EQUALVALUE", "RIGHTSTR", "CENTERSTR", "UPCASESTR", "FILTERSTR",
    "FILEEXISTS", "MULTIPLY", "FILEREWRITE", "FILEWRITELN", "SHOWMESSAGE", "CHARRLENSTR", "LASTINSTANCE",
    "REPEATCOUNT", "STRIPSTR", "EQUALSTRING", "PREVINSTANCE", "CHARREPLACESTR", "NEXTINSTANCE",
    "CHARRLLENSTR", "FIRSTINSTANCE", "ZERORLENSTR", "READREPEATINSTANCE", "PREVREPEATINSTANCE",
    "NEXTREPEATINSTANCE"
};

// "Special variable" (8), in stored order.
constexpr std::string_view kSpecialVariables[] = {
    "V_DATE", "V_FALSE", "V_TIME", "V_TRUE", "V_NONEREAL", "V_PAR_LANGUAGE", "V_PAR_LANGUAGE_FIELDS",
    "V_PAR_LANGUAGE_COUNT"
};

// "SQL keyword" (12), in stored order.
constexpr std::string_view kSQLWords[] = {
    "SQL_ADD", "SQL_EOF", "SQL_MLADD", "SQL_FREE", "SQL_CREATE", "SQL_DUMP", "SQL_NEXT", "SQL_ASFLOAT",
    "SQL_EXECUTE", "SQL_SETVAR", "SQL_ASSTRING", "SQL_MLMULTIADD"
};

// The kind paired with a list is what IdentProc gives to a word found in it: "sql_next" becomes
// tokSQLKey. A new word needs only its entry in the right list.
constexpr TWordClass<TCPMTokenKind> kWordClasses[] = {
    {tokKey, kReservedWords}, {tokSystem, kSystemWords}, {tokSpecialVar, kSpecialVariables}, {tokSQLKey, kSQLWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TCPMTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// Equal to rngNormal, so leaving the outermost comment restores exactly the range that scanning
// starts with.
constexpr std::uint32_t kOutsideComment = 1;
// The greatest depth that fits in the upper 16 bits.
constexpr std::uint32_t kMaxDepth = 0xFFFF;

constexpr THighlighterInfo kInfo{
    .LanguageName = "COAS Product Manager report",
    .DefaultFilter = "CPM reports (*.rdf,*.rif,*.rmf,*.rxf)|*.rdf;*.rif;*.rmf;*.rxf",
    .SampleSource = "{ Lists the suppliers of each product\n"
                    "  { nested remark } }\n"
                    "REPORTLEVEL 2\n"
                    "BEGIN\n"
                    "  ALLPRODUCTS\n"
                    "  IF V_TRUE THEN\n"
                    "    SHOWMESSAGE(LEFTSTR(\"Supplier: \", 10))\n"
                    "    SQL_EXECUTE(\"select * from supplier\")\n"
                    "  END\n"
                    "  REPEAT 3\n"
                    "END\n",
    .FilterStoredWhenChanged = true,
};

}  // namespace

constexpr TCPMHighlighter::TDispatchTable TCPMHighlighter::kDispatch = [] {
    // Fills the whole table before the special cases below overwrite single entries; the order
    // matters.
    TDispatchTable table = FamilyDispatch(&TCPMHighlighter::IdentProc, &TCPMHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TCPMHighlighter::StringProc;
    // These characters, and the bytes from 128 up set below, start no word or symbol here:
    // UnknownProc takes one as a single-character identifier.
    for (const char c : std::string_view("#$'|\x7F"))
        r[static_cast<unsigned char>(c)] = &TCPMHighlighter::UnknownProc;
    for (int c = 128; c < 256; ++c)
        r[c] = &TCPMHighlighter::UnknownProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TCPMHighlighter::NumberProc;
    r['{'] = &TCPMHighlighter::BraceOpenProc;
    return table;
}();

// The starting range has to be given as rngNormal: a range of 0 has a low half of 0 and would read
// as inside a comment.
TCPMHighlighter::TCPMHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// Tests the low half only; SetDepth leaves it 0 for any depth above 0.
bool TCPMHighlighter::InComment() const noexcept { return (static_cast<std::uint32_t>(range_) & 0xFFFF) == 0; }

// The cast to unsigned comes before the shift, so a depth of 0x8000 or more, which sets the sign
// bit of the range, still comes out positive.
std::uint32_t TCPMHighlighter::Depth() const noexcept { return static_cast<std::uint32_t>(range_) >> 16; }

// Depth 0 is outside every comment.
void TCPMHighlighter::SetDepth(std::uint32_t depth) noexcept
{
    // Depth 2 is stored as 0x20000 and depth 0 as 1. The clamp comes before the shift, so a deeper
    // nesting cannot lose its high bits and appear to be shallow.
    range_ = static_cast<TCPMRange>(depth == 0 ? kOutsideComment : std::min(depth, kMaxDepth) << 16);
}

// While a comment is open the dispatch table is bypassed, so quotes, digits and words inside it do
// not become tokens.
void TCPMHighlighter::NextToken() { ContinueOrDispatch(InComment(), &TCPMHighlighter::BraceCommentProc); }

void TCPMHighlighter::BraceOpenProc()
{
    SetDepth(1);
    // Steps past the opening brace, which SetDepth(1) has already counted; the loop in
    // BraceCommentProc would otherwise count it again.
    ++run_;
    BraceCommentProc();
}

void TCPMHighlighter::BraceCommentProc()
{
    tokenKind_ = tokComment;
    // In "{ a { b } c }" the depth goes 1, 2, 1, 0, and only the last brace ends the token. If the
    // line ends earlier, range_ keeps the depth reached for the next line.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (Current() == '{') {
            SetDepth(Depth() + 1);
        } else if (Current() == '}') {
            // Testing for more than 1 keeps the unsigned depth from wrapping below 0.
            SetDepth(Depth() > 1 ? Depth() - 1 : 0);
            if (!InComment()) {
                // The return skips the loop's own increment, so the closing brace is stepped over
                // here to stay part of the comment.
                ++run_;
                return;
            }
        }
    }
}

// A doubled quote stays inside; an unclosed string ends with the line.
void TCPMHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

void TCPMHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

void TCPMHighlighter::IdentProc()
{
    // A word missing from all four lists gives a null result and becomes a plain identifier.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TCPMHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
