#include "highlight/lang/diff.h"

#include <algorithm>

namespace vor {

namespace {

using enum TDiffTokenKind;
using enum TDiffRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Diff",
    .DefaultFilter = "Diff Files (*.diff,*.patch)|*.diff;*.patch",
    .SampleSource = "diff -u a/greet.c b/greet.c\n"
                    "--- a/greet.c\t2026-12-01 10:00:00\n"
                    "+++ b/greet.c\t2026-12-02 11:00:00\n"
                    "@@ -1,4 +1,4 @@ int main(void)\n"
                    " #include <stdio.h>\n"
                    "-int main() { puts(\"hi\"); }\n"
                    "+int main(void) { puts(\"hello\"); }\n"
                    " /* end */\n"
                    "\\ No newline at end of file\n",
};

constexpr std::uint32_t kCountBits = 15;
constexpr std::uint32_t kCountMask = (1U << kCountBits) - 1;

// The lines of a file header, a mode change or a note between files.
constexpr std::string_view kHeaderStarts[] = {
    "diff ",          "index ",           "Index: ",         "===",          "Only in ",     "Binary files ",
    "new file mode",  "deleted file mode", "old mode",       "new mode",     "similarity index",
    "dissimilarity index", "rename from", "rename to",       "copy from",    "copy to",      "Files ",
    "--- ",           "+++ ",             "*** ",            "GIT binary patch",
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from the position on: their value (held at the largest count) and where they end.
std::uint32_t ReadCount(std::string_view text, std::size_t& pos)
{
    std::uint32_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(text[pos] - '0'), kCountMask);
    return value;
}

// "-12,3" or "-12" (one line) after the marker: the line count; false when the form is not there.
bool ReadRange(std::string_view text, std::size_t& pos, char marker, std::uint32_t& count)
{
    if (pos >= text.size() || text[pos] != marker || pos + 1 >= text.size() || !IsDigit(text[pos + 1]))
        return false;
    ++pos;
    ReadCount(text, pos);
    count = 1;
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
        if (pos >= text.size() || !IsDigit(text[pos]))
            return false;
        count = ReadCount(text, pos);
    }
    return true;
}

// A normal diff's command line: 5c5, 1,3d0, 7a8,9.
bool IsNormalHunk(std::string_view line)
{
    std::size_t pos = 0;
    const auto range = [&] {
        const std::size_t from = pos;
        ReadCount(line, pos);
        if (pos == from)
            return false;
        if (pos < line.size() && line[pos] == ',') {
            const std::size_t second = ++pos;
            ReadCount(line, pos);
            return pos > second;
        }
        return true;
    };
    if (!range() || pos >= line.size() || (line[pos] != 'a' && line[pos] != 'c' && line[pos] != 'd'))
        return false;
    ++pos;
    return range() && pos == line.size();
}

}  // namespace

constexpr TDiffHighlighter::TDispatchTable TDiffHighlighter::kDispatch = [] {
    return FamilyDispatch(&TDiffHighlighter::LineProc, &TDiffHighlighter::LineProc);
}();

TDiffHighlighter::TDiffHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngOutside) {}

void TDiffHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // What the line is depends only on its first characters, and the counts it takes down.
    const std::string_view text = BeforeLineBreak(line);
    lineKind_ = LineKind(text);
    lineBreak_ = static_cast<std::int32_t>(text.size());
    TCatalogueScanner::StartLine(line, lineIndex);
}

TDiffTokenKind TDiffHighlighter::LineKind(std::string_view line)
{
    auto packed = static_cast<std::uint32_t>(range_);
    std::uint32_t oldLeft = packed & kCountMask;
    std::uint32_t newLeft = (packed >> kCountBits) & kCountMask;
    if (oldLeft == 0 && newLeft == 0)
        return OutsideKind(line);
    const char first = line.empty() ? ' ' : line.front();
    const auto countDown = [](std::uint32_t& left) {
        if (left > 0 && left < kCountMask)
            --left;
    };
    TDiffTokenKind kind;
    if (first == ' ' && oldLeft > 0 && newLeft > 0) {
        countDown(oldLeft);
        countDown(newLeft);
        kind = tokContext;
    } else if (first == '-' && oldLeft > 0) {
        countDown(oldLeft);
        kind = tokRemoved;
    } else if (first == '+' && newLeft > 0) {
        countDown(newLeft);
        kind = tokAdded;
    } else if (first == '\\') {
        kind = tokComment;
    } else {
        // The hunk ended before its counts said: what comes is read afresh.
        range_ = rngOutside;
        return OutsideKind(line);
    }
    range_ = static_cast<TDiffRange>(oldLeft | (newLeft << kCountBits));
    return kind;
}

TDiffTokenKind TDiffHighlighter::OutsideKind(std::string_view line)
{
    if (line.starts_with("@@")) {
        std::size_t pos = 2;
        while (pos < line.size() && line[pos] == '@')
            ++pos;
        std::uint32_t oldCount = 0;
        std::uint32_t newCount = 0;
        if (pos < line.size() && line[pos] == ' ' && ReadRange(line, ++pos, '-', oldCount) && pos < line.size() &&
            line[pos] == ' ' && ReadRange(line, ++pos, '+', newCount))
            range_ = static_cast<TDiffRange>(oldCount | (newCount << kCountBits));
        return tokHunk;
    }
    // A context diff's hunk: the stars between hunks and "*** 1,5 ****" / "--- 1,5 ----".
    if (line.starts_with("***************") || (line.starts_with("*** ") && line.ends_with(" ****")) ||
        (line.starts_with("--- ") && line.ends_with(" ----")))
        return tokHunk;
    for (std::string_view start : kHeaderStarts)
        if (line.starts_with(start))
            return tokHeader;
    // A normal diff's hunk, and the line between its removed and added lines.
    if (IsNormalHunk(line) || line == "---")
        return tokHunk;
    switch (line.empty() ? '\0' : line.front()) {
    case '+':
    case '>':
        return tokAdded;
    case '-':
    case '<':
        return tokRemoved;
    case '!':
        return tokChanged;
    case ' ':
        return tokContext;
    case '\\':
        return tokComment;
    default:
        return tokText;
    }
}

void TDiffHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (!LineBreakProc())
        LineProc();
}

// The whole line up to its break is one token of the line's kind.
void TDiffHighlighter::LineProc()
{
    tokenKind_ = lineKind_;
    // Past a break inside the line (a lone CR) the rest runs to the next one.
    if (run_ < lineBreak_)
        run_ = lineBreak_;
    else
        SkipToLineBreak();
}

}  // namespace vor
