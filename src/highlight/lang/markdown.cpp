/*
 * Splits Markdown into coloured tokens one line at a time, carrying in range_ what a line leaves
 * open for the next: a fence, an HTML block or comment, a code span, or a paragraph. StartLine
 * first classifies the whole line, which either makes it a single token (heading, rule, fence,
 * code, HTML) or marks it as inline text with its quote and list markers measured. NextToken then
 * works through the inline line, serving whatever is already open or measured before it dispatches
 * on the current character. The inline routines look ahead for their closing mark through searches
 * cached per line, and fall back to plain text when there is none.
 */
#include "highlight/lang/markdown.h"

#include <algorithm>

namespace vor {

namespace {

using enum TMarkdownTokenKind;

// Together with the TOpen value in the bits below, these lay out the range: bit 3 the fence
// character, bits 4 to 11 a fence or code span length, bit 12 the paragraph flag. The length must
// stay within kMaxFence, or it would spill into the paragraph flag.
constexpr std::uint32_t kTildeFence = 1U << 3;
constexpr std::uint32_t kLengthShift = 4;
constexpr std::uint32_t kAfterParagraph = 1U << 12;
constexpr std::uint32_t kMaxFence = 0xFF;

// The characters that may begin something other than plain text.
constexpr TCharTable kInlineStarts = CharsOf("\\`*_~[!<");
// The four runs of ASCII punctuation, lying around the digits and the two cases of letters.
constexpr TCharTable kPunctuation = CharRange(33, 47) | CharRange(58, 64) | CharRange(91, 96) | CharRange(123, 126);
constexpr TCharTable kAlphanumeric = kAsciiLetters | kDigits;

// Slots of the forward searches.
constexpr std::size_t kSlotBracket = 11;
// Slots 0 to 10 belong to CloserFrom, so these start at 11; closers_ must have room for all
// fourteen.
constexpr std::size_t kSlotParen = 12;
constexpr std::size_t kSlotGreater = 13;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Markdown",
    .DefaultFilter = "Markdown Files (*.md,*.markdown)|*.md;*.markdown",
    .SampleSource = "# Vormelin\n"
                    "\n"
                    "An editor for *scripts* and **source files**, with `one` key map.\n"
                    "\n"
                    "Building\n"
                    "--------\n"
                    "\n"
                    "> Read [the guide](docs/guide.md \"Guide\") first.\n"
                    "\n"
                    "1. Install the packages\n"
                    "2. Run the build:\n"
                    "\n"
                    "```sh\n"
                    "cmake -S . -B build && cmake --build build\n"
                    "```\n"
                    "\n"
                    "* * *\n"
                    "<!-- a note for the writers -->\n"
                    "![logo](logo.png) and <https://example.org>\n",
    .Comments = {"", "<!--", "-->"},
};

// An empty text counts as blank, which lets a fence or an underline end right at the end of the
// line.
[[nodiscard]] bool IsBlankText(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsBlank(static_cast<unsigned char>(c)); });
}

// Returns 0 when another character stands at the position or the line ends there.
[[nodiscard]] std::size_t RunOf(std::string_view line, std::size_t at, char c) noexcept
{
    std::size_t end = at;
    while (end < line.size() && line[end] == c)
        ++end;
    return end - at;
}

}  // namespace

// The characters given a routine here must also be in kInlineStarts: TextProc stops only at those,
// so one missing there would be swallowed in the middle of a word.
constexpr TMarkdownHighlighter::TDispatchTable TMarkdownHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TMarkdownHighlighter::TextProc, &TMarkdownHighlighter::TextProc);
    auto& r = table.routines;
    r['\\'] = &TMarkdownHighlighter::EscapeProc;
    r['`'] = &TMarkdownHighlighter::BacktickProc;
    r['*'] = &TMarkdownHighlighter::EmphasisProc;
    r['_'] = &TMarkdownHighlighter::EmphasisProc;
    r['~'] = &TMarkdownHighlighter::EmphasisProc;
    r['['] = &TMarkdownHighlighter::BracketProc;
    r['!'] = &TMarkdownHighlighter::BangProc;
    r['<'] = &TMarkdownHighlighter::LessProc;
    return table;
}();

TMarkdownHighlighter::TMarkdownHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// Replaces the whole state, so anything not passed in is lost. The fence argument comes already
// shifted into place, as length << kLengthShift, with kTildeFence added for a tilde fence.
void TMarkdownHighlighter::SetRange(TOpen open, std::uint32_t fence, bool afterParagraph) noexcept
{
    range_ = static_cast<TMarkdownRange>(open | fence | (afterParagraph ? kAfterParagraph : 0U));
}

void TMarkdownHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // Must see range_ as the previous line left it, and must have set the line kind and marker
    // ends before any token of this line is read.
    ClassifyLine(line);
    TCatalogueScanner::StartLine(line, lineIndex);
}

// Decides from the incoming range and the line's beginning how NextToken will treat the line, and
// already sets the range for the next line where the beginning settles it. Constructs still open
// from above are handled first, because inside them a '#' or a '>' starts nothing.
void TMarkdownHighlighter::ClassifyLine(std::string_view line)
{
    const auto packed = static_cast<std::uint32_t>(range_);
    lineKind_ = lkInline;
    markerEnd_ = 0;
    definition_ = false;
    definitionStage_ = 0;
    linkTextEnd_ = linkTargetEnd_ = -1;
    // The cached positions belong to the previous line; -1 is below every search start, so the
    // first search of each slot really runs.
    closers_.fill(-1);

    // Counting stops at four, which is enough to tell an indented line from one that may start a
    // block.
    std::size_t head = 0;
    while (head < line.size() && head < 4 && line[head] == ' ')
        ++head;
    switch (Open()) {
    case openFence: {
        // Closed by a fence of its character at least as long, with nothing after it but blanks.
        const char fence = (packed & kTildeFence) != 0 ? '~' : '`';
        const std::size_t length = RunOf(line, head, fence);
        lineKind_ = lkWhole;
        // A fence opened with four backquotes is not closed by three, but is by five. The opener
        // stored at least 3, so a blank line, with a run of 0, stays code.
        if (head < 4 && length >= ((packed >> kLengthShift) & kMaxFence) && IsBlankText(line.substr(head + length))) {
            wholeKind_ = tokFence;
            SetRange(openNothing);
        } else {
            wholeKind_ = tokCode;
        }
        return;
    }
    case openHtmlBlock:
        // An HTML block ends with a blank line.
        if (IsBlankText(line)) {
            SetRange(openNothing);
        } else {
            lineKind_ = lkWhole;
            wholeKind_ = tokHtml;
        }
        return;
    // The line stays inline: NextToken sees the open comment and goes on with it, and text after
    // its end is scanned as usual.
    case openHtmlComment:
        return;
    case openCodeSpan:
        // A code span goes on over the lines of its paragraph.
        if (IsBlankText(line))
            SetRange(openNothing);
        return;
    default:
        break;
    }
    if (IsBlankText(line)) {
        SetRange(openNothing);
        return;
    }
    if (head == 4) {  // indented: a paragraph's text, or a list item's
        // Block starts are not looked for here, so an indented '#' or '-' is read as inline text.
        // The paragraph flag is kept up for the next line.
        SetRange(openNothing, 0, true);
        return;
    }
    ClassifyBlockStart(line, head);
}

