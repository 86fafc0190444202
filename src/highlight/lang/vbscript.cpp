#include "highlight/lang/vbscript.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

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
};

constexpr const TLetterValues& kValues = kAnyCaseLetterValues;
constexpr int kKeywordHashes = 134;

struct TKeyword {
    int hash;
    std::string_view word;
};

// Class "Reserved word", by hash.
constexpr TKeyword kKeywords[] = {
    {15, "If"}, {17, "Each"}, {18, "Me"}, {19, "Do"}, {19, "And"}, {20, "As"}, {23, "End"}, {23, "In"},
    {26, "Dim"}, {28, "Case"}, {28, "Call"}, {28, "Is"}, {29, "On"}, {32, "Mod"}, {32, "Get"}, {33, "Or"},
    {35, "To"}, {36, "Rem"}, {37, "Let"}, {37, "Like"}, {38, "Imp"}, {38, "EndIf"}, {39, "For"},
    {39, "Debug"}, {41, "Else"}, {42, "Sub"}, {42, "New"}, {43, "False"}, {44, "Eqv"}, {44, "Set"},
    {46, "Wend"}, {47, "Then"}, {48, "Erase"}, {48, "Long"}, {49, "ReDim"}, {49, "Not"}, {52, "Byte"},
    {53, "Enum"}, {54, "Class"}, {55, "Shared"}, {56, "ByRef"}, {56, "ElseIf"}, {56, "LSet"}, {57, "Xor"},
    {57, "While"}, {57, "GoTo"}, {58, "Loop"}, {58, "Exit"}, {59, "Double"}, {59, "Null"}, {60, "With"},
    {62, "ByVal"}, {62, "RSet"}, {63, "Next"}, {63, "Public"}, {64, "Select"}, {64, "Boolean"}, {64, "True"},
    {66, "Event"}, {66, "Single"}, {66, "Type"}, {70, "Stop"}, {71, "Const"}, {72, "Static"}, {74, "Error"},
    {76, "Until"}, {78, "Integer"}, {79, "Empty"}, {81, "Resume"}, {85, "Variant"}, {87, "Nothing"},
    {87, "TypeOf"}, {89, "Option"}, {91, "Private"}, {98, "Explicit"}, {102, "Function"}, {102, "Optional"},
    {105, "Randomize"}, {107, "Currency"}, {108, "Preserve"}, {112, "ParamArray"}, {118, "RaiseEvent"},
    {126, "Implements"}, {133, "property"},
};

static_assert(std::size(kKeywords) == 84);
static_assert(KeywordsHashedBy(kKeywords, kValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

}  // namespace

constexpr TVBScriptHighlighter::TDispatchTable TVBScriptHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TVBScriptHighlighter::IdentProc, &TVBScriptHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TVBScriptHighlighter::StringProc;
    r['#'] = &TVBScriptHighlighter::DateProc;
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
    run_ = OperatorEnd(line_, lineLength_, run_, "=>");
}

void TVBScriptHighlighter::GreaterProc()
{
    tokenKind_ = tokSymbol;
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
    run_ = DecimalNumberEnd(line_, run_);
}

// Rem is listed as a reserved word and is painted as one; only the quote begins a comment.
void TVBScriptHighlighter::IdentProc()
{
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, kKeywordHashes, length);
    tokenKind_ = kKeywordTable.Find(hash, line_ + run_, length, SameIgnoringCase) ? tokKey : tokIdentifier;
    run_ += length;
}

void TVBScriptHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
