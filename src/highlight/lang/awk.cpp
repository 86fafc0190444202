#include "highlight/lang/awk.h"

#include <algorithm>
#include <array>

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TAWKTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "AWK Script",
    .DefaultFilter = "AWK Script (*.awk)|*.awk",
    .SampleSource = "# Sums the sizes of the files listed by ls -l\n"
                    "BEGIN { FS = \" \"; total = 0 }\n"
                    "$1 ~ /^-/ {\n"
                    "    total += $5\n"
                    "    if (length($9) > 20) next\n"
                    "    printf(\"%-20s %d\\n\", $9, $5)\n"
                    "}\n"
                    "END { print \"Total:\", total / 1024, \"KB in\", NR, \"lines\" }\n",
    .IdentifierChars = kAsciiLetters | kDigits | kAccentedLetters,
    .Comments = {"#", "", ""},
};

// Words run over letters, digits and '_' (the editor's word characters leave '_' out).
constexpr TCharTable kWordChars = kIdentChars;

// Pairs a word with the kind it is coloured as, so one search answers both whether the word is
// known and which class it belongs to.
struct TKeyword {
    std::string_view word;
    TAWKTokenKind kind;
};

// In the stored order of their classes.
constexpr TKeyword kKeywords[] = {
    // System values.
    {"ARGC", tokSysVar}, {"ARGIND", tokSysVar}, {"ARGV", tokSysVar}, {"CONVFMT", tokSysVar},
    {"ENVIRON", tokSysVar}, {"ERRNO", tokSysVar}, {"FIELDWIDTH", tokSysVar}, {"FILENAME", tokSysVar},
    {"FNR", tokSysVar}, {"FS", tokSysVar}, {"IGNORECASE", tokSysVar}, {"NF", tokSysVar}, {"NR", tokSysVar},
    {"OFMT", tokSysVar}, {"OFS", tokSysVar}, {"ORS", tokSysVar}, {"RLENGTH", tokSysVar}, {"RS", tokSysVar},
    {"RSTART", tokSysVar}, {"SUBSEP", tokSysVar},
    // Internal functions.
    {"atan2", tokInterFunc}, {"close", tokInterFunc}, {"cos", tokInterFunc}, {"delete", tokInterFunc},
    {"exp", tokInterFunc}, {"gsub", tokInterFunc}, {"index", tokInterFunc}, {"int", tokInterFunc},
    {"jindex", tokInterFunc}, {"jlength", tokInterFunc}, {"jsubstr", tokInterFunc}, {"length", tokInterFunc},
    {"log", tokInterFunc}, {"match", tokInterFunc}, {"printf", tokInterFunc}, {"rand", tokInterFunc},
    {"sin", tokInterFunc}, {"split", tokInterFunc}, {"sprintf", tokInterFunc}, {"sqrt", tokInterFunc},
    {"srand", tokInterFunc}, {"strftime", tokInterFunc}, {"sub", tokInterFunc}, {"substr", tokInterFunc},
    {"system", tokInterFunc}, {"systime", tokInterFunc}, {"tolower", tokInterFunc}, {"toupper", tokInterFunc},
    // Reserved words.
    {"BEGIN", tokKey}, {"break", tokKey}, {"continue", tokKey}, {"do", tokKey}, {"else", tokKey},
    {"END", tokKey}, {"exit", tokKey}, {"for", tokKey}, {"function", tokKey}, {"getline", tokKey},
    {"if", tokKey}, {"print", tokKey}, {"return", tokKey}, {"while", tokKey}, {"next", tokKey},
};

// One term for each class: system values, internal functions, reserved words. Adding or removing a
// word means changing the term of its class.
static_assert(std::size(kKeywords) == 20 + 28 + 15);

// The list searched by name: sorted, and letter case counts.
constexpr auto kSortedKeywords = [] {
    // Sorts a copy, so the list above keeps its stored order. The order is by character code,
    // which puts upper case before lower: "SUBSEP" comes before "atan2".
    std::array<TKeyword, std::size(kKeywords)> sorted{};
    std::ranges::copy(kKeywords, sorted.begin());
    std::ranges::sort(sorted, {}, &TKeyword::word);
    return sorted;
}();