// Tries the block forms in an order that matters: an underline before a rule, since "---" under a
// paragraph is a heading and elsewhere a rule, and a rule before a list marker, since "* * *" also
// begins like a list item. The caller guarantees a line that is not blank, so line[at] exists.
void TMarkdownHighlighter::ClassifyBlockStart(std::string_view line, std::size_t at)
{
    const bool afterParagraph = (static_cast<std::uint32_t>(range_) & kAfterParagraph) != 0;
    const char c = line[at];
    const std::string_view rest = line.substr(at);
    const auto whole = [this](TMarkdownTokenKind kind) {
        lineKind_ = lkWhole;
        wholeKind_ = kind;
    };

    if (c == '`' || c == '~') {
        const std::size_t length = RunOf(line, at, c);
        // A backquote fence may have no further backquote on its line; "```x```" is therefore left
        // to the inline scan as a code span. Tildes have no such limit.
        if (length >= 3 && (c == '~' || rest.substr(length).find('`') == std::string_view::npos)) {
            whole(tokFence);
            // The length is capped to fit its eight bits: a fence of 300 is stored as 255, and any
            // run of 255 or more closes it.
            SetRange(openFence, (std::min<std::uint32_t>(static_cast<std::uint32_t>(length), kMaxFence) << kLengthShift) |
                                    (c == '~' ? kTildeFence : 0U));
            return;
        }
    }
    if (c == '#') {
        const std::size_t length = RunOf(line, at, '#');
        // "##" alone and "## Title" are headings, while "##Title" and seven marks are text.
        if (length <= 6 && (at + length == line.size() || IsBlank(static_cast<unsigned char>(line[at + length])))) {
            whole(tokHeading);
            SetRange(openNothing);
            return;
        }
    }
    // A line of '=' or '-' under a paragraph's text makes that text a heading.
    if (afterParagraph && (c == '=' || c == '-') && IsBlankText(rest.substr(RunOf(line, at, c)))) {
        whole(tokHeading);
        SetRange(openNothing);
        return;
    }
    if (c == '*' || c == '-' || c == '_') {
        std::size_t marks = 0;
        // The count is a side effect of the test and is complete only when every character passed,
        // so onlyMarks has to be checked with it. "* * *" gives 3 marks.
        const bool onlyMarks = std::all_of(rest.begin(), rest.end(), [&](char m) {
            marks += m == c ? 1 : 0;
            return m == c || IsBlank(static_cast<unsigned char>(m));
        });
        if (onlyMarks && marks >= 3) {
            whole(tokRule);
            SetRange(openNothing);
            return;
        }
    }
    // Such a block cannot break into a paragraph; there the '<' is left to LessProc. "<!--" is
    // left to it as well, because a comment ends at its "-->" and not at a blank line.
    if (c == '<' && !afterParagraph && rest.size() > 1 && !rest.starts_with("<!--") &&
        (kAsciiLetters[static_cast<unsigned char>(rest[1])] || rest[1] == '/' || rest[1] == '!' || rest[1] == '?')) {
        whole(tokHtml);
        SetRange(openHtmlBlock);
        return;
    }

    // Block quote markers, then a list marker; the text after them is inline.
    std::size_t p = at;
    // markerEnd_ moves along with each marker found. In "> 1. Install" the '>' sets it to 1, then
    // the number found at 2 with its '.' at 3 sets it to 4.
    while (p < line.size() && line[p] == '>') {
        markerEnd_ = static_cast<std::int32_t>(++p);
        while (p < line.size() && IsBlank(static_cast<unsigned char>(line[p])))
            ++p;
    }
    const auto blankOrEnd = [&](std::size_t i) { return i >= line.size() || IsBlank(static_cast<unsigned char>(line[i])); };
    if (p < line.size() && (line[p] == '-' || line[p] == '*' || line[p] == '+') && blankOrEnd(p + 1)) {
        markerEnd_ = static_cast<std::int32_t>(p + 1);
    } else {
        std::size_t digits = p;
        // At most nine digits are taken; with a tenth, the character after them is a digit and not
        // '.' or ')', so the line is no list item.
        while (digits < line.size() && digits - p < 9 && kDigits[static_cast<unsigned char>(line[digits])])
            ++digits;
        if (digits > p && digits < line.size() && (line[digits] == '.' || line[digits] == ')') && blankOrEnd(digits + 1))
            markerEnd_ = static_cast<std::int32_t>(digits + 1);
    }
    // [label]: target "title" defines a link reference.
    if (c == '[' && markerEnd_ == 0 && !afterParagraph) {
        const auto close = rest.find(']');
        definition_ = close != std::string_view::npos && close + 1 < rest.size() && rest[close + 1] == ':';
    }
    // Inline text, including that of quotes and list items, counts as a paragraph for the next
    // line. A definition does not, so another definition can follow it directly.
    SetRange(openNothing, 0, !definition_);
}

// The order of the tests is the precedence of the states: whole lines, then a comment or code span
// still open, then the parts of a link already measured, then markers and definitions. Dispatch
// comes last, since its routines would start new constructs inside those.
void TMarkdownHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (LineBreakProc())
        return;
    if (lineKind_ == lkWhole) {
        tokenKind_ = wholeKind_;
        SkipToLineBreak();
        return;
    }
    if (Open() == openHtmlComment) {
        HtmlCommentProc();
        return;
    }
    if (Open() == openCodeSpan) {
        CodeSpanProc(static_cast<std::int32_t>((static_cast<std::uint32_t>(range_) >> kLengthShift) & kMaxFence));
        return;
    }
    // A link text is interrupted by the code spans in it, so it may take several tokens; after
    // each span the scan comes back here until linkTextEnd_.
    if (run_ < linkTextEnd_) {
        if (Current() == '`')
            BacktickProc();
        else
            LinkTextProc();
        return;
    }
    // The target with both its parentheses is one token. Comparing with run_ also drops a target
    // that a code span in the link text has already run past.
    if (linkTargetEnd_ > run_) {
        tokenKind_ = tokLink;
        run_ = linkTargetEnd_;
        linkTargetEnd_ = -1;
        return;
    }
    // Blanks between the markers go to Dispatch. Each '>' is a token of its own, while a list
    // marker such as "12." is taken whole.
    if (run_ < markerEnd_ && !IsBlank(Current())) {
        if (Current() == '>') {
            CharTokenProc(tokQuote);
        } else {
            tokenKind_ = tokList;
            while (run_ < markerEnd_ && !IsBlank(Current()))
                ++run_;
        }
        return;
    }
    // The label itself goes through BracketProc, and the stage then moves from 0 to 2 as the ':'
    // and the target are taken. The ':' must directly follow a ']', so that a colon elsewhere does
    // not start the target.
    if (definition_ && !IsBlank(Current())) {
        // After the label: the ':', the target, then the title.
        if (definitionStage_ == 0 && Current() == ':' && run_ > 0 && Char(run_ - 1) == ']') {
            CharTokenProc(tokSymbol);
            definitionStage_ = 1;
            return;
        }
        if (definitionStage_ == 1) {
            tokenKind_ = tokLink;
            while (!IsBlank(Current()) && !IsLineBreakOrEnd(run_))
                ++run_;
            definitionStage_ = 2;
            return;
        }
        if (definitionStage_ == 2) {
            tokenKind_ = tokString;
            SkipToLineBreak();
            return;
        }
    }
    Dispatch();
}

