/*
 * Splits Modelica source into highlighter tokens, line by line. NextToken either resumes what an
 * earlier line left open or picks a routine from kDispatch by the character at the position. The
 * range is the state carried between lines: StringOpenProc and SlashProc begin a text or comment,
 * and ContinueProc takes it up again until its close puts rngNormal back. Words are looked up in
 * kWords, a hash table built at compile time from the reserved words.
 */
#include "highlight/lang/modelica.h"

namespace vor {

namespace {

using enum TModelicaTokenKind;
using enum TModelicaRange;

// "Reserved word" (48), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "and", "in", "end", "der", "or", "Real", "for", "else", "final", "block", "false", "package",
    "then", "not", "when", "model", "class", "flow", "elseif", "while", "loop", "true", "public", "record",
    "Boolean", "type", "redeclare", "connect", "partial", "Integer", "input", "assert", "replaceable",
    "discrete", "extends", "parameter", "external", "function", "equation", "algorithm", "constant",
    "terminate", "protected", "connector", "output", "annotation", "nondiscrete"
};

constexpr TWordClass<TModelicaTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TModelicaTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "Modelica",
    .DefaultFilter = "Modelica Files (*.mo)|*.mo",
    .SampleSource = "// A mass on a spring\n"
                    "model Oscillator \"A mass that swings\"\n"
                    "  parameter Real m = 1.0 \"Mass\";\n"
                    "  parameter Real k = 2.5e2 \"Stiffness\";\n"
                    "  Real x(start = 0.1), v;\n"
                    "  /* the equations of motion */\n"
                    "equation\n"
                    "  der(x) = v;\n"
                    "  m * der(v) = -k * x;\n"
                    "  when x > 1 then\n"
                    "    terminate(\"too far\");\n"
                    "  end when;\n"
                    "end Oscillator;\n",
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

// Later assignments win over the entries FamilyDispatch filled in, so the two handlers given there
// keep just the characters not reassigned below. The table is indexed by byte value, hence the
// cast: a plain char may be signed, and a negative index would miss the table.
constexpr TModelicaHighlighter::TDispatchTable TModelicaHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TModelicaHighlighter::IdentProc, &TModelicaHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TModelicaHighlighter::StringOpenProc;
    r['\''] = &TModelicaHighlighter::StringOpenProc;
    r['#'] = &TModelicaHighlighter::DirectiveProc;
    for (const char c : std::string_view("$?\\`\x7F"))
        r[static_cast<unsigned char>(c)] = &TModelicaHighlighter::UnknownProc;
    for (int c = 128; c < 256; ++c)
        r[c] = &TModelicaHighlighter::UnknownProc;
    r['/'] = &TModelicaHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TModelicaHighlighter::NumberProc;
    return table;
}();

TModelicaHighlighter::TModelicaHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// An empty line leaves a comment or a text open.
void TModelicaHighlighter::NextToken()
{
    ContinueOrDispatch(range_ != rngNormal, &TModelicaHighlighter::ContinueProc);
}

void TModelicaHighlighter::ContinueProc()
{
    if (range_ == rngComment)
        BlockCommentProc(rngNormal);
    else
        StringProc();
}

void TModelicaHighlighter::StringOpenProc()
{
    // The quote must be read before the step past it, and the range set before StringProc runs,
    // because StringProc picks the closing quote from the range. In "a'b" the apostrophe therefore
    // closes nothing.
    range_ = Current() == '"' ? rngString : rngQuotedName;
    ++run_;
    StringProc();
}

// A backslash escapes the next character; the text goes on over lines until it closes.
void TModelicaHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // Without a close on this line the range stays as it is, and ContinueProc comes back here on
    // the next line.
    if (SkipQuotedBody(range_ == rngString ? '"' : '\'', TQuoteEscape::qeBackslash))
        range_ = rngNormal;
}

// The rest of the line, as a preprocessor line of the C++ highlighter without continuation.
void TModelicaHighlighter::DirectiveProc()
{
    tokenKind_ = tokDirective;
    SkipToLineBreak();
}

void TModelicaHighlighter::SlashProc() { SlashCommentProc(rngComment, rngNormal); }

void TModelicaHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

void TModelicaHighlighter::IdentProc()
{
    // Letter case counts: "Real" is a reserved word, "real" an identifier. A null result means
    // that no word matched.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Exact);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TModelicaHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
