#include "highlight/lang/css.h"

#include <algorithm>

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TCssTokenKind;
using enum TCssRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Cascading style sheets",
    .DefaultFilter = "Cascading Stylesheets (*.css)|*.css",
    .SampleSource = "/* The page's body */\n"
                    "body\n"
                    "{\n"
                    "  font-family: \"Times New Roman\";\n"
                    "  font-size: 12pt;\n"
                    "}\n",
    .Comments = {"", "/*", "*/"},
};

// Words run over letters, digits, '_' and the minus.
constexpr TCharTable kWordChars = kIdentChars | CharsOf("-");

// A keyword matches a run whose characters have its characters' values: letters by their place in
// the alphabet in either case, '_' 31, the minus -19 (its code less 64), everything else 0 --
// digits too, so any digit matches any other in a keyword.
using TCssValues = std::array<std::int8_t, 256>;
constexpr TCssValues kValues = [] {
    TCssValues values{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 1);
        values[static_cast<std::size_t>(c + 32)] = static_cast<std::int8_t>(c - 'A' + 1);
    }
    values['_'] = 31;
    values['-'] = -19;
    return values;
}();

constexpr bool SameCssValues(std::string_view word, const char* candidate) noexcept
{
    for (std::size_t i = 0; i < word.size(); ++i)
        if (kValues[static_cast<unsigned char>(word[i])] != kValues[static_cast<unsigned char>(candidate[i])])
            return false;
    return true;
}

// Listed by the letters' places in the alphabet and '_' (the minus and the digits count 0 there:
// a candidate equal to a word by its values has the word's hash).
// "Key" (186), in stored order.
constexpr std::string_view kKeyWords[] = {
    "cm", "deg", "em", "pc", "s", "in", "rad", "b-box", "mm", "page", "cue", "ex", "grad", "ms", "Hz", "pt",
    "clear", "px", "clip", "src", "left", "ime-mode", "kHz", "top", "panose-1", "speak", "float", "font", "padding",
    "pitch", "height", "run-in", "line-break", "cap-height", "size", "cue-after", "cue-before", "margin", "pause",
    "right", "marks", "border", "x-height", "ascent", "color", "z-index", "width", "stemh", "slope", "baseline",
    "zoom", "filter", "descent", "top-line", "speak-header", "min-height", "max-height", "unicode-bidi",
    "page-break-after", "word-break", "line-height", "padding-left", "page-break-before", "stemv", "behavior",
    "speech-rate", "min-width", "pitch-range", "mathline", "max-width", "widths", "bottom", "margin-left",
    "border-left", "display", "padding-top", "page-break-inside", "volume", "white-space", "ruby-align", "orphans",
    "content", "text-align", "pause-after", "widows", "margin-top", "border-top", "pause-before", "cursor",
    "font-size", "richness", "background", "caption-side", "counter", "outline", "quotes", "direction",
    "unicode-range", "padding-right", "azimuth", "word-wrap", "stress", "voice-family", "font-family",
    "units-per-em", "elevation", "margin-right", "border-right", "centerline", "border-color", "border-width",
    "font-weight", "play-during", "word-spacing", "empty-cells", "background-image", "border-spacing",
    "layout-grid", "vertical-align", "table-layout", "text-indent", "overflow", "font-style", "position",
    "speak-numeral", "marker-offset", "writing-mode", "text-shadow", "font-variant", "padding-bottom", "overflow-x",
    "list-style", "overflow-y", "border-style", "border-collapse", "definition-src", "margin-bottom",
    "border-bottom", "text-kashida-space", "font-stretch", "border-left-color", "letter-spacing",
    "border-left-width", "layout-grid-mode", "layout-grid-line", "visibility", "ruby-overhang", "border-top-color",
    "list-style-image", "border-top-width", "background-color", "outline-color", "scrollbar-face-color",
    "outline-width", "counter-reset", "border-left-style", "border-right-color", "border-right-width",
    "font-size-adjust", "text-autospace", "scrollbar-base-color", "text-decoration", "border-top-style",
    "outline-style", "layout-grid-type", "text-justify", "ruby-position", "scrollbar-3d-light-color",
    "border-right-style", "list-style-type", "border-bottom-color", "border-bottom-width", "text-transform",
    "counter-increment", "background-attachment", "speak-punctuation", "border-bottom-style", "background-position",
    "scrollbar-shadow-color", "background-position-x", "background-position-y", "scrollbar-arrow-color",
    "scrollbar-dark-shadow-color", "scrollbar-highlight-color", "list-style-position", "text-underline-position"
};

