#include "highlight/lang/sml.h"

namespace vor {

namespace {

using enum TSMLTokenKind;

// "Reserved word" (41), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "and", "as", "fn", "of", "in", "end", "rec", "case", "op", "val", "sig", "let", "fun",
    "else", "local", "handle", "then", "open", "raise", "while", "where", "with", "infix", "andalso",
    "type", "include", "orelse", "sharing", "infixr", "nonfix", "abstype", "eqtype", "datatype", "functor",
    "struct", "exception", "signature", "withtype", "structure"
};

constexpr TWordClass<TSMLTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TSMLTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// A type variable: quotes, then letters, digits and '_'.
constexpr TCharTable kQuotes = CharsOf("'");

constexpr THighlighterInfo kInfo{
    .LanguageName = "Standard ML",
    .DefaultFilter = "Standard ML Files (*.sml)|*.sml",
    .SampleSource = "(* Binary trees and their sizes *)\n"
                    "datatype 'a tree = Leaf | Node of 'a tree * 'a * 'a tree\n"
                    "\n"
                    "fun size Leaf = 0\n"
                    "  | size (Node (l, _, r)) = size l + 1 + size r\n"
                    "\n"
                    "val sample = Node (Leaf, #\"x\", Leaf)\n"
                    "val message = \"size: \" ^ Int.toString (size sample)\n"
                    "val average = real (size sample) / 2.0\n",
    .Comments = {"", "(*", "*)"},
};

}  // namespace

constexpr TSMLHighlighter::TDispatchTable TSMLHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TSMLHighlighter::IdentProc, &TSMLHighlighter::UnknownProc);
    auto& r = table.routines;
    r['"'] = &TSMLHighlighter::StringProc;
    r['#'] = &TSMLHighlighter::CharacterProc;
    r['\''] = &TSMLHighlighter::TypeVariableProc;
    r['('] = &TSMLHighlighter::RoundOpenProc;
    for (const char c : std::string_view("*+-/<=>~"))
        r[static_cast<unsigned char>(c)] = &TSMLHighlighter::OperatorProc;
    for (const char c : std::string_view(",.;"))
        r[static_cast<unsigned char>(c)] = &TSMLHighlighter::SymbolProc;
    r[':'] = &TSMLHighlighter::ColonProc;
    r['@'] = &TSMLHighlighter::BasisProc;
    r['^'] = &TSMLHighlighter::BasisProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TSMLHighlighter::NumberProc;
    return table;
}();

TSMLHighlighter::TSMLHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// A backslash escapes the next character; a string not closed ends with its line, since the
// language keeps no state between lines.
void TSMLHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeBackslash);
}

// #"c" is a character: one character or one escape between the quotes. Anything else after the
// number sign (a longer or unclosed literal, or no quote at all) is a syntax error.
void TSMLHighlighter::CharacterProc()
{
    ++run_;
    if (Current() != '"') {
        tokenKind_ = tokSyntaxError;
        return;
    }
    const std::int32_t open = run_;
    const bool closed = SkipQuoted(TQuoteEscape::qeBackslash);
    const std::int32_t inside = run_ - open - 2;
    const bool single = inside == 1 || (inside > 1 && Char(open + 1) == '\\');
    tokenKind_ = closed && single ? tokCharacter : tokSyntaxError;
}

// A type variable such as 'a or ''eq, painted as a string.
void TSMLHighlighter::TypeVariableProc()
{
    tokenKind_ = tokString;
    SkipChars(kQuotes);
    SkipChars(kIdentChars);
}

// (* opens a comment that ends with *) or with the line; a lone bracket is an identifier.
void TSMLHighlighter::RoundOpenProc()
{
    if (Char(run_ + 1) != '*') {
        UnknownProc();
        return;
    }
    tokenKind_ = tokComment;
    run_ += 2;
    SkipPast("*)");
}

void TSMLHighlighter::OperatorProc() { CharTokenProc(tokOperator); }

// :: and :> and := are operators, a lone colon a symbol.
void TSMLHighlighter::ColonProc()
{
    if (Char(run_ + 1) == ':' || Char(run_ + 1) == '>' || Char(run_ + 1) == '=') {
        tokenKind_ = tokOperator;
        run_ += 2;
    } else {
        SymbolProc();
    }
}

void TSMLHighlighter::BasisProc() { CharTokenProc(basis_ ? tokOperator : tokIdentifier); }

// Digits with a fraction and an exponent whose sign is a tilde (1.5E~3), or a hexadecimal or word
// constant (0x1F, 0w7, 0wx1F).
void TSMLHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    if (Current() == '0' && (Char(run_ + 1) == 'x' || Char(run_ + 1) == 'w')) {
        run_ += 2;
        if (Char(run_ - 1) == 'w' && Char(run_) == 'x')
            ++run_;
        SkipChars(kHexDigits);
        return;
    }
    SkipChars(kDigits);
    if (Current() == '.' && kDigits[Char(run_ + 1)]) {
        ++run_;
        SkipChars(kDigits);
    }
    if ((Current() == 'E' || Current() == 'e') &&
        (kDigits[Char(run_ + 1)] || (Char(run_ + 1) == '~' && kDigits[Char(run_ + 2)]))) {
        run_ += 2;
        SkipChars(kDigits);
    }
}

void TSMLHighlighter::IdentProc()
{
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TSMLHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
