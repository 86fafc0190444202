/*
 * Scans YAML one line at a time and gives each token a kind, carrying open block scalars, open
 * quotes and flow depth to the next line in the packed range. StartLine first settles whether the
 * line belongs to an open block scalar, then the base class scans its first token. NextToken
 * handles line ends, block content and open quotes itself and leaves the rest to a table indexed
 * by character. Routines whose character turns out to have no special meaning fall back to
 * PlainProc. Key and dash columns noted along the line tell BlockHeaderProc how far a block scalar
 * must be indented.
 */
#include "highlight/lang/yaml.h"

#include <algorithm>

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TYAMLTokenKind;

// "Reserved word": the plain scalars that mean a boolean or nothing (9, in any letter case).
constexpr std::string_view kLiterals[] = {"true", "false", "null", "yes", "no", "on", "off", "~", "y"};
constexpr TWordClass<TYAMLTokenKind> kWordClasses[] = {{tokKey, kLiterals}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TYAMLTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// Wide enough for 0x1F, 1_000, 12:30 and 2024-01-15; LooksNumeric demands a leading digit
// separately, so a word of hex letters such as "face" is no number.
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("._+-xXoO:");
constexpr TCharTable kBlockHeaderChars = kDigits | CharsOf("+-");
constexpr TCharTable kLiteralChars = CharRange(33, 255) - CharsOf(",[]{}:#");

// The depth has four bits in the range. The block parent is stored plus one in sixteen bits, so
// 0xFFFE is the largest that fits.
constexpr int kMaxFlow = 15;
constexpr int kMaxBlockParent = 0xFFFE;
constexpr std::uint32_t kIndentFixed = 1U << 6;

constexpr THighlighterInfo kInfo{
    .LanguageName = "YAML",
    .DefaultFilter = "YAML Files (*.yaml,*.yml)|*.yaml;*.yml",
    .SampleSource = "%YAML 1.2\n"
                    "---\n"
                    "# The services of the build\n"
                    "name: builder\n"
                    "version: 2.1\n"
                    "enabled: true\n"
                    "defaults: &defaults\n"
                    "  image: \"debian:stable\"\n"
                    "  tags: [linux, 'x86_64']\n"
                    "jobs:\n"
                    "  - <<: *defaults\n"
                    "    script: |\n"
                    "      make all\n"
                    "      make check   # not a comment\n"
                    "    when: !!str on_success\n"
                    "...\n",
    .Comments = {"#", "", ""},
};

[[nodiscard]] bool LooksNumeric(std::string_view text) noexcept
{
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    // Infinity may carry a sign, but not-a-number is compared with the whole text and may not.
    if (text.substr(i) == ".inf" || text.substr(i) == ".Inf" || text == ".nan" || text == ".NaN")
        return true;
    if (i < text.size() && text[i] == '.')
        ++i;
    // After an optional sign and point a digit must follow: "-.5" passes, while "-" and "." do
    // not.
    if (i >= text.size() || !kDigits[static_cast<unsigned char>(text[i])])
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return kNumberChars[static_cast<unsigned char>(c)]; });
}

}  // namespace

// Letters, digits and whatever gets no entry below start a plain scalar; white space, line breaks
// and the line's end keep the family's routines.
constexpr TYAMLHighlighter::TDispatchTable TYAMLHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TYAMLHighlighter::PlainProc, &TYAMLHighlighter::PlainProc);
    auto& r = table.routines;
    r['#'] = &TYAMLHighlighter::CommentProc;
    r['-'] = &TYAMLHighlighter::DashProc;
    r['.'] = &TYAMLHighlighter::DotProc;
    r['?'] = &TYAMLHighlighter::IndicatorProc;
    r[':'] = &TYAMLHighlighter::IndicatorProc;
    r['\''] = &TYAMLHighlighter::QuoteProc;
    r['"'] = &TYAMLHighlighter::QuoteProc;
    r['&'] = &TYAMLHighlighter::AnchorProc;
    r['*'] = &TYAMLHighlighter::AnchorProc;
    r['!'] = &TYAMLHighlighter::TagProc;
    r['|'] = &TYAMLHighlighter::BlockHeaderProc;
    r['>'] = &TYAMLHighlighter::BlockHeaderProc;
    r['['] = &TYAMLHighlighter::FlowOpenProc;
    r['{'] = &TYAMLHighlighter::FlowOpenProc;
    r[']'] = &TYAMLHighlighter::FlowCloseProc;
    r['}'] = &TYAMLHighlighter::FlowCloseProc;
    r[','] = &TYAMLHighlighter::CommaProc;
    r['%'] = &TYAMLHighlighter::DirectiveProc;
    return table;
}();

