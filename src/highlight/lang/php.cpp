/*
 * Cuts PHP source into coloured tokens and remembers in range_ whether a string or block comment
 * is still open. NextToken looks at range_ first: an open construct is continued, and otherwise
 * the dispatch table picks a routine by the next character. Routines that open a string or block
 * comment set range_ before scanning the body and put it back to rngPhpNormal only on finding the
 * end, so an unclosed one is taken up again on the following line. The other routines leave range_
 * alone.
 */
#include "highlight/lang/php.h"

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TPHPTokenKind;
using enum TPHPRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "PHP",
    .DefaultFilter = "PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc",
    .SampleSource = "// Counts down and sums up\n"
                    "function countdown($from)\n"
                    "{\n"
                    "  $total = 0;\n"
                    "  $name = \"counter\";\n"
                    "  print \"Starting the $name\\n\";\n"
                    "  for ($i = 1; $i <= $from; $i++)\n"
                    "    $total += $i;\n"
                    "  $from--;\n"
                    "  $ratio = $total / 1.0;\n"
                    "  @unlink($name); // no complaint when it is missing\n"
                    "}\n",
    .FilterStoredWhenChanged = true,
    .Comments = {"//", "/*", "*/"},
};

// Letters of either case alike, '_' 31, digits 0.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;

// "Reserved word" (55), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "die", "and", "do", "case", "echo", "or", "real", "break", "endif", "for", "eval", "var", "else", "new",
    "false", "int", "global", "float", "class", "object", "elseif", "while", "xor", "exit", "double", "list",
    "endfor", "array", "true", "include", "default", "const", "isset", "static", "print", "integer", "empty",
    "unset", "endwhile", "switch", "string", "extends", "require", "return", "continue", "function", "cfunction",
    "endswitch", "highlight_file", "__FILE__", "old_function", "__LINE__", "show_source", "highlight_string"
};

// There is a single class, so IdentProc needs to know only whether a word was found, not its kind.
constexpr TWordClass<TPHPTokenKind> kWordClasses[] = {{tokKeyword, kReservedWords}};
// The table must be built and searched with the same kValues; those treat both letter cases alike,
// which lets "Echo" find "echo".
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TPHPTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

// Tested one character at a time with no check of the number's shape, so "0x1F", "10L" and "1.5e3"
// are each one token.
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("-.LlXx");

}  // namespace

constexpr TPHPHighlighter::TDispatchTable TPHPHighlighter::kDispatch = [] {
    // Every character without a routine below is white space (1..9, 11, 12, 14..32).
    TDispatchTable table = FamilyDispatch(&TPHPHighlighter::IdentProc, &TPHPHighlighter::UnknownProc);
    // A reference, so that the assignments below change the table that is returned.
    auto& r = table.routines;
    // Replaces the family's entry for each character given. The cast keeps a signed char from
    // becoming a negative index.
    const auto set = [&r](std::string_view chars, TScanRoutine routine) {
        for (const char c : chars)
            r[static_cast<unsigned char>(c)] = routine;
    };
    set("!%*^", &TPHPHighlighter::OperatorEqualProc);
    set("\"", &TPHPHighlighter::DoubleQuoteProc);
    set("#", &TPHPHighlighter::HashCommentProc);
    set("$", &TPHPHighlighter::VariableProc);
    set("&+=>|", &TPHPHighlighter::OperatorDoublingProc);
    set("'", &TPHPHighlighter::ApostropheProc);
    set("-", &TPHPHighlighter::MinusProc);
    set("/", &TPHPHighlighter::SlashProc);
    set("<", &TPHPHighlighter::LowerProc);
    set("0123456789", &TPHPHighlighter::NumberProc);
    set("(),.:;?[]{}~", &TPHPHighlighter::SymbolProc);
    set("@", &TPHPHighlighter::InvalidSymbolProc);
    return table;
}();

// The first line begins outside any string or comment.
TPHPHighlighter::TPHPHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngPhpNormal) {}

void TPHPHighlighter::NextToken()
{
    // Must be noted before anything moves run_, since the token is the text between the two.
    tokenPos_ = run_;
    switch (range_) {
    case rngPhpSingleString:
        StringContinuationProc('\'', false);
        break;
    case rngPhpDoubleString:
        StringContinuationProc('"', true);
        break;
    case rngPhpComment:
        // The line break is tested first because CommentBodyProc does not move at a line's end and
        // would give an empty token. range_ is untouched by this path, so a comment goes on across
        // blank lines.
        if (!LineBreakProc()) {
            tokenKind_ = tokComment;
            CommentBodyProc();
        }
        break;
    default:
        // Set before Dispatch, not after it, as the routine called may open a string or comment
        // and store its own range.
        range_ = rngPhpNormal;
        Dispatch();
    }
}

// --- Symbols and operators --------------------------------------------------------------------------