// --- Searches ---------------------------------------------------------------------------------------

std::int32_t TMarkdownHighlighter::RunLength(std::int32_t pos) const noexcept
{
    std::int32_t end = pos;
    while (end < lineLength_ && line_[end] == line_[pos])
        ++end;
    return end - pos;
}

// Finds the next run that can close a mark of this length, or lineLength_ if there is none. A
// cached answer is reused while it is not behind from, and a failed search answers every later
// one, so a line full of unmatched marks is not searched again for each. This holds only because
// the scan never asks from an earlier position than before.
std::int32_t TMarkdownHighlighter::CloserFrom(unsigned char c, std::int32_t length, std::int32_t from)
{
    const bool code = c == '`';
    // '*' and '_' by length 1..3, "~~", and '`' by length 1..3 and longer.
    const std::size_t slot = code       ? 7 + static_cast<std::size_t>(std::min(length, 4) - 1)
                             : c == '~' ? 6
                                        : (c == '*' ? 0 : 3) + static_cast<std::size_t>(std::min(length, 3) - 1);
    std::int32_t& cached = closers_[slot];
    if (cached >= from)
        return cached;
    for (std::int32_t q = from; q < lineLength_;) {
        if (Char(q) != c) {
            ++q;
            continue;
        }
        const std::int32_t run = RunLength(q);
        // A code span needs a run of its exact length, but all lengths from 4 up share a slot and
        // CodeSpanProc sorts them out. Other marks accept a longer run, not after a blank, and '_'
        // not before a letter or digit. Only this second case reads q - 1, so a code search may
        // start at 0.
        const bool fits = code ? (length < 4 ? run == length : run >= 4)
                               : run >= length && !IsBlank(Char(q - 1)) && !(c == '_' && kAlphanumeric[Char(q + run)]);
        if (fits)
            return cached = q;
        q += run;
    }
    return cached = lineLength_;
}

// The same caching as in CloserFrom, for a single closing character; lineLength_ again means that
// none follows.
std::int32_t TMarkdownHighlighter::NextOf(unsigned char c, std::int32_t from)
{
    std::int32_t& cached = closers_[c == ']' ? kSlotBracket : c == ')' ? kSlotParen : kSlotGreater];
    if (cached >= from)
        return cached;
    std::int32_t q = from;
    while (q < lineLength_ && Char(q) != c)
        ++q;
    return cached = q;
}

// --- Scanner routines -------------------------------------------------------------------------------

void TMarkdownHighlighter::TextProc()
{
    tokenKind_ = tokIdentifier;
    do
        ++run_;
    while (!kInlineStarts[Current()] && !IsBlank(Current()) && !IsLineBreakOrEnd(run_));
}

// A backslash before a punctuation character makes it plain.
void TMarkdownHighlighter::EscapeProc()
{
    if (kPunctuation[Char(run_ + 1)]) {
        // Both characters go into one token, so an escaped '*' or '[' never reaches its own
        // routine.
        tokenKind_ = tokEscape;
        run_ += 2;
    } else {
        TextProc();
    }
}

// A code span closes with a run of backquotes as long as the one that opened it.
void TMarkdownHighlighter::BacktickProc()
{
    const std::int32_t length = RunLength(run_);
    run_ += length;
    // Marked open before the closer is sought: if the line has none, the range is already right
    // and the next line goes on with the span. CodeSpanProc clears it once the span closes.
    SetRange(openCodeSpan, static_cast<std::uint32_t>(std::min(length, static_cast<std::int32_t>(kMaxFence)))
                               << kLengthShift,
             true);
    CodeSpanProc(length);
}