TYAMLHighlighter::TYAMLHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// Replaces the whole range, so callers must pass Flow() to keep the depth. Clamping holds it at 0
// after a surplus closer and at 15 after a sixteenth opener. A block with parent 2 packs as (3 <<
// 8) | 1 = 769, plus 64 once its indentation is fixed.
void TYAMLHighlighter::SetRange(TOpen open, int flow, int blockParent, bool indentFixed) noexcept
{
    std::uint32_t packed = open | (static_cast<std::uint32_t>(std::clamp(flow, 0, kMaxFlow)) << 2);
    if (open == openBlock)
        packed |= (static_cast<std::uint32_t>(std::clamp(blockParent, -1, kMaxBlockParent) + 1) << 8) |
                  (indentFixed ? kIndentFixed : 0U);
    range_ = static_cast<TYAMLRange>(packed);
}

bool TYAMLHighlighter::IsFlowIndicator(unsigned char c) const noexcept
{
    return c == ',' || c == '[' || c == ']' || c == '{' || c == '}';
}

// A block scalar goes on over blank lines and lines indented beyond its parent, as far as its
// first line is.
void TYAMLHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    std::size_t spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ')
        ++spaces;
    indent_ = static_cast<std::int32_t>(spaces);
    lastKeyColumn_ = lastDashColumn_ = -1;
    afterDocumentMarker_ = false;
    // -1 is a real parent, meaning that even unindented lines belong, so "none" needs another
    // value.
    pendingBlockParent_ = -2;
    blockContent_ = false;
    if (Open() == openBlock) {
        const int parent = static_cast<int>((static_cast<std::uint32_t>(range_) >> 8) & 0xFFFFU) - 1;
        const bool blank = std::all_of(line.begin(), line.end(),
                                       [](char c) { return IsBlank(static_cast<unsigned char>(c)); });
        blockContent_ = blank || indent_ > parent;
        // The first line that is not blank fixes the indentation: with 4 spaces the parent becomes
        // 3, so a later line with 2 ends the scalar. Blank lines neither end it nor fix anything.
        if (!blockContent_)
            SetRange(openNothing, 0);
        else if (!blank && (static_cast<std::uint32_t>(range_) & kIndentFixed) == 0)
            SetRange(openBlock, 0, indent_ - 1, true);
    }
    // Comes last because the base method scans the first token at once and relies on the fields
    // set above.
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TYAMLHighlighter::NextToken()
{
    tokenPos_ = run_;
    // The block range is entered only at the line's end, so a comment after the header is still
    // scanned normally. It must precede LineBreakProc, which returns from here with the end token.
    if (IsEnd(run_) && pendingBlockParent_ != -2) {
        SetRange(openBlock, 0, pendingBlockParent_);
        pendingBlockParent_ = -2;
    }
    if (LineBreakProc())
        return;
    if (blockContent_) {
        if (run_ == 0 && IsBlank(Current())) {
            SpaceProc();
        } else {
            tokenKind_ = tokBlock;
            SkipToLineBreak();
        }
        return;
    }
    switch (Open()) {
    case openSingle:
        QuotedBodyProc('\'');
        return;
    case openDouble:
        QuotedBodyProc('"');
        return;
    default:
        Dispatch();
    }
}

// --- Scanner routines -------------------------------------------------------------------------------

