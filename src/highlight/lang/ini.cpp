#include "highlight/lang/ini.h"

#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TIniTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "INI file",
    .DefaultFilter = "INI Files (*.ini)|*.ini",
    .SampleSource = "; Settings of the program\n"
                    "[Window]\n"
                    "Left=120\n"
                    "Top=80\n"
                    "Caption=\"Main window\"\n"
                    "\n"
                    "[Recent files]\n"
                    "File1=notes.txt\n",
    .Comments = {";", "", ""},
};

constexpr bool IsQuote(unsigned char c) noexcept { return c == '"' || c == '\''; }

}  // namespace

constexpr TIniHighlighter::TDispatchTable TIniHighlighter::kDispatch = [] {
    // Letters and other characters share WordProc, since a key or a value may begin with either.
    TDispatchTable table = FamilyDispatch(&TIniHighlighter::WordProc, &TIniHighlighter::WordProc);
    auto& r = table.routines;
    r['"'] = &TIniHighlighter::StringProc;
    r['\''] = &TIniHighlighter::StringProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TIniHighlighter::NumberProc;
    r[';'] = &TIniHighlighter::CommentProc;
    r['='] = &TIniHighlighter::EqualsProc;
    r['['] = &TIniHighlighter::SectionProc;
    return table;
}();

TIniHighlighter::TIniHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TIniHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // For "  Left=120" this gives headEnd_ 2 and equalsAt_ 6. Both are set before the base call,
    // so they already fit the new line if that call scans a token.
    headEnd_ = 0;
    while (headEnd_ < static_cast<std::int32_t>(line.size()) && IsBlank(static_cast<unsigned char>(line[headEnd_])))
        ++headEnd_;
    const auto equals = line.find('=');
    equalsAt_ = equals == std::string_view::npos ? -1 : static_cast<std::int32_t>(equals);
    TScanningHighlighter::StartLine(line, lineIndex);
}

// --- Scanner routines -------------------------------------------------------------------------------

void TIniHighlighter::CommentProc()
{
    // The head test comes before any key test, so "; a=b" is a comment in spite of its '='. In
    // "[a];b=1" the ';' is not at the head and starts the key ";b".
    if (!AtLineHead()) {
        WordProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A section name in brackets stands first on its line; the token ends after the ']' or with the line.
void TIniHighlighter::SectionProc()
{
    if (!AtLineHead()) {
        WordProc();
        return;
    }
    tokenKind_ = tokSection;
    SkipPast("]");
}

// The first '=' of the line parts the key from the value; any later one is text of the value.
void TIniHighlighter::EqualsProc()
{
    // In "a==b" the '=' at 1 is the symbol, and the one at 2 starts the text "=b".
    if (run_ != equalsAt_) {
        TextProc();
        return;
    }
    tokenKind_ = tokSymbol;
    ++run_;
}

// Like a Pascal string: a doubled quote stays inside, and the string ends with the line.
void TIniHighlighter::StringProc()
{
    if (InKey()) {
        KeyProc();
        return;
    }
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

void TIniHighlighter::NumberProc()
{
    if (InKey()) {
        KeyProc();
        return;
    }
    tokenKind_ = tokNumber;
    // Dots are taken along with digits, so 1.5.2 is one number, while 80x gives the number 80 and
    // then text. After a number that ends the line, line_ is read at the position just past it,
    // which must be readable.
    do
        ++run_;
    while (kDigits[Current()] || line_[run_] == '.');
}

void TIniHighlighter::WordProc()
{
    if (InKey())
        KeyProc();
    else
        TextProc();
}

// Call this only when InKey() holds, so that the token has at least one character. In "Left  =120"
// end moves from 6 back to 4, leaving two blanks for a space token; blanks inside a name such as
// "File name" stay in the key.
void TIniHighlighter::KeyProc()
{
    tokenKind_ = tokKey;
    std::int32_t end = equalsAt_;
    while (end > run_ + 1 && IsBlank(Char(end - 1)))
        --end;
    run_ = end;
}

void TIniHighlighter::TextProc()
{
    tokenKind_ = tokText;
    // The first character is taken untested, so the scanner always moves on, even from a character
    // that would end the run.
    do
        ++run_;
    while (!IsBlank(Current()) && !IsLineBreakOrEnd(run_) && !IsQuote(Current()));
}

}  // namespace vor