void TPHPHighlighter::SymbolProc() { PairTokenProc(tokSymbol, {}); }

void TPHPHighlighter::OperatorEqualProc() { PairTokenProc(tokSymbol, "="); }  // != %= *= ^=

// The second string lists what may follow: '&' gives "&&" or "&=", and '=' gives "==" or "=>". A
// token has two characters at most, so "===" comes out as "==" and "=".
void TPHPHighlighter::OperatorDoublingProc()
{
    switch (Current()) {
    case '&':
        return PairTokenProc(tokSymbol, "&=");
    case '+':
        return PairTokenProc(tokSymbol, "+=");
    case '=':
        return PairTokenProc(tokSymbol, "=>");
    case '>':
        return PairTokenProc(tokSymbol, "=>");
    default:  // the vertical bar
        return PairTokenProc(tokSymbol, "|=");
    }
}

void TPHPHighlighter::MinusProc() { PairTokenProc(tokSymbol, "-=>"); }  // -- -= ->

// Written out by hand because "<<=" has three characters, one more than PairTokenProc takes.
void TPHPHighlighter::LowerProc()
{
    tokenKind_ = tokSymbol;
    if (line_[run_ + 1] == '<')
        run_ += line_[run_ + 2] == '=' ? 3 : 2;  // <<= and <<
    else
        run_ += line_[run_ + 1] == '=' ? 2 : 1;  // <= and <
}

void TPHPHighlighter::InvalidSymbolProc() { PairTokenProc(tokInvalidSymbol, {}); }

void TPHPHighlighter::UnknownProc() { PairTokenProc(tokUnknown, {}); }

// --- Comments ---------------------------------------------------------------------------------------

void TPHPHighlighter::SlashProc()
{
    if (line_[run_ + 1] == '*') {
        range_ = rngPhpComment;
        tokenKind_ = tokComment;
        run_ += 2;  // so that "/*/" does not close
        CommentBodyProc();
    } else if (line_[run_ + 1] == '/') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else {
        PairTokenProc(tokSymbol, "=");  // /=
    }
}

void TPHPHighlighter::CommentBodyProc()
{
    for (; !IsLineBreakOrEnd(run_); ++run_)
        if (line_[run_] == '*' && line_[run_ + 1] == '/') {
            run_ += 2;
            range_ = rngPhpNormal;
            return;
        }
}

void TPHPHighlighter::HashCommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// --- Names and numbers ------------------------------------------------------------------------------

void TPHPHighlighter::VariableProc()
{
    // There is no keyword test, so "$list" is a variable although "list" is a reserved word. A '$'
    // with no name after it is a token of one character.
    tokenKind_ = tokVariable;
    ++run_;
    SkipChars(kIdentChars);
}

void TPHPHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // The dispatch table guarantees a digit here, so it is taken untested.
    ++run_;
    // "1..5" is the number 1 followed by two points.
    while (kNumberChars[Current()] && !(line_[run_] == '.' && line_[run_ + 1] == '.'))
        ++run_;
}

void TPHPHighlighter::IdentProc()
{
    // ScanWord does both jobs: it moves run_ over the word and tells whether it is in the table.
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Any) ? tokKeyword : tokIdentifier;
}

// --- Strings ----------------------------------------------------------------------------------------

void TPHPHighlighter::ApostropheProc() { StringProc('\'', rngPhpSingleString); }

void TPHPHighlighter::DoubleQuoteProc() { StringProc('"', rngPhpDoubleString); }

void TPHPHighlighter::StringProc(char quote, TPHPRange openRange)
{
    // Assumes the string stays open until its quote is found; at the end of the line this value is
    // what NextToken sees next.
    range_ = openRange;
    tokenKind_ = tokString;
    for (++run_; !IsLineBreakOrEnd(run_); ++run_) {
        // Skipping a doubled backslash as a pair matters for "a\\": the second backslash is passed
        // over together with the first, so the quote after it closes the string.
        if (line_[run_] == '\\' && (line_[run_ + 1] == quote || line_[run_ + 1] == '\\')) {
            ++run_;  // the escaped character
        } else if (line_[run_] == quote) {
            ++run_;
            range_ = rngPhpNormal;
            return;
        }
    }
}

void TPHPHighlighter::StringContinuationProc(char quote, bool backslashEscapesQuote)
{
    // Leaves range_ as it is, so a string stays open across blank lines.
    if (LineBreakProc())
        return;
    tokenKind_ = tokString;
    // Starts at run_ itself, as there is no opening quote to step over here. A quote in the first
    // column therefore closes the string at once, as a token of one character.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (backslashEscapesQuote && line_[run_] == '\\' && line_[run_ + 1] == quote) {
            ++run_;
        } else if (line_[run_] == quote) {
            ++run_;
            range_ = rngPhpNormal;
            return;
        }
    }
}

}  // namespace vor
