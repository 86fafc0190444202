#include "editor/wraprows.h"

#include <algorithm>
#include <cstring>

#include "text/charsteps.h"

namespace vor {

namespace {

// So many lines' rows are kept; beyond that the oldest are forgotten all at once.
constexpr std::size_t kKeptLines = 4096;
// Continuation rows keep at least this share of the width for text, however deep the indent.
constexpr std::int32_t kMinTextShare = 2;

bool BreaksAfter(char c) noexcept
{
    switch (c) {
    case ' ': case '\t': case ',': case ';': case '.': case ':': case '!': case '?': case '-': case '/':
    case ')': case ']': case '}': case '|': case '&':
        return true;
    default:
        return false;
    }
}

std::size_t FirstDifference(std::string_view a, std::string_view b) noexcept
{
    const std::size_t n = std::min(a.size(), b.size());
    constexpr std::size_t kBlock = 4096;
    std::size_t at = 0;
    while (at + kBlock <= n && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0)
        at += kBlock;
    while (at < n && a[at] == b[at])
        ++at;
    return at;
}

}  // namespace

void TWrapRows::Reset(std::int32_t width, std::int32_t tabWidth, TTextEncoding encoding)
{
    lines_.clear();
    width_ = std::max(width, 2);
    tabWidth_ = tabWidth;
    encoding_ = encoding;
}

std::int32_t TWrapRows::RowOf(const TLineRows& rows, std::int32_t x) noexcept
{
    const auto after = std::upper_bound(rows.Rows.begin(), rows.Rows.end(), x,
                                        [](std::int32_t column, const TWrapRow& row) { return column < row.Column; });
    return std::max<std::int32_t>(static_cast<std::int32_t>(after - rows.Rows.begin()) - 1, 0);
}

const TLineRows& TWrapRows::Rows(std::int32_t line, std::string_view text, std::uint64_t generation,
                                 std::int32_t through)
{
    if (lines_.size() >= kKeptLines && lines_.find(line) == lines_.end())
        lines_.clear();
    TEntry& entry = lines_[line];
    if (entry.Rows.Rows.empty() || entry.Generation != generation) {
        Verify(entry, text);
        entry.Generation = generation;
    }
    Extend(entry, text, through);
    return entry.Rows;
}

// Keeps the rows that the text up to its first change still gives: a row's start depends on the
// bytes before the start of the row after it.
void TWrapRows::Verify(TEntry& entry, std::string_view text) const
{
    std::vector<TWrapRow>& rows = entry.Rows.Rows;
    const std::size_t same = FirstDifference(entry.Text, text);
    const bool changed = same < entry.Text.size() || (entry.Rows.Complete && text.size() != entry.Text.size());
    if (!changed && !rows.empty())
        return;
    // The indent is the leading blanks': a change among them moves every row.
    std::size_t leading = 0;
    while (leading < text.size() && (text[leading] == ' ' || text[leading] == '\t'))
        ++leading;
    if (rows.empty() || same <= leading) {
        rows.assign(1, TWrapRow{1, 0});
        const auto cells = charsteps::CellsBefore(text, static_cast<std::int32_t>(leading) + 1, tabWidth_, encoding_);
        entry.Rows.Indent = static_cast<std::int32_t>(std::min<std::int64_t>(cells, width_ / kMinTextShare));
    } else {
        // Row k's start holds when row k + 1 starts before the change.
        std::size_t before = 1;
        while (before < rows.size() && static_cast<std::size_t>(rows[before].Column - 1) <= same)
            ++before;
        rows.resize(std::max<std::size_t>(before - 1, 1));
    }
    entry.Rows.Complete = false;
    entry.Text.clear();
}

// Finds rows from the last one known until the row holding `through` and the start of the one after.
void TWrapRows::Extend(TEntry& entry, std::string_view text, std::int32_t through) const
{
    TLineRows& lineRows = entry.Rows;
    std::vector<TWrapRow>& rows = lineRows.Rows;
    if (lineRows.Complete || (rows.size() >= 2 && rows.back().Column > through))
        return;
    auto pos = static_cast<std::size_t>(rows.back().Column - 1);
    std::int64_t cells = rows.back().Cells;
    std::int64_t rowStart = cells;
    std::size_t breakPos = 0;  // 0: no break in this row yet
    std::int64_t breakCells = 0;
    std::size_t examined = pos;
    const auto room = [&] { return static_cast<std::int64_t>(rows.size() == 1 ? width_ : width_ - lineRows.Indent); };
    bool stopped = false;
    while (pos < text.size()) {
        int length = 1;
        const char c = text[pos];
        const std::int64_t width = charsteps::CharCellsAt(text, pos, cells, tabWidth_, encoding_, length);
        examined = std::max(examined, pos + static_cast<std::size_t>(length));
        const bool blank = c == ' ' || c == '\t';
        // Blanks may hang past the edge; anything else that does not fit starts a row.
        if (cells + width - rowStart > room() && cells > rowStart && !blank) {
            if (breakPos > static_cast<std::size_t>(rows.back().Column - 1)) {
                pos = breakPos;
                cells = breakCells;
            }
            rows.push_back(TWrapRow{static_cast<std::int32_t>(pos) + 1, cells});
            rowStart = cells;
            breakPos = 0;
            if (rows.back().Column > through) {
                stopped = true;
                break;
            }
            continue;
        }
        pos += static_cast<std::size_t>(length);
        cells += width;
        if (BreaksAfter(c) && !(pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))) {
            breakPos = pos;
            breakCells = cells;
        }
    }
    lineRows.Complete = !stopped;
    entry.Text.assign(text.substr(0, lineRows.Complete ? text.size() : examined));
}

}  // namespace vor