constexpr TWordClass<TCssTokenKind> kWordClasses[] = {{tokKeyword, kKeyWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kAnyCaseUnderscoreLetterValues>(kWordClasses);
constexpr TWordTable<TCssTokenKind, HashLimit<kAnyCaseUnderscoreLetterValues>(kWordClasses),
                     kAnyCaseUnderscoreLetterValues>
    kWords(kHashedWords.items);

constexpr bool IsLetterOrDigit(unsigned char c) noexcept { return kAsciiLetters[c] || kDigits[c]; }

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------

constexpr TCssHighlighter::TDispatchTable TCssHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TCssHighlighter::WordProc, &TCssHighlighter::UnknownProc);
    auto& r = table.routines;
    r['#'] = &TCssHighlighter::ColorNumberProc;
    r['$'] = &TCssHighlighter::ColorNumberProc;
    r['\''] = &TCssHighlighter::StringProc;
    r['('] = &TCssHighlighter::SymbolProc;
    r[')'] = &TCssHighlighter::SymbolProc;
    r['-'] = &TCssHighlighter::MinusProc;
    r['/'] = &TCssHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TCssHighlighter::NumberProc;
    r['{'] = &TCssHighlighter::BraceProc;
    r['}'] = &TCssHighlighter::BraceProc;
    return table;
}();

TCssHighlighter::TCssHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngCssNormal) {}

void TCssHighlighter::NextToken() { ContinueOrDispatch(range_ == rngCssComment, &TCssHighlighter::CommentProc); }

// --- Scanner routines -------------------------------------------------------------------------------

// Double quotes, colons, semicolons and the other punctuation: a double-quoted text is no string.
void TCssHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TCssHighlighter::ColorNumberProc()
{
    tokenKind_ = tokNumber;
    do
        ++run_;
    while (kHexDigits[Current()]);
}

// Braces are painted as strings, with the digits that follow them.
void TCssHighlighter::BraceProc()
{
    tokenKind_ = tokString;
    do
        ++run_;
    while (kDigits[Current()]);
}

void TCssHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    for (++run_;; ++run_) {
        const unsigned char c = Current();
        if (kDigits[c] || c == 'E')
            continue;
        // Two points in a row, and the units em and ex, are not part of the number.
        if (c == '.' && line_[run_ + 1] != '.')
            continue;
        if (c == 'e' && line_[run_ + 1] != 'x' && line_[run_ + 1] != 'm')
            continue;
        return;
    }
}

// A minus after a blank begins a number when a letter or digit follows (or a point and then one);
// one inside a run of other characters is an identifier. The start of the line counts as a blank,
// and a minus after a blank that begins nothing is a symbol.
void TCssHighlighter::MinusProc()
{
    if (run_ == 0 || line_[run_ - 1] == ' ') {
        if (IsLetterOrDigit(Char(run_ + 1))) {
            tokenKind_ = tokNumber;
        } else if (line_[run_ + 1] == '.' && IsLetterOrDigit(Char(run_ + 2))) {
            tokenKind_ = tokNumber;
            ++run_;
        } else {
            tokenKind_ = tokSymbol;
        }
    } else {
        tokenKind_ = tokIdentifier;
    }
    ++run_;
}

void TCssHighlighter::SlashProc()
{
    if (Char(run_ + 1) != '*') {
        SymbolProc();
        return;
    }
    range_ = rngCssComment;
    run_ += 2;
    CommentProc();
}

void TCssHighlighter::CommentProc() { BlockCommentProc(rngCssNormal); }

// Single quotes only, without escapes; a string never goes on to the next line.
void TCssHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // Two more quotes right after the opening one are taken into the string.
    if (line_[run_ + 1] == '\'' && line_[run_ + 2] == '\'')
        run_ += 2;
    do
        ++run_;
    while (!IsLineBreakOrEnd(run_) && line_[run_] != '\'');
    if (!IsEnd(run_))
        ++run_;
}

void TCssHighlighter::WordProc()
{
    std::int32_t length = 0;
    tokenKind_ = kWords.FindRunBy(line_ + run_, kWordChars, SameCssValues, length) ? tokKeyword : tokIdentifier;
    run_ += length;
}

}  // namespace vor
