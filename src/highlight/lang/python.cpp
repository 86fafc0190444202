/*
 * Splits Python source into tokens, one for each call of NextToken. A call either goes on with a
 * triple-quoted string left open by an earlier line or picks a handler from kDispatch by the
 * character at the position. The handler sets tokenKind_ and moves run_ past the token. The state
 * kept between lines is range_: StringProc changes it when three quotes open a string, and
 * TripleStringRest changes it back once the closing three are found.
 */
#include "highlight/lang/python.h"

#include "base/color.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TPythonTokenKind;
using enum TPythonRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Python",
    .DefaultFilter = "Python Files (*.py)|*.py",
    .SampleSource = "#!/usr/bin/env python\n"
                    "import sys, os\n"
                    "# Greets whoever is named on the command line\n"
                    "if len(sys.argv)==1:\n"
                    "    print 'Whom shall I greet?'\n"
                    "    sys.exit(1)\n",
    .FilterStoredWhenChanged = true,
    .Comments = {"#", "", ""},
};

// Letters of either case alike, '_' 31, digits 0.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;

// "Reserved word" (25), in stored order.
constexpr std::string_view kReservedWords[] = {
    "Def", "If", "Del", "In", "Len", "Elif", "Lambda", "Break", "Exec", "For", "Else", "Range", "Global", "Raise",
    "From", "Class", "Pass", "While", "Try", "Except", "Print", "Finally", "Import", "Return", "Continue"
};

// The words are hashed at compile time with kValues, which treats both cases of a letter alike, so
// "Def" in the list also matches def. The hashes and the table must use the same kValues.
constexpr TWordClass<TPythonTokenKind> kWordClasses[] = {{tokKeyword, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TPythonTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

constexpr TCharTable kUnknownChars = CharsOf("!%?\\`|~") | CharRange(127, 255);

}  // namespace

constexpr TPythonHighlighter::TDispatchTable TPythonHighlighter::kDispatch = [] {
    // FamilyDispatch has to come first: the assignments after it replace its choices.
    TDispatchTable table = FamilyDispatch(&TPythonHighlighter::IdentProc, &TPythonHighlighter::SymbolProc);
    auto& r = table.routines;
    for (std::size_t c = 0; c < 256; ++c)
        if (kUnknownChars[c])
            r[c] = &TPythonHighlighter::UnknownProc;
    r['"'] = &TPythonHighlighter::DoubleQuoteProc;
    r['#'] = &TPythonHighlighter::CommentProc;
    r['$'] = &TPythonHighlighter::HexProc;
    r['\''] = &TPythonHighlighter::ApostropheProc;
    r['.'] = &TPythonHighlighter::PointProc;
    for (std::size_t c = '0'; c <= '9'; ++c)
        r[c] = &TPythonHighlighter::NumberProc;
    r['<'] = &TPythonHighlighter::LowerProc;
    r['>'] = &TPythonHighlighter::GreaterProc;
    // A NUL inside a line is a character Python does not use.
    table.innerNul = &TPythonHighlighter::UnknownProc;
    return table;
}();

TPythonHighlighter::TPythonHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngPythonNormal) {}

void TPythonHighlighter::NextToken()
{
    ContinueOrDispatch(range_ == rngPythonTripleApos || range_ == rngPythonTripleQuote,
                       &TPythonHighlighter::TripleStringRest);
}

void TPythonHighlighter::UnknownProc() { PairTokenProc(tokUnknown, {}); }

void TPythonHighlighter::SymbolProc() { PairTokenProc(tokSymbol, {}); }

void TPythonHighlighter::PointProc() { PairTokenProc(tokSymbol, ")."); }  // .) and ..

void TPythonHighlighter::LowerProc() { PairTokenProc(tokSymbol, "=>"); }  // <= and <>

void TPythonHighlighter::GreaterProc() { PairTokenProc(tokSymbol, "="); }  // >=

void TPythonHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TPythonHighlighter::HexProc()
{
    tokenKind_ = tokNumber;
    // Without a hex digit after it, the $ alone is the token.
    ++run_;
    SkipChars(kHexDigits);
}

void TPythonHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    // Digits, e, E and single points all join the number: 1.5e3 is one token, while 1e+5 stops at
    // the sign, after 1e.
    for (;; ++run_) {
        const unsigned char c = Current();
        if (c == '.' && line_[run_ + 1] == '.')  // "1..2" is a number followed by the symbol ..
            return;
        if (!kDigits[c] && c != 'E' && c != 'e' && c != '.')
            return;
    }
}

void TPythonHighlighter::IdentProc()
{
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Any) ? tokKeyword : tokIdentifier;
}

void TPythonHighlighter::DoubleQuoteProc() { StringProc('"', rngPythonTripleQuote); }

void TPythonHighlighter::ApostropheProc() { StringProc('\'', rngPythonTripleApos); }

void TPythonHighlighter::StringProc(char quote, TPythonRange tripleRange)
{
    tokenKind_ = tokString;
    // The second character ahead is read only if the first is a quote. An empty string "" fails
    // this test and is closed by the loop below.
    if (line_[run_ + 1] == quote && line_[run_ + 2] == quote) {
        run_ += 3;
        // Set before the call, because TripleStringRest picks the closing quotes by the range.
        range_ = tripleRange;
        TripleStringRest();
        return;
    }
    // No escapes: the next quote closes the string. Unclosed, it ends with the line.
    do
        ++run_;
    while (line_[run_] != quote && !IsLineBreakOrEnd(run_));
    if (!IsEnd(run_))
        ++run_;
}

void TPythonHighlighter::TripleStringRest()
{
    tokenKind_ = tokString;
    // Without a match the range stays, so NextToken resumes the string on the next line.
    if (SkipPast(range_ == rngPythonTripleApos ? "'''" : "\"\"\""))
        range_ = rngPythonNormal;
}

}  // namespace vor
