#include "highlight/lang/css.h"

#include <algorithm>

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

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
};

// Words run over letters, digits, '_' and the minus.
constexpr TCharTable kWordChars = kIdentChars | CharsOf("-");

// Letters count by their place in the alphabet in either case, '_' 31, the minus -19 (its code
// less 64), everything else 0 -- digits too, so any digit matches any other in a keyword.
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

constexpr int HashOfWord(std::string_view word)
{
    int hash = 0;
    for (const char c : word)
        hash += kValues[static_cast<unsigned char>(c)];
    return hash;
}

constexpr bool SameCssValues(std::string_view word, const char* candidate) noexcept
{
    for (std::size_t i = 0; i < word.size(); ++i)
        if (kValues[static_cast<unsigned char>(word[i])] != kValues[static_cast<unsigned char>(candidate[i])])
            return false;
    return true;
}

// Only hash values 0..254 are looked up; any other sum, negative ones too, is an identifier.
constexpr int kKeywordHashes = 255;

struct TKeyword {
    int hash;
    std::string_view word;
};

// Class "Key", by hash.
constexpr TKeyword kKeywords[] = {
    {16, "cm"}, {16, "deg"}, {18, "em"}, {19, "pc"}, {19, "s"}, {23, "in"}, {23, "rad"}, {24, "b-box"},
    {26, "mm"}, {29, "page"}, {29, "cue"}, {29, "ex"}, {30, "grad"}, {32, "ms"}, {34, "Hz"}, {36, "pt"},
    {39, "clear"}, {40, "px"}, {40, "clip"}, {40, "src"}, {43, "left"}, {45, "ime-mode"}, {45, "kHz"},
    {51, "top"}, {51, "panose-1"}, {52, "speak"}, {54, "float"}, {55, "font"}, {55, "padding"},
    {56, "pitch"}, {57, "height"}, {57, "run-in"}, {58, "line-break"}, {58, "cap-height"}, {59, "size"},
    {60, "cue-after"}, {61, "cue-before"}, {62, "margin"}, {62, "pause"}, {62, "right"}, {62, "marks"},
    {62, "border"}, {62, "x-height"}, {62, "ascent"}, {63, "color"}, {63, "z-index"}, {64, "width"},
    {65, "stemh"}, {67, "slope"}, {67, "baseline"}, {69, "zoom"}, {70, "filter"}, {70, "descent"},
    {72, "top-line"}, {74, "speak-header"}, {74, "min-height"}, {76, "max-height"}, {76, "unicode-bidi"},
    {78, "page-break-after"}, {78, "word-break"}, {78, "line-height"}, {79, "padding-left"},
    {79, "page-break-before"}, {79, "stemv"}, {80, "behavior"}, {81, "speech-rate"}, {81, "min-width"},
    {82, "pitch-range"}, {82, "mathline"}, {83, "max-width"}, {83, "widths"}, {85, "bottom"},
    {86, "margin-left"}, {86, "border-left"}, {86, "display"}, {87, "padding-top"},
    {88, "page-break-inside"}, {88, "volume"}, {90, "white-space"}, {90, "ruby-align"}, {91, "orphans"},
    {91, "content"}, {93, "text-align"}, {93, "pause-after"}, {93, "widows"}, {94, "margin-top"},
    {94, "border-top"}, {94, "pause-before"}, {94, "cursor"}, {95, "font-size"}, {95, "richness"},
    {96, "background"}, {96, "caption-side"}, {96, "counter"}, {96, "outline"}, {97, "quotes"},
    {97, "direction"}, {97, "unicode-range"}, {98, "padding-right"}, {98, "azimuth"}, {99, "word-wrap"},
    {100, "stress"}, {101, "voice-family"}, {102, "font-family"}, {102, "units-per-em"}, {103, "elevation"},
    {105, "margin-right"}, {105, "border-right"}, {105, "centerline"}, {106, "border-color"},
    {107, "border-width"}, {108, "font-weight"}, {108, "play-during"}, {110, "word-spacing"},
    {111, "empty-cells"}, {112, "background-image"}, {112, "border-spacing"}, {113, "layout-grid"},
    {114, "vertical-align"}, {115, "table-layout"}, {116, "text-indent"}, {116, "overflow"},
    {117, "font-style"}, {117, "position"}, {117, "speak-numeral"}, {118, "marker-offset"},
    {118, "writing-mode"}, {120, "text-shadow"}, {121, "font-variant"}, {121, "padding-bottom"},
    {121, "overflow-x"}, {122, "list-style"}, {122, "overflow-y"}, {124, "border-style"},
    {126, "border-collapse"}, {126, "definition-src"}, {128, "margin-bottom"}, {128, "border-bottom"},
    {128, "text-kashida-space"}, {129, "font-stretch"}, {130, "border-left-color"}, {130, "letter-spacing"},
    {131, "border-left-width"}, {131, "layout-grid-mode"}, {134, "layout-grid-line"}, {136, "visibility"},
    {137, "ruby-overhang"}, {138, "border-top-color"}, {138, "list-style-image"}, {139, "border-top-width"},
    {140, "background-color"}, {140, "outline-color"}, {140, "scrollbar-face-color"}, {141, "outline-width"},
    {144, "counter-reset"}, {148, "border-left-style"}, {149, "border-right-color"},
    {150, "border-right-width"}, {151, "font-size-adjust"}, {151, "text-autospace"},
    {152, "scrollbar-base-color"}, {154, "text-decoration"}, {156, "border-top-style"},
    {158, "outline-style"}, {160, "layout-grid-type"}, {160, "text-justify"}, {164, "ruby-position"},
    {166, "scrollbar-3d-light-color"}, {167, "border-right-style"}, {169, "list-style-type"},
    {172, "border-bottom-color"}, {173, "border-bottom-width"}, {174, "text-transform"},
    {178, "counter-increment"}, {182, "background-attachment"}, {187, "speak-punctuation"},
    {190, "border-bottom-style"}, {194, "background-position"}, {195, "scrollbar-shadow-color"},
    {199, "background-position-x"}, {200, "background-position-y"}, {200, "scrollbar-arrow-color"},
    {210, "scrollbar-dark-shadow-color"}, {213, "scrollbar-highlight-color"}, {220, "list-style-position"},
    {250, "text-underline-position"},
};

static_assert(std::size(kKeywords) == 186);
static_assert(std::ranges::all_of(kKeywords, [](const TKeyword& k) { return HashOfWord(k.word) == k.hash; }),
              "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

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
    const char* word = line_ + run_;
    // The minus lowers the sum, so it is kept whole; outside 0..254 no keyword lies.
    std::int64_t hash = 0;
    std::int32_t length = 0;
    for (; kWordChars[static_cast<unsigned char>(word[length])]; ++length)
        hash += kValues[static_cast<unsigned char>(word[length])];
    const TKeyword* keyword =
        hash >= 0 && hash < kKeywordHashes ? kKeywordTable.Find(static_cast<int>(hash), word, length, SameCssValues) : nullptr;
    tokenKind_ = keyword ? tokKeyword : tokIdentifier;
    run_ += length;
}

}  // namespace vor
