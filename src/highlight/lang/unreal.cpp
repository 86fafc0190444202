#include "highlight/lang/unreal.h"

namespace vor {

namespace {

using enum TUnrealTokenKind;
using enum TUnrealRange;

// The entry lists FOR, SELF, LOCAL, FALSE and BOOL twice; the second of each stays in the table
// and is never reached, since the first decides.
// "Reserved word" (97), in stored order.
constexpr std::string_view kReservedWords[] = {
    "IF", "EACH", "DO", "CASE", "NAME", "CATCH", "BREAK", "EXEC", "FOR", "SCALE", "ELSE", "VAR", "GUID",
    "FINAL", "FOR", "SELF", "NEW", "INT", "SELF", "LOCAL", "FALSE", "FALSE", "BOOL", "LOCAL", "BOOL",
    "MESH", "LONG", "NONE", "PLANE", "GLOBAL", "MODEL", "COERCE", "VOID", "DELETE", "BYTE", "ENUM", "CLASS",
    "CONFIG", "FLOAT", "SKIP", "FOREACH", "OUT", "THIS", "AUTO", "GOTO", "WHILE", "COLOR", "TRUE",
    "RELIABLE", "STATE", "EVENT", "DEFAULT", "CONST", "NATIVE", "LATENT", "STATIC", "SOUND", "MUTABLE",
    "COORDS", "SUPER", "SWITCH", "EXPANDS", "VECTOR", "ABSTRACT", "LOCALIZED", "STRING", "EXTENDS",
    "PRIVATE", "RETURN", "EXPLICIT", "UNRELIABLE", "HIDEPARENT", "CONTINUE", "REGISTER", "STRUCT",
    "SINGULAR", "FUNCTION", "OPTIONAL", "GLOBALCONFIG", "SIMULATED", "ITERATOR", "PROTECTED", "ROTATOR",
    "OPERATOR", "EDITCONST", "TEXTURE", "INTRINSIC", "TRANSIENT", "REPLICATION", "NOEXPORT", "BOUNDINGBOX",
    "PREOPERATOR", "SCRIPTCONST", "BOUNDINGVOLUME", "POSTOPERATOR", "NATIVEREPLICATION", "DEFAULTPROPERTIES"
};

// "Symbol" (2), in stored order.
constexpr std::string_view kSymbolWords[] = {
    "DOT", "CROSS"
};

// The second class makes two words count as symbols: "Dot" and "Cross" are operators spelled as
// names, so IdentProc gives them tokSymbol although they are scanned like any identifier.
constexpr TWordClass<TUnrealTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokSymbol, kSymbolWords}};
// The sizes follow from the word classes, repeated words included, so the arrays can change
// without a number to update here.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TUnrealTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "Unreal",
    .DefaultFilter = "C++ Files (*.c,*.cpp,*.h,*.hpp)|*.c;*.cpp;*.h;*.hpp",
    .SampleSource = "//=====================================================================\n"
                    "// Lamp: a light that can be switched.\n"
                    "//=====================================================================\n"
                    "class Lamp extends Light\n"
                    "\tplaceable;\n"
                    "\n"
                    "#exec TEXTURE IMPORT NAME=LampIcon FILE=Textures\\Lamp.pcx\n"
                    "\n"
                    "var() config float Brightness;\n"
                    "var bool bOn; /* switched on */\n"
                    "\n"
                    "function Toggle()\n"
                    "{\n"
                    "\tbOn = !bOn;\n"
                    "\tif (bOn && Brightness > 0.5)\n"
                    "\t\tLog(\"Lamp on: \" $ Brightness @ 'Lit');\n"
                    "}\n"
                    "\n"
                    "defaultproperties\n"
                    "{\n"
                    "\tBrightness=1.000000\n"
                    "}\n",
    .IdentifierChars = kIdentChars,
    .Capabilities = {THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry},
    .FilterStoredWhenChanged = true,
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

constexpr TUnrealHighlighter::TDispatchTable TUnrealHighlighter::kDispatch = [] {
    // OtherProc is the fallback for characters that neither the family table nor the lines below
    // give a routine. The order matters, as each assignment replaces the default.
    TDispatchTable table = FamilyDispatch(&TUnrealHighlighter::IdentProc, &TUnrealHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TUnrealHighlighter::StringProc;
    r['\''] = &TUnrealHighlighter::StringProc;
    r['#'] = &TUnrealHighlighter::DirectiveProc;
    // These two are kept out of the symbol list below because they join strings and are painted
    // like them.
    r['$'] = &TUnrealHighlighter::ConcatProc;
    r['@'] = &TUnrealHighlighter::ConcatProc;
    // The slash is missing from this list because it may open a comment and needs SlashProc to
    // look further.
    for (const char c : std::string_view("!%&()*+,-.:;<=>?[]^{|}~"))
        r[static_cast<unsigned char>(c)] = &TUnrealHighlighter::SymbolProc;
    r['/'] = &TUnrealHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TUnrealHighlighter::NumberProc;
    // A backslash is an illegal character only where a token starts with it. Within a string or a
    // directive, the routine scanning that token consumes it.
    for (const char c : std::string_view("\\`\x7F"))
        r[static_cast<unsigned char>(c)] = &TUnrealHighlighter::UnknownProc;
    // The counter is an int because a signed char cannot hold 128 to 255.
    for (int c = 128; c < 256; ++c)
        r[c] = &TUnrealHighlighter::UnknownProc;
    return table;
}();

TUnrealHighlighter::TUnrealHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// An empty line keeps a comment or a continued directive open.
void TUnrealHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TUnrealHighlighter::ContinueProc); }

void TUnrealHighlighter::ContinueProc()
{
    // NextToken comes here only with a range other than normal, so what is not a comment is a
    // continued directive.
    if (range_ == rngComment)
        BlockCommentProc(rngNormal);
    else
        DirectiveProc();
}

// The rest of the line; a backslash at its end continues the directive on the next line (as in
// the C++ highlighter).
void TUnrealHighlighter::DirectiveProc()
{
    tokenKind_ = tokDirective;
    SkipToLineBreak();
    // Decided anew on each line: "#exec A \" leaves rngDirective, so all of the next line is a
    // directive too, and if that one ends without a backslash the range returns to normal. A blank
    // after the backslash also ends the directive, since only the very last character counts. The
    // comparison with tokenPos_ keeps an empty token from looking at a character before its start.
    range_ = run_ > tokenPos_ && Char(run_ - 1) == '\\' ? rngDirective : rngNormal;
}

// A block comment left open here is resumed by ContinueProc, which tests for the same rngComment
// and returns to the same rngNormal.
void TUnrealHighlighter::SlashProc() { SlashCommentProc(rngComment, rngNormal); }

// Strings and names alike: a backslash escapes the next character; they end with the line.
void TUnrealHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeBackslash);
}

// The string operators $ and @.
void TUnrealHighlighter::ConcatProc() { CharTokenProc(tokString); }

void TUnrealHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipCNumber();
}

void TUnrealHighlighter::IdentProc()
{
    // The kind comes from the table entry: "Class" gives tokKey and "dot" gives tokSymbol in any
    // letter case, while "Lamp" is not found and becomes an identifier.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

// Takes one character at a time, so a run of illegal characters becomes as many tokens.
void TUnrealHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

// Painted as space, so these leftover characters are not marked as illegal.
void TUnrealHighlighter::OtherProc() { CharTokenProc(tokSpace); }

}  // namespace vor
