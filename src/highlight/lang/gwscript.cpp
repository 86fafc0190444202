#include "highlight/lang/gwscript.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TGWScriptTokenKind;
using enum TGWScriptRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "GW-TEL script",
    .DefaultFilter = "GW-TEL Script Files (*.gws)|*.gws",
    .SampleSource = "// Dials until the line answers\n"
                    "int tries = 0;\n"
                    "bool done = false;\n"
                    "/* at most ten tries,\n"
                    "   two seconds apart */\n"
                    "while (!done && tries < 10) {\n"
                    "    tries++;\n"
                    "    done = dial(\"0123 456789\");\n"
                    "    if (!done) wait(2000);\n"
                    "}\n"
                    "return done;\n",
    .Capabilities = {THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry},
};

// A lower-case letter is worth one more than its upper-case form; the comparison is exact.
constexpr const TLetterValues& kValues = kExactCaseLetterValues;

// "Reserved word" (13), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "char", "for", "break", "else", "int", "false", "bool", "while", "true", "string", "return"
};

constexpr TWordClass<TGWScriptTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TGWScriptTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

}  // namespace

constexpr TGWScriptHighlighter::TDispatchTable TGWScriptHighlighter::kDispatch = [] {
    // The family's table comes first because the assignments below replace its entries; a
    // character left alone by both goes to InvalidProc.
    TDispatchTable table = FamilyDispatch(&TGWScriptHighlighter::IdentProc, &TGWScriptHighlighter::InvalidProc);
    auto& r = table.routines;
    for (const unsigned char c : std::string_view("(),.;?[]{}~"))
        r[c] = &TGWScriptHighlighter::SymbolProc;
    for (const unsigned char c : std::string_view("!%*=^"))
        r[c] = &TGWScriptHighlighter::AssignOperatorProc;
    r['&'] = &TGWScriptHighlighter::AmpersandProc;
    r['+'] = &TGWScriptHighlighter::PlusProc;
    r['-'] = &TGWScriptHighlighter::MinusProc;
    r[':'] = &TGWScriptHighlighter::ColonProc;
    r['|'] = &TGWScriptHighlighter::BarProc;
    // One routine serves both angle brackets, as it compares the next character with the current
    // one.
    r['<'] = &TGWScriptHighlighter::ShiftProc;
    r['>'] = &TGWScriptHighlighter::ShiftProc;
    r['"'] = &TGWScriptHighlighter::StringProc;
    r['\''] = &TGWScriptHighlighter::StringProc;
    r['/'] = &TGWScriptHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TGWScriptHighlighter::NumberProc;
    return table;
}();

TGWScriptHighlighter::TGWScriptHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TGWScriptHighlighter::NextToken() { ContinueOrDispatch(range_ == rngComment, &TGWScriptHighlighter::CommentProc); }

// --- Scanner routines -------------------------------------------------------------------------------

// As C strings and characters: a backslash escapes the next character; a string ends with its line.
void TGWScriptHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeBackslash);
}

// "//" comments to the end of the line, "/*" up to "*/" over lines, "/=" and '/' are symbols.
void TGWScriptHighlighter::SlashProc()
{
    if (Char(run_ + 1) == '/' || Char(run_ + 1) == '*')
        SlashCommentProc(rngComment, rngNormal);
    else
        AssignOperatorProc();
}

void TGWScriptHighlighter::CommentProc() { BlockCommentProc(rngNormal); }

// Decimal, floating and 0x hexadecimal numbers.
void TGWScriptHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = CNumberEnd(line_, run_);
}

void TGWScriptHighlighter::IdentProc()
{
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Exact) ? tokKey : tokIdentifier;
}

// The at sign and every character no other routine takes.
void TGWScriptHighlighter::InvalidProc() { CharTokenProc(tokInvalid); }

// The operators of C, longest first.
void TGWScriptHighlighter::OperatorProc(std::string_view followers)
{
    tokenKind_ = tokSymbol;
    // The followers are a set of single characters, not a sequence: "&=" allows "&&" and "&=", but
    // "&&=" gives "&&" and then "=".
    run_ = OperatorEnd(line_, lineLength_, run_, followers);
}

void TGWScriptHighlighter::AssignOperatorProc() { OperatorProc("="); }
void TGWScriptHighlighter::AmpersandProc() { OperatorProc("&="); }
void TGWScriptHighlighter::PlusProc() { OperatorProc("+="); }
void TGWScriptHighlighter::MinusProc() { OperatorProc("-=>"); }
void TGWScriptHighlighter::ColonProc() { OperatorProc(":"); }
void TGWScriptHighlighter::BarProc() { OperatorProc("|="); }

// <<=, <<, <= and <; >>=, >>, >= and >.
void TGWScriptHighlighter::ShiftProc()
{
    tokenKind_ = tokSymbol;
    const char c = line_[run_];
    // A doubled bracket starts the operator test at its second character: in "<<=" that is the
    // second '<', which takes the '=' and makes one symbol of three. "<>" gives two symbols.
    if (line_[run_ + 1] == c)
        run_ = OperatorEnd(line_, lineLength_, run_ + 1, "=");
    else
        run_ = OperatorEnd(line_, lineLength_, run_, "=");
}

}  // namespace vor
