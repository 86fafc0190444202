#include "highlight/lang/vbscript.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TVBScriptTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "MS VBScript",
    .DefaultFilter = "VBScript Files (*.vbs)|*.vbs",
    .SampleSource = "' Lists the files of a folder\n"
                    "Option Explicit\n"
                    "Dim fso, folder, file, count\n"
                    "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"
                    "Set folder = fso.GetFolder(\"C:\\Temp\")\n"
                    "count = 0\n"
                    "For Each file In folder.Files\n"
                    "    If file.Size > 1024 Then count = count + 1\n"
                    "Next\n"
                    "WScript.Echo \"Large files: \" & count & \" since \" & #1/1/2000#\n",
    .Comments = {"'", "", ""},
};

// "Reserved word" (84), in stored order.
constexpr std::string_view kReservedWords[] = {
    "If", "Each", "Me", "Do", "And", "As", "End", "In", "Dim", "Case", "Call", "Is", "On", "Mod", "Get", "Or", "To",
    "Rem", "Let", "Like", "Imp", "EndIf", "For", "Debug", "Else", "Sub", "New", "False", "Eqv", "Set", "Wend",
    "Then", "Erase", "Long", "ReDim", "Not", "Byte", "Enum", "Class", "Shared", "ByRef", "ElseIf", "LSet", "Xor",
    "While", "GoTo", "Loop", "Exit", "Double", "Null", "With", "ByVal", "RSet", "Next", "Public", "Select",
    "Boolean", "True", "Event", "Single", "Type", "Stop", "Const", "Static", "Error", "Until", "Integer", "Empty",
    "Resume", "Variant", "Nothing", "TypeOf", "Option", "Private", "Explicit", "Function", "Optional", "Randomize",
    "Currency", "Preserve", "ParamArray", "RaiseEvent", "Implements", "property"
};

constexpr TWordClass<TVBScriptTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TVBScriptTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

}  // namespace

// The general fill comes first and the single characters override it.
constexpr TVBScriptHighlighter::TDispatchTable TVBScriptHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TVBScriptHighlighter::IdentProc, &TVBScriptHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TVBScriptHighlighter::StringProc;
    r['#'] = &TVBScriptHighlighter::DateProc;
    // The unsigned loop variable serves directly as a non-negative index.
    for (const unsigned char c : std::string_view("&()*+,-./:;=^{}"))
        r[c] = &TVBScriptHighlighter::SymbolProc;
    r['\''] = &TVBScriptHighlighter::CommentProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TVBScriptHighlighter::NumberProc;
    r['<'] = &TVBScriptHighlighter::LowerProc;
    r['>'] = &TVBScriptHighlighter::GreaterProc;
    return table;
}();

TVBScriptHighlighter::TVBScriptHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// --- Scanner routines -------------------------------------------------------------------------------

// A doubled quote stays inside; a string ends with its line.
void TVBScriptHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// A date between two '#' signs, painted as a string; it too ends with its line.
void TVBScriptHighlighter::DateProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeNone);
}

// <, <= and <>; >, >=.
void TVBScriptHighlighter::LowerProc()
{
    tokenKind_ = tokSymbol;
    // The last argument is a set of possible second characters, not a sequence: <= and <> take two
    // characters, <a stops after the first.
    run_ = OperatorEnd(line_, lineLength_, run_, "=>");
}

void TVBScriptHighlighter::GreaterProc()
{
    tokenKind_ = tokSymbol;
    // With = alone in the set, >< gives two tokens.
    run_ = OperatorEnd(line_, lineLength_, run_, "=");
}

void TVBScriptHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// Digits with a point and an exponent, as a Pascal number runs.
void TVBScriptHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // No line length is passed, so the scan has to stop on the characters it reads.
    run_ = DecimalNumberEnd(line_, run_);
}

// Rem is listed as a reserved word and is painted as one; only the quote begins a comment.
void TVBScriptHighlighter::IdentProc()
{
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Any) ? tokKey : tokIdentifier;
}

// The token kinds have none for unknown characters, so these are painted as identifiers.
void TVBScriptHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
