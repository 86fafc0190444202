#include "highlight/lang/vb.h"

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TVBTokenKind;

// "Reserved word" (213), in stored order.
constexpr std::string_view kReservedWords[] = {
    "ddb", "if", "each", "me", "and", "do", "as", "cdbl", "abs", "end", "asc", "tab", "iif", "mid", "eof",
    "dim", "rgb", "base", "fv", "beep", "call", "case", "is", "on", "chr", "loc", "date", "dir", "len",
    "mod", "get", "name", "lof", "or", "cdate", "log", "val", "tan", "to", "atn", "clng", "rnd", "cos",
    "begin", "let", "hex", "spc", "pv", "imp", "oct", "dateadd", "clear", "for", "fix", "seek", "sgn",
    "line", "lcase", "lock", "err", "else", "chdir", "sub", "sin", "new", "csng", "int", "left", "cvar",
    "kill", "set", "rate", "space", "eqv", "ccur", "irr", "sln", "exp", "cint", "wend", "time", "cbool",
    "then", "long", "syd", "erase", "ucase", "redim", "pmt", "not", "circle", "open", "raise", "now", "npv",
    "byte", "form", "nper", "sqr", "class", "close", "mkdir", "datediff", "object", "cbyte", "lset",
    "shell", "elseif", "str", "goto", "xor", "put", "while", "mirr", "isdate", "ipmt", "exit", "loop",
    "double", "with", "second", "cstr", "pset", "trim", "rmdir", "right", "rset", "hour", "next", "filelen",
    "public", "command", "array", "select", "gosub", "boolean", "width", "timer", "ppmt", "freefile",
    "single", "cverr", "reset", "lbound", "chdrive", "stop", "month", "module", "const", "compare", "ltrim",
    "static", "curdir", "format", "weekday", "error", "write", "until", "unlock", "ubound", "print",
    "integer", "rtrim", "empty", "instr", "input", "msgbox", "deftype", "resume", "minute", "switch",
    "qbcolor", "isobject", "variant", "datepart", "string", "nothing", "isnull", "getobject", "option",
    "private", "datevalue", "fileattr", "isarray", "filecopy", "getattr", "dateserial", "return", "environ",
    "explicit", "typename", "system", "function", "version", "sendkeys", "iserror", "setattr", "doevents",
    "strcomp", "randomize", "isempty", "currency", "vartype", "createobject", "timevalue", "filedatetime",
    "isnumeric", "strconv", "timeserial", "appactivate", "attribute", "ismissing", "property"
};

// "Comment" (1), in stored order.
constexpr std::string_view kCommentWords[] = {
    "rem"
};

// The class a word is listed in decides its token kind: "rem" stands alone in the second class, so
// IdentProc gets tokComment for it.
constexpr TWordClass<TVBTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokComment, kCommentWords}};
// Word count and table limit are computed from kWordClasses, so adding a word needs no other
// constant changed.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TVBTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "Visual Basic",
    .DefaultFilter = "Visual Basic Files (*.bas)|*.bas",
    .SampleSource = "' Totals the amounts of a range\n"
                    "Option Explicit\n"
                    "Public Function Total(ByVal First As Long, ByVal Last As Long) As Double\n"
                    "    Dim i As Long, Sum As Double\n"
                    "    For i = First To Last\n"
                    "        Sum = Sum + Cells(i, 2) * 1.5\n"
                    "    Next i\n"
                    "    If Sum <> 0 Then MsgBox \"Total: \" & Sum & \" on \" & #1/31/2000#\n"
                    "    Rem the result\n"
                    "    Total = Sum\n"
                    "End Function\n",
    .Comments = {"'", "", ""},
};

}  // namespace

// FamilyDispatch fills the whole table first; the assignments after it override single characters,
// so they must stay below it.
constexpr TVBHighlighter::TDispatchTable TVBHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TVBHighlighter::IdentProc, &TVBHighlighter::UnknownProc);
    auto& r = table.routines;
    r['"'] = &TVBHighlighter::StringProc;
    r['#'] = &TVBHighlighter::DateProc;
    r['\''] = &TVBHighlighter::ApostropheProc;
    // The cast keeps the index non-negative where char is signed. < and > are left out because
    // they may take a second character.
    for (const char c : std::string_view("&()*+,-./:;=^{}"))
        r[static_cast<unsigned char>(c)] = &TVBHighlighter::SymbolProc;
    // A number starts at a digit: .5 gives the symbol . and then the number 5.
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TVBHighlighter::NumberProc;
    r['<'] = &TVBHighlighter::LowerProc;
    r['>'] = &TVBHighlighter::GreaterProc;
    return table;
}();

TVBHighlighter::TVBHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// A doubled quote stays inside; an unclosed string ends with the line.
void TVBHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // In "a""b" the middle pair does not close the string, so all six characters form one token.
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// A date literal between two number signs, as a string without doubling.
void TVBHighlighter::DateProc()
{
    tokenKind_ = tokString;
    // Step over the opening sign first, or the search would stop at it. #1/31/2000# then becomes
    // one token of 11 characters.
    ++run_;
    SkipPast("#");
}

void TVBHighlighter::ApostropheProc()
{
    // A quote inside a string does not get here, since StringProc has already passed it.
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TVBHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

// <, <= and <>.
void TVBHighlighter::LowerProc()
{
    // SymbolProc sets the kind and takes the <, so Current() below is the character after it: <>
    // is one token, while in <a the token ends after one character.
    SymbolProc();
    if (Current() == '=' || Current() == '>')
        ++run_;
}

// > and >=.
void TVBHighlighter::GreaterProc()
{
    // Here < is not accepted as a second character, so >< gives two tokens.
    SymbolProc();
    if (Current() == '=')
        ++run_;
}

// The word Rem makes the rest of the line a comment.
void TVBHighlighter::IdentProc()
{
    // The scan moves past the whole word, known or not; the result is null for a word in neither
    // class.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
    // The whole word was looked up, so a name such as Remark does not start a comment.
    if (tokenKind_ == tokComment)
        SkipToLineBreak();
}

void TVBHighlighter::SymbolProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
}

// There is no token kind for unknown characters, so they are painted as identifiers.
void TVBHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
