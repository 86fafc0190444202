#include "highlight/lang/dfm.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TDfmTokenKind;
using enum TDfmRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Borland Form definition",
    .DefaultFilter = "Borland Form Files (*.dfm;*.xfm)|*.dfm;*.xfm",
    .SampleSource = "object MainForm: TMainForm\n"
                    "  Left = 200\n"
                    "  Top = 108\n"
                    "  Caption = 'Main window'#13'of the program'\n"
                    "  Color = $00FFE0C0\n"
                    "  Font.Style = [fsBold]\n"
                    "  object OkButton: TButton\n"
                    "    Caption = '&OK'\n"
                    "    Glyph.Data = {\n"
                    "      0A0000004C}\n"
                    "  end\n"
                    "end\n",
};

// What follows the '#' of a character code.
constexpr TCharTable kCharCodeChars = kHexDigits | CharsOf("$");

}  // namespace

constexpr TDfmHighlighter::TDispatchTable TDfmHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TDfmHighlighter::IdentProc, &TDfmHighlighter::OtherProc);
    auto& r = table.routines;
    r['#'] = &TDfmHighlighter::CharCodeProc;
    r['$'] = &TDfmHighlighter::HexProc;
    r['\''] = &TDfmHighlighter::StringProc;
    for (const unsigned char c : std::string_view("(),./<=>[]"))
        r[c] = &TDfmHighlighter::SymbolProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TDfmHighlighter::NumberProc;
    r['{'] = &TDfmHighlighter::BraceOpenProc;
    r['}'] = &TDfmHighlighter::BraceCloseProc;
    // These letters begin the three fixed words, so they replace the plain word routine, in both
    // cases because the words match in either. A fixed word with another first letter needs its
    // own pair here, or it stays an identifier.
    r['E'] = &TDfmHighlighter::EProc;
    r['e'] = &TDfmHighlighter::EProc;
    r['I'] = &TDfmHighlighter::IProc;
    r['i'] = &TDfmHighlighter::IProc;
    r['O'] = &TDfmHighlighter::OProc;
    r['o'] = &TDfmHighlighter::OProc;
    return table;
}();

TDfmHighlighter::TDfmHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNone) {}

void TDfmHighlighter::NextToken()
{
    ContinueOrDispatch(range_ != rngNone && Char(run_) != '}', &TDfmHighlighter::CommentProc);
}

// --- Scanner routines -------------------------------------------------------------------------------

// #13, #$0D: a character by its code, part of a string value.
void TDfmHighlighter::CharCodeProc()
{
    tokenKind_ = tokString;
    ++run_;
    SkipChars(kCharCodeChars);
}

void TDfmHighlighter::HexProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    SkipChars(kHexDigits);
}

// As a Pascal string: a doubled quote stays inside; a string ends with its line.
void TDfmHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

void TDfmHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = DecimalNumberEnd(line_, run_);
}

// Binary data in braces is painted as a comment, over as many lines as it takes; the closing
// brace is a token of its own.
void TDfmHighlighter::BraceOpenProc()
{
    range_ = rngComment;
    ++run_;
    CommentProc();
}

void TDfmHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    while (!IsLineBreakOrEnd(run_) && Char(run_) != '}')
        ++run_;
}

void TDfmHighlighter::BraceCloseProc()
{
    tokenKind_ = tokIdentifier;
    range_ = rngNone;
    ++run_;
}

void TDfmHighlighter::FixedWordProc(std::string_view word)
{
    // The character after the word decides whether it is whole: "end" matches the start of
    // "endless", but the 'l' that follows sends it to IdentProc, which takes all seven letters as
    // one identifier.
    if (SameIgnoringCase(word, line_ + run_) && !kIdentChars[Char(run_ + static_cast<std::int32_t>(word.size()))]) {
        tokenKind_ = tokKey;
        run_ += static_cast<std::int32_t>(word.size());
    } else {
        IdentProc();
    }
}

void TDfmHighlighter::EProc() { FixedWordProc("end"); }
void TDfmHighlighter::IProc() { FixedWordProc("inherited"); }
void TDfmHighlighter::OProc() { FixedWordProc("object"); }

void TDfmHighlighter::IdentProc()
{
    tokenKind_ = tokIdentifier;
    SkipChars(kIdentChars);
}

// Signs, colons and every other character are identifiers of their own.
void TDfmHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
