/*
 * Splits lines of Baan 4GL source into tokens for highlighting. A table indexed by character picks
 * the routine for each token, which sets tokenKind_ and moves run_ past the text. Words may
 * contain '$' and '.', and are looked up in a hash table built at compile time from the reserved
 * words and the variables. Nothing is remembered between lines, because comments and strings end
 * with their line.
 */
#include "highlight/lang/baan.h"

namespace vor {

namespace {

using enum TBaanTokenKind;

// The entry's words cut short after nine characters (static_ca, reinterpr, __fastcal, __declspe,
// __interrup) stay as given: stored settings may rely on the list.
// "Reserved word" (111), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "cdecl", "case", "char", "catch", "break", "endif", "for", "table", "else", "new", "false",
    "int", "bool", "defined", "long", "void", "delete", "pascal", "from", "enum", "class", "float",
    "domain", "friend", "this", "goto", "auto", "while", "_cdecl", "signed", "double", "where", "null",
    "try", "public", "inline", "true", "select", "default", "using", "stdcall", "const", "static", "union",
    "mutable", "fastcall", "namespace", "finally", "typeid", "sizeof", "short", "typedef", "strip$",
    "switch", "selectdo", "_pascal", "throw", "extern", "__far", "endselect", "string", "__cdecl",
    "private", "import", "template", "__based", "unsigned", "volatile", "return", "export", "explicit",
    "typename", "__near", "register", "struct", "continue", "_stdcall", "function", "sql.close", "virtual",
    "__self", "wchar_t", "__int32", "__int16", "__int8", "__int64", "_fastcall", "protected", "static_ca",
    "operator", "__pascal", "__loadds", "__thread", "_import", "reinterpr", "__fastcal", "__try",
    "__segname", "__declspe", "__rtti", "_export", "__stdcall", "__except", "interrupt", "__segment",
    "__import", "__fortran", "__export", "__interrup"
};

// "Variable" (2), in stored order.
constexpr std::string_view kVariables[] = {
    "date.num", "brp.open"
};

// The kind paired with a list is the one IdentProc gives its words. A new class needs its own list
// and a pair here.
constexpr TWordClass<TBaanTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokVariable, kVariables}};
// No letter values are named here, in HashLimit or in TWordTable, so all three rely on their
// defaults. Giving one of them other values means giving them to all three, or lookups would miss
// stored words.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TBaanTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// Identifiers run over these: table fields (tccom.name) and string routines (strip$) are one word.
constexpr TCharTable kBaanIdentChars = kIdentChars | CharsOf("$.");

// IdentifierChars adds the same '$' and '.' as kBaanIdentChars does for the scanner. Change both
// together, so that the editor's idea of a word stays in line with the tokens.
constexpr THighlighterInfo kInfo{
    .LanguageName = "Baan 4GL",
    .DefaultFilter = "Baan 4GL Files (*.cln)|*.cln",
    .SampleSource = "|****************************************************\n"
                    "| Shows the name of an item\n"
                    "|****************************************************\n"
                    "#include <bic_global>\n"
                    "\n"
                    "table ttcibd001\n"
                    "\n"
                    "function show.item(string item.code(16))\n"
                    "{\n"
                    "\tlong found\n"
                    "\tselect tcibd001.dsca from tcibd001\n"
                    "\twhere tcibd001.item = :item.code\n"
                    "\tselectdo\n"
                    "\t\tmessage(\"Item: %s\", strip$(tcibd001.dsca))\n"
                    "\t\tfound = 1\n"
                    "\tendselect\n"
                    "}\n",
    .IdentifierChars = kFamilyIdentifierChars | CharsOf("$."),
    .Comments = {"|", "", ""},
};

}  // namespace

constexpr TBaanHighlighter::TDispatchTable TBaanHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TBaanHighlighter::IdentProc, &TBaanHighlighter::SymbolProc);
    auto& r = table.routines;
    r['|'] = &TBaanHighlighter::CommentProc;
    r['"'] = &TBaanHighlighter::StringProc;
    r['\''] = &TBaanHighlighter::StringProc;
    r['#'] = &TBaanHighlighter::DirectiveProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TBaanHighlighter::NumberProc;
    // The cast keeps the index from being negative where char is signed, should a character above
    // 0x7F be added to this string.
    for (const char c : std::string_view("?\\`\x7F"))
        r[static_cast<unsigned char>(c)] = &TBaanHighlighter::UnknownProc;
    // Takes up where 0x7F in the string above leaves off, so the whole upper half of the table
    // goes to UnknownProc, replacing whatever the family's defaults put there.
    for (int c = 128; c < 256; ++c)
        r[c] = &TBaanHighlighter::UnknownProc;
    return table;
}();

TBaanHighlighter::TBaanHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TBaanHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A doubled quote stays inside; an unclosed string ends with the line.
void TBaanHighlighter::StringProc()
{
    // Both quote characters lead here. "say ""hi""" is a single string token.
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// The number sign and the directive's name (#include, #define); what follows is scanned as usual.
void TBaanHighlighter::DirectiveProc()
{
    tokenKind_ = tokDirective;
    // Steps over the '#', which is not an identifier character and would stop SkipChars at once.
    ++run_;
    // Uses the plain set without '$' and '.', unlike IdentProc. In "#include <bic_global>" the
    // token ends before the blank; in "# include" it is the '#' alone, and include is then scanned
    // as an ordinary word.
    SkipChars(kIdentChars);
}

void TBaanHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

void TBaanHighlighter::IdentProc()
{
    // The wider set is what lets "date.num", "sql.close" and "strip$" be found: with kIdentChars
    // the scan would stop at "date". It also makes "tcibd001.dsca" one identifier rather than a
    // table and a field.
    const auto* word = ScanWord(kWords, kBaanIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TBaanHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
