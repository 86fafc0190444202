/*
 * Splits CORBA IDL into tokens, with one routine for each kind of starting character and a range
 * that tells what is still open when a line begins. An open comment, string or character text goes
 * to ContinueProc, and the rest goes through the dispatch table. StringOpenProc and StringProc
 * work together through the range, which says which quote closes the text.
 */
#include "highlight/lang/idl.h"

namespace vor {

namespace {

using enum TIdlTokenKind;
using enum TIdlRange;

// "Reserved word" (35), in stored order.
constexpr std::string_view kReservedWords[] = {
    "in", "case", "FALSE", "local", "enum", "out", "Object", "TRUE", "public", "default", "const", "module",
    "raises", "native", "union", "inout", "switch", "typedef", "oneway", "interface", "abstract", "factory",
    "ValueBase", "custom", "sequence", "private", "unsigned", "readonly", "struct", "context", "exception",
    "attribute", "truncatable", "valuetype", "supports"
};

// "Data type" (13), in stored order.
constexpr std::string_view kDataTypes[] = {
    "char", "any", "long", "fixed", "void", "wchar", "float", "double", "octet", "boolean", "short",
    "string", "wstring"
};

constexpr TWordClass<TIdlTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokDatatype, kDataTypes}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TIdlTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "CORBA IDL",
    .DefaultFilter = "CORBA IDL files (*.idl)|*.idl",
    .SampleSource = "/* The interface of a simple store */\n"
                    "#include <orb.idl>\n"
                    "\n"
                    "module Store {\n"
                    "    typedef sequence<string> Names;\n"
                    "    const long LIMIT = 100;\n"
                    "\n"
                    "    exception NotFound { string name; };\n"
                    "\n"
                    "    interface Catalogue {\n"
                    "        readonly attribute unsigned long count;\n"
                    "        double price(in string item) raises (NotFound);\n"
                    "        oneway void refresh(); // no answer\n"
                    "    };\n"
                    "};\n",
    .IdentifierChars = kFamilyIdentifierChars - kDigits,
    .FilterStoredWhenChanged = true,
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

constexpr TIdlHighlighter::TDispatchTable TIdlHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TIdlHighlighter::IdentProc, &TIdlHighlighter::UnknownProc);
    auto& r = table.routines;
    r['"'] = &TIdlHighlighter::StringOpenProc;
    r['\''] = &TIdlHighlighter::StringOpenProc;
    r['#'] = &TIdlHighlighter::PreprocessorProc;
    // The slash lies just past the span that ends with the dot, and the digits lie between it and
    // the colon, so both get their own routines below. A dot or minus sign starts a symbol, not a
    // number.
    for (int c = 0; c < 256; ++c)
        if ((c >= '(' && c <= '.') || (c >= ':' && c <= '?') || (c >= '[' && c <= ']') || c == '{' || c == '}')
            r[c] = &TIdlHighlighter::SymbolProc;
    r['/'] = &TIdlHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TIdlHighlighter::NumberProc;
    return table;
}();

TIdlHighlighter::TIdlHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// An empty line leaves a comment or a continued text open.
void TIdlHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TIdlHighlighter::ContinueProc); }

void TIdlHighlighter::ContinueProc()
{
    if (range_ == rngComment)
        BlockCommentProc(rngNormal);
    else
        StringProc();
}

void TIdlHighlighter::StringOpenProc()
{
    // The range must be set while the position is still on the quote, since StringProc later picks
    // the closing quote from it.
    range_ = Current() == '"' ? rngString : rngChar;
    ++run_;
    StringProc();
}

// A backslash escapes the next character; one at the end of the line continues the text on the
// next line (as in the C++ highlighter); otherwise an unclosed text ends with the line.
void TIdlHighlighter::StringProc()
{
    tokenKind_ = tokString;
    const bool closed = SkipQuotedBody(range_ == rngString ? '"' : '\'', TQuoteEscape::qeBackslash);
    const bool continued = !closed && run_ > tokenPos_ && Char(run_ - 1) == '\\' && IsEnd(run_);
    if (!continued)
        range_ = rngNormal;
}

// A number sign that begins the line's text starts a preprocessor line; elsewhere it is one
// character.
void TIdlHighlighter::PreprocessorProc()
{
    if (FirstOnLine()) {
        tokenKind_ = tokPreprocessor;
        SkipToLineBreak();
    } else {
        UnknownProc();
    }
}

void TIdlHighlighter::SlashProc() { SlashCommentProc(rngComment, rngNormal); }

void TIdlHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipCNumber();
}

void TIdlHighlighter::IdentProc()
{
    // Case must match: 'long' is a data type and 'readonly' a reserved word, but 'Long' is not
    // found, which gives null and makes it an identifier.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Exact);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

// No token kind exists for stray characters, so they share the identifier's, as does a number sign
// in the middle of a line.
void TIdlHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