// Equal words are neighbours after sorting, so comparing neighbours finds every duplicate. With a
// duplicate, the kind found would depend on how the sort placed the two entries.
static_assert(std::ranges::adjacent_find(kSortedKeywords, {}, &TKeyword::word) == kSortedKeywords.end(),
              "a word is listed twice");

// The lengths of the words (none is longer than 63) and their first letters: most identifiers
// are no keyword and need no search.
constexpr std::uint64_t kKeywordLengths = [] {
    std::uint64_t lengths = 0;
    for (const TKeyword& keyword : kKeywords)
        lengths |= std::uint64_t{1} << keyword.word.size();
    return lengths;
}();
constexpr TCharTable kKeywordStarts = [] {
    TCharTable starts{};
    for (const TKeyword& keyword : kKeywords)
        starts[static_cast<unsigned char>(keyword.word.front())] = true;
    return starts;
}();

TAWKTokenKind KindOfWord(std::string_view word)
{
    if (word.size() > 63 || ((kKeywordLengths >> word.size()) & 1) == 0 ||
        !kKeywordStarts[static_cast<unsigned char>(word.front())])
        return tokIdentifier;
    const auto* found = std::ranges::lower_bound(kSortedKeywords, word, {}, &TKeyword::word);
    return found != kSortedKeywords.end() && found->word == word ? found->kind : tokIdentifier;
}

}  // namespace

constexpr TAWKHighlighter::TDispatchTable TAWKHighlighter::kDispatch = [] {
    // Characters not assigned below keep these defaults, so braces and commas reach SymbolProc,
    // while round and square brackets are redirected to BracketProc.
    TDispatchTable table = FamilyDispatch(&TAWKHighlighter::IdentProc, &TAWKHighlighter::SymbolProc);
    auto& r = table.routines;
    r['!'] = &TAWKHighlighter::ExclamationProc;
    r['"'] = &TAWKHighlighter::StringProc;
    r['\''] = &TAWKHighlighter::StringProc;
    r['#'] = &TAWKHighlighter::CommentProc;
    r['$'] = &TAWKHighlighter::FieldProc;
    // '/' is handled as an operator, so a pattern such as /^-/ is scanned as four one-character
    // symbols.
    for (const unsigned char c : std::string_view("%/<=^"))
        r[c] = &TAWKHighlighter::AssignOperatorProc;
    r['*'] = &TAWKHighlighter::StarProc;
    r['>'] = &TAWKHighlighter::GreaterProc;
    r['&'] = &TAWKHighlighter::AmpersandProc;
    r['|'] = &TAWKHighlighter::BarProc;
    for (const unsigned char c : std::string_view("()[]"))
        r[c] = &TAWKHighlighter::BracketProc;
    r['+'] = &TAWKHighlighter::PlusProc;
    r['-'] = &TAWKHighlighter::MinusProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TAWKHighlighter::NumberProc;
    r['?'] = &TAWKHighlighter::QuestionProc;
    return table;
}();

TAWKHighlighter::TAWKHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TAWKHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    const auto colon = line.rfind(':');
    lastColon_ = colon == std::string_view::npos ? -1 : static_cast<std::int32_t>(colon);
    unclosedQuoteUntil_ = {};
    TScanningHighlighter::StartLine(line, lineIndex);
}

// --- Scanner routines -------------------------------------------------------------------------------

void TAWKHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A quote whose closing quote stands on the same line begins a string (a backslash escapes the
// character after it); a quote without one is an identifier of its own.
void TAWKHighlighter::StringProc()
{
    std::int32_t& unclosedUntil = unclosedQuoteUntil_[Current() == '"' ? 0 : 1];
    const TShapeEnd string = run_ < unclosedUntil ? TShapeEnd{unclosedUntil, false}
                                                  : QuotedEnd(line_, lineLength_, run_, TQuoteEscape::qeBackslash);
    if (!string.closed)
        unclosedUntil = string.end;
    tokenKind_ = string.closed ? tokString : tokIdentifier;
    run_ = string.closed ? string.end : run_ + 1;
}

// $1, $23: a field by number is an identifier; '$' before anything else is a symbol.
void TAWKHighlighter::FieldProc()
{
    // "$NF" fails this test, so '$' becomes a symbol and "NF" is scanned next as a system value.
    if (!kDigits[Char(run_ + 1)]) {
        SymbolProc();
        return;
    }
    tokenKind_ = tokIdentifier;
    // The first step passes the '$', the others the digits: for "$23" at position 0, run_ ends at
    // 3.
    do
        ++run_;
    while (kDigits[Current()]);
}

// Never takes more than two characters, so "**=" gives "**" and then "=".
void TAWKHighlighter::OperatorProc(std::string_view followers)
{
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, followers);
}

// Covers "!=" and "!~" as well as a single '!'.
void TAWKHighlighter::ExclamationProc() { OperatorProc("=~"); }
void TAWKHighlighter::AssignOperatorProc() { OperatorProc("="); }
void TAWKHighlighter::StarProc() { OperatorProc("*="); }
void TAWKHighlighter::GreaterProc() { OperatorProc(">="); }
void TAWKHighlighter::PlusProc() { OperatorProc("+="); }
void TAWKHighlighter::MinusProc() { OperatorProc("-="); }

// Looks at two characters at a time: "|||" is the symbol "||" and then a single '|' as an
// identifier.
void TAWKHighlighter::DoubledProc()
{
    if (line_[run_ + 1] == line_[run_]) {
        tokenKind_ = tokSymbol;
        run_ += 2;
    } else {
        tokenKind_ = tokIdentifier;
        ++run_;
    }
}

// "&&" is a symbol, a single '&' an identifier; likewise "||" and the pipe.
void TAWKHighlighter::AmpersandProc() { DoubledProc(); }
void TAWKHighlighter::BarProc() { DoubledProc(); }

// A '?' with a ':' after it on the line is the conditional operator; any other is an identifier.
void TAWKHighlighter::QuestionProc()
{
    tokenKind_ = run_ < lastColon_ ? tokSymbol : tokIdentifier;
    ++run_;
}

// Brackets take the identifier colour, not the symbol colour that braces get.
void TAWKHighlighter::BracketProc() { CharTokenProc(tokIdentifier); }

// Digits with a point and an exponent, as a Pascal number runs.
void TAWKHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = DecimalNumberEnd(line_, run_);
}

void TAWKHighlighter::IdentProc()
{
    const std::int32_t start = run_;
    // Takes the first character without testing it, as the dispatch has already chosen this
    // routine for it; the token is thus never empty.
    do
        ++run_;
    while (kWordChars[Current()]);
    tokenKind_ = KindOfWord({line_ + start, static_cast<std::size_t>(run_ - start)});
    // "next file", however many blanks apart, is one reserved word when nothing follows "file"
    // but a blank, a control character or a ';'.
    if (tokenKind_ == tokKey && run_ - start == 4 && std::string_view(line_ + start, 4) == "next") {
        // Looks ahead with a separate position, so when the test below fails run_ still stands
        // after "next" and the blanks are scanned as their own token.
        std::int32_t pos = run_;
        while (line_[pos] == ' ' || line_[pos] == '\t')
            ++pos;
        // pos > run_ demands at least one blank, and the length test keeps the four-character view
        // inside the line. For "next  file;" from 0, run_ is 4 and pos is 6, so the token ends at
        // 10, before the ';'. In "next files" the 's' fails the last test and only "next" is the
        // reserved word.
        if (pos > run_ && pos + 4 <= lineLength_ && std::string_view(line_ + pos, 4) == "file" &&
            (Char(pos + 4) < '!' || line_[pos + 4] == ';'))
            run_ = pos + 4;
    }
}

}  // namespace vor