// The rest of a code span, which may close on a later line of its paragraph.
void TMarkdownHighlighter::CodeSpanProc(std::int32_t length)
{
    tokenKind_ = tokCode;
    std::int32_t close = CloserFrom('`', length, run_);
    // For an opener of 5, the shared slot may stop at a run of 4; such runs are skipped whole
    // until the length matches or the line ends.
    while (length >= 4 && close < lineLength_ && RunLength(close) != length)
        close = CloserFrom('`', length, close + RunLength(close));
    if (close >= lineLength_) {
        SkipToLineBreak();
        return;
    }
    run_ = close + length;
    SetRange(openNothing, 0, true);
}

// *emphasis*, **strong**, _emphasis_, __strong__ and ~~strikeout~~ on one line; '_' inside a word,
// and marks before a blank, are text.
void TMarkdownHighlighter::EmphasisProc()
{
    const unsigned char c = Current();
    const std::int32_t run = RunLength(run_);
    const std::int32_t length = std::min(run, 3);
    const bool opens = !IsBlank(Char(run_ + run)) && !IsLineBreakOrEnd(run_ + run) && (c != '~' || run >= 2) &&
                       !(c == '_' && run_ > 0 && kAlphanumeric[Char(run_ - 1)]);
    const std::int32_t close = opens ? CloserFrom(c, c == '~' ? 2 : length, run_ + run) : lineLength_;
    if (close >= lineLength_) {
        tokenKind_ = tokIdentifier;
        run_ += run;
        return;
    }
    // A run of three or more is treated as length 3 and coloured as strong.
    tokenKind_ = c == '~' ? tokStrike : length == 1 ? tokEmphasis : tokStrong;
    run_ = close + (c == '~' ? 2 : length);
}

// [text], then (target) right after it; a '[' that no ']' follows on the line is text.
void TMarkdownHighlighter::BracketProc()
{
    const std::int32_t close = NextOf(']', run_ + 1);
    if (close >= lineLength_) {
        TextProc();
        return;
    }
    linkTextEnd_ = close + 1;
    if (Char(linkTextEnd_) == '(') {
        const std::int32_t end = NextOf(')', linkTextEnd_ + 1);
        if (end < lineLength_)
            linkTargetEnd_ = end + 1;
    }
    ++run_;
    LinkTextProc();
}

// Link text up to its ']', but for the code spans in it.
void TMarkdownHighlighter::LinkTextProc()
{
    tokenKind_ = tokLinkText;
    while (run_ < linkTextEnd_ && Current() != '`')
        ++run_;
}

// ![alt](source): an image.
void TMarkdownHighlighter::BangProc()
{
    if (Char(run_ + 1) != '[' || NextOf(']', run_ + 2) >= lineLength_) {
        TextProc();
        return;
    }
    // Steps onto the '[', which BracketProc expects at run_. The token began at the '!', so that
    // is coloured with the link text.
    ++run_;
    BracketProc();
}

// <!-- comments --> (over lines), <scheme:autolinks>, <mail@addresses> and inline tags.
void TMarkdownHighlighter::LessProc()
{
    if (LooksAt("<!--")) {
        // The opener is passed first, so that its own dashes cannot serve as part of the closing
        // "-->".
        run_ += 4;
        SetRange(openHtmlComment);
        HtmlCommentProc();
        return;
    }
    std::int32_t end = run_ + 1;
    bool linkLike = false;
    while (!IsBlank(Char(end)) && !IsLineBreakOrEnd(end) && Char(end) != '<' && Char(end) != '>') {
        linkLike = linkLike || Char(end) == ':' || Char(end) == '@';
        ++end;
    }
    if (Char(end) == '>' && linkLike && kAsciiLetters[Char(run_ + 1)]) {
        tokenKind_ = tokLink;
        run_ = end + 1;
        return;
    }
    if (kAsciiLetters[Char(run_ + 1)] || (Char(run_ + 1) == '/' && kAsciiLetters[Char(run_ + 2)])) {
        // A tag may contain blanks, as attributes need, but must close on this line; otherwise the
        // '<' is text.
        if (const std::int32_t close = NextOf('>', run_ + 1); close < lineLength_) {
            tokenKind_ = tokHtml;
            run_ = close + 1;
            return;
        }
    }
    TextProc();
}

// Serves both the line that opens the comment and those that continue it. Until "-->" is found the
// range stays as it is, so the next line starts inside the comment.
void TMarkdownHighlighter::HtmlCommentProc()
{
    tokenKind_ = tokComment;
    if (SkipPast("-->"))
        SetRange(openNothing);
}

}  // namespace vor