// A '#' comments only where a blank or the line's start comes before it.
void TYAMLHighlighter::CommentProc()
{
    if (run_ > 0 && !IsBlank(Char(run_ - 1))) {
        PlainProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TYAMLHighlighter::DashProc()
{
    // A marker counts only in column 0 with a blank or the end after it; "-5" goes on to PlainProc
    // and becomes a number.
    if (run_ == 0 && LooksAt("---") && IsBlankOrEnd(3)) {
        tokenKind_ = tokDocument;
        run_ = 3;
        afterDocumentMarker_ = true;
    } else if (IsBlankOrEnd(run_ + 1)) {
        lastDashColumn_ = run_;
        CharTokenProc(tokSymbol);
    } else {
        PlainProc();
    }
}

void TYAMLHighlighter::DotProc()
{
    if (run_ == 0 && LooksAt("...") && IsBlankOrEnd(3)) {
        tokenKind_ = tokDocument;
        run_ = 3;
    } else {
        PlainProc();
    }
}

// '? ' and ': ' are indicators, and in a flow collection a ':' right after a key.
void TYAMLHighlighter::IndicatorProc()
{
    // Inside a flow collection {"a":1} needs no blank after its colon.
    if (IsBlankOrEnd(run_ + 1) || (Current() == ':' && Flow() > 0))
        CharTokenProc(tokSymbol);
    else
        PlainProc();
}

void TYAMLHighlighter::QuoteProc()
{
    const unsigned char quote = Current();
    ++run_;
    // Set before the body is scanned, so that a quote left open at the line's end carries over to
    // the next line.
    SetRange(quote == '\'' ? openSingle : openDouble, Flow());
    QuotedBodyProc(quote);
}

// '…' doubles its quote to hold one; "…" knows backslash escapes.
void TYAMLHighlighter::QuotedBodyProc(unsigned char quote)
{
    tokenKind_ = tokString;
    // False on a continuation line, where the token starts at the position itself; its column
    // would not be the key's.
    const bool openedHere = Char(tokenPos_) == quote && run_ > tokenPos_;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        // The escaped character is skipped, so \" does not close the scalar. A backslash last on
        // the line is taken alone, keeping the position off the break.
        if (quote == '"' && c == '\\' && !IsLineBreakOrEnd(run_ + 1)) {
            run_ += 2;
            continue;
        }
        ++run_;
        if (c != quote)
            continue;
        if (quote == '\'' && Current() == '\'') {
            ++run_;
            continue;
        }
        SetRange(openNothing, Flow());
        std::int32_t after = run_;
        while (IsBlank(Char(after)))
            ++after;
        // A quoted key stays a string token, but its column is noted for a block scalar opened
        // after it.
        if (openedHere && Char(after) == ':' && (IsBlankOrEnd(after + 1) || Flow() > 0))
            lastKeyColumn_ = tokenPos_;
        return;
    }
}

// &anchor and *alias.
void TYAMLHighlighter::AnchorProc()
{
    if (IsBlankOrEnd(run_ + 1)) {
        PlainProc();
        return;
    }
    tokenKind_ = tokAnchor;
    do
        ++run_;
    while (!IsBlankOrEnd(run_) && !(Flow() > 0 && IsFlowIndicator(Current())));
}

// !tag, !!type, !prefix!name and !<verbatim>.
void TYAMLHighlighter::TagProc()
{
    tokenKind_ = tokTag;
    if (Char(run_ + 1) == '<') {
        SkipPast(">");
        return;
    }
    do
        ++run_;
    while (!IsBlankOrEnd(run_) && !(Flow() > 0 && IsFlowIndicator(Current())));
}

// | and > with their indicators (|-, >+, |2) open a block scalar on the following lines.
void TYAMLHighlighter::BlockHeaderProc()
{
    std::int32_t end = run_ + 1;
    while (kBlockHeaderChars[Char(end)])
        ++end;
    if (!IsBlankOrEnd(end) || Flow() > 0) {
        PlainProc();
        return;
    }
    tokenKind_ = tokSymbol;
    // A key outranks a dash: in "- a: |" the parent is column 2, not 0. A header alone at column 4
    // gets parent 3, so lines at its own column belong; after "---" the parent is -1.
    if (lastKeyColumn_ >= 0)
        pendingBlockParent_ = lastKeyColumn_;
    else if (lastDashColumn_ >= 0)
        pendingBlockParent_ = lastDashColumn_;
    else
        pendingBlockParent_ = afterDocumentMarker_ ? -1 : run_ - 1;
    run_ = end;
}

void TYAMLHighlighter::FlowOpenProc()
{
    SetRange(Open(), Flow() + 1);
    CharTokenProc(tokSymbol);
}

void TYAMLHighlighter::FlowCloseProc()
{
    // Brackets and braces share one depth, so either closer lowers it.
    SetRange(Open(), Flow() - 1);
    CharTokenProc(tokSymbol);
}

void TYAMLHighlighter::CommaProc() { CharTokenProc(tokSymbol); }

// %YAML and %TAG begin their lines.
void TYAMLHighlighter::DirectiveProc()
{
    if (run_ != 0) {
        PlainProc();
        return;
    }
    tokenKind_ = tokDirective;
    do
        ++run_;
    while (!IsLineBreakOrEnd(run_) && !(Current() == '#' && IsBlank(Char(run_ - 1))));
    // Gives the blanks before a comment or the line's end back to the next token; stops at the '%'
    // at the latest.
    while (IsBlank(Char(run_ - 1)))
        --run_;
}

// A plain scalar runs to ": ", " #" or the line's end (in a flow collection also to its
// indicators), without the blanks after it; before ": " it is a key.
void TYAMLHighlighter::PlainProc()
{
    const bool flow = Flow() > 0;
    const std::int32_t start = run_;
    // The first character is taken unchecked, so a '#' or ':' handed over by another routine still
    // moves the scan forward.
    std::int32_t end = ++run_;
    bool key = false;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == ':' && (IsBlankOrEnd(run_ + 1) || (flow && IsFlowIndicator(Char(run_ + 1))))) {
            key = true;
            break;
        }
        if ((c == '#' && IsBlank(Char(run_ - 1))) || (flow && IsFlowIndicator(c)))
            break;
        ++run_;
        // `end` trails behind blanks, so "name : x" yields the key "name" and leaves the blank to
        // the next token.
        if (!IsBlank(c))
            end = run_;
    }
    run_ = end;
    if (key) {
        tokenKind_ = tokMapKey;
        lastKeyColumn_ = start;
        return;
    }
    const std::string_view text(line_ + start, static_cast<std::size_t>(end - start));
    std::int32_t length = 0;
    // The word must fill the whole scalar: "yes" is reserved, "yes sir" is an identifier.
    if (kWords.FindRun(line_ + start, kLiteralChars, TLetterCase::Any, length) && length == end - start)
        tokenKind_ = tokKey;
    else
        tokenKind_ = LooksNumeric(text) ? tokNumber : tokIdentifier;
}

}  // namespace vor
