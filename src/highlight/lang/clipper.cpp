/*
 * Scans CA-Clipper source by sending a token's first character to a routine that sets its kind and
 * advances past it. The one thing carried between lines is range_: while it says that a block
 * comment is open, NextToken resumes the comment and leaves the dispatch table aside. Whether a
 * star is a comment or an operator depends on its place in the line. Words are matched in any
 * letter case against a table built at compile time.
 */
#include "highlight/lang/clipper.h"

namespace vor {

namespace {

using enum TCACTokenKind;
using enum TCACRange;

// "Reserved word" (143), in stored order.
constexpr std::string_view kReservedWords[] = {
    "AADD", "IF", "AND", "AT", "GO", "ABS", "BOF", "ASC", "IIF", "EOF", "READ", "CALL", "CHR", "DAY",
    "DATE", "COL", "PACK", "LEN", "DIR", "GET", "FILE", "FIND", "OR", "LOG", "VAL", "FIELD", "MIN", "BEGIN",
    "BREAK", "ENDIF", "CANCEL", "MAX", "CLEAR", "FOR", "SEEK", "ELSE", "LOCK", "ENDDO", "CTOD", "DOW",
    "DTOC", "LOCAL", "INT", "EJECT", "ZAP", "SPACE", "SAY", "EXP", "CDOW", "USE", "PCOL", "FLOCK", "TIME",
    "SAVE", "DECLARE", "ERASE", "JOIN", "NOT", "YEAR", "RECALL", "DELETE", "ENDCASE", "INIT", "CREATE",
    "WAIT", "SUM", "RUN", "CLOSE", "NOTE", "DELETED", "SKIP", "RECNO", "ROW", "INDEX", "LOCATE", "RENAME",
    "ELSEIF", "WHILE", "STR", "EXIT", "DTOS", "RLOCK", "COPY", "AVERAGE", "REPLACE", "LIST", "TRIM", "WORD",
    "FOUND", "PUBLIC", "SELECT", "INKEY", "RELEASE", "TYPE", "UPDATE", "QUIT", "TOTAL", "TEXT", "FIELDNAME",
    "MONTH", "ROUND", "LTRIM", "MEMVAR", "SORT", "STATIC", "PROW", "LOWER", "COUNT", "COMMIT", "CMONTH",
    "SQRT", "UPPER", "UNLOCK", "STORE", "RTRIM", "LASTREC", "EMPTY", "FCOUNT", "SECONDS", "REINDEX",
    "INPUT", "KEYBOARD", "DEVPOS", "DISPLAY", "ANNOUNCE", "PCOUNT", "REPLICATE", "SEQUENCE", "PRIVATE",
    "SETPOS", "RETURN", "PROMPT", "RECCOUNT", "EXTERNAL", "SUBSTR", "RESTORE", "CONTINUE", "VALTYPE",
    "FUNCTION", "REQUEST", "PROCEDURE", "PARAMETERS", "TRANSFORM"
};

// The words are stored in capitals but matched in either case. The sizes below follow from this
// array, so adding a word needs no other constant changed.
constexpr TWordClass<TCACTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TCACTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "CA-Clipper",
    .DefaultFilter = "CA-Clipper Files (*.prg,*.ch,*.inc)|*.prg;*.ch;*.inc",
    .SampleSource = "/* Counts the open orders */\n"
                    "#include \"inkey.ch\"\n"
                    "#define MAX_ORDERS 100\n"
                    "\n"
                    "FUNCTION CountOpen()\n"
                    "   LOCAL nCount := 0\n"
                    "   USE orders NEW\n"
                    "   DO WHILE !EOF() .AND. nCount < MAX_ORDERS\n"
                    "      IF orders->status == 'O'   // still open\n"
                    "         nCount++\n"
                    "      ENDIF\n"
                    "      SKIP\n"
                    "   ENDDO\n"
                    "   @ 10, 20 SAY \"Open: \" + STR(nCount)\n"
                    "RETURN nCount\n",
    // The words of the editor's word operations reach over every printable character.
    .IdentifierChars = CharRange('!', 255),
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

// Starts from the common table and overrides single entries; a character given no routine by
// either falls to UnknownProc.
constexpr TCACHighlighter::TDispatchTable TCACHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TCACHighlighter::IdentProc, &TCACHighlighter::UnknownProc);
    auto& r = table.routines;
    // These become tokens of one character each. ".AND." is therefore an operator, the reserved
    // word and another operator, and "->" is two operators. A number such as ".5" likewise begins
    // with an operator.
    for (const char c : std::string_view("!$&()+,-.:;<=>?@[]{}"))
        r[static_cast<unsigned char>(c)] = &TCACHighlighter::OperatorProc;
    r['"'] = &TCACHighlighter::StringProc;
    // Both quotes share one routine, as the scan of a string differs only in the quote that ends
    // it.
    r['\''] = &TCACHighlighter::StringProc;
    r['#'] = &TCACHighlighter::DirectiveProc;
    r['*'] = &TCACHighlighter::StarProc;
    r['/'] = &TCACHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TCACHighlighter::NumberProc;
    return table;
}();

TCACHighlighter::TCACHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// The range is tested before each token, so a comment left open on one line is taken up at the
// start of the next, before any character of it can be dispatched as code.
void TCACHighlighter::NextToken() { ContinueOrDispatch(range_ == rngComment, &TCACHighlighter::CommentProc); }

// The first range is the one a block comment leaves open, the second the one that holds once it is
// closed. A slash that opens no comment gets the operator kind.
void TCACHighlighter::SlashProc() { SlashCommentProc(rngComment, rngNormal, tokOperator); }

// Given the range to return to when the closing mark is found; it must be the one SlashProc
// passes.
void TCACHighlighter::CommentProc() { BlockCommentProc(rngNormal); }

// A star that begins the line's text comments the line; elsewhere it is an operator.
void TCACHighlighter::StarProc()
{
    // In "   * note" the star is the first text and the whole rest is a comment; in "a * b" it is
    // an operator. A star inside a block comment does not come here, since NextToken has already
    // sent it to CommentProc.
    if (FirstOnLine()) {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else {
        OperatorProc();
    }
}

// Strings in either quote, which they cannot hold; an unclosed string ends with the line.
void TCACHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // With no escape a backslash is an ordinary character, so "c:\" is a complete string, and a
    // doubled quote ends one string and begins another.
    SkipQuoted(TQuoteEscape::qeNone);
}

// The rest of the line.
void TCACHighlighter::DirectiveProc()
{
    tokenKind_ = tokDirective;
    SkipToLineBreak();
}

void TCACHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

// Identifiers run over letters, digits and '_' only: the wide word characters above serve the
// editor's word operations, not the scanner.
void TCACHighlighter::IdentProc()
{
    // The scan stops at the first character outside kIdentChars, so "orders->status" gives the
    // word "orders" and leaves the arrow to OperatorProc.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    // A null result means that the word is not reserved. Otherwise the kind comes from the table,
    // so a further word class would need no change here.
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TCACHighlighter::OperatorProc() { CharTokenProc(tokOperator); }

// Takes one character and reports it as an identifier, so an unexpected byte cannot hold up the
// scan.
void TCACHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
