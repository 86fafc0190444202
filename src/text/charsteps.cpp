#include "text/charsteps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphemes.h"
#include "base/utf8.h"

namespace vor::charsteps {

namespace {

// Byte offset of the start of the character holding byte offset pos (< line size). Two ASCII
// bytes always have a break between them.
std::size_t Utf8Start(std::string_view line, std::size_t pos) noexcept
{
    const auto ascii = [&](std::size_t at) { return static_cast<unsigned char>(line[at]) < 0x80; };
    if (ascii(pos) && (pos == 0 || ascii(pos - 1)))
        return pos;
    return utf8::ClusterStart(line, pos);
}

std::int64_t TabSpan(std::int64_t column, std::int32_t tabWidth) noexcept
{
    // The column is the number of cells before the tab: with a width of 8, a tab after 3 cells
    // spans 5, and one after 8 cells spans 8.
    return tabWidth < 2 ? 1 : tabWidth - column % tabWidth;
}

// The end of the run from pos on of ASCII bytes other than tabs, each one cell: eight at a time.
// The last ASCII byte before a byte beyond ASCII stays out: it may start a cluster with it.
std::size_t PlainRunEnd(std::string_view line, std::size_t pos, std::size_t end) noexcept
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const std::size_t from = pos;
    while (pos + 8 <= end) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + pos, sizeof word);
        const std::uint64_t tabs = word ^ (kOnes * '\t');
        if (((word | ((tabs - kOnes) & ~tabs)) & kHigh) != 0)
            break;
        pos += 8;
    }
    while (pos < end && line[pos] != '\t' && static_cast<unsigned char>(line[pos]) < 0x80)
        ++pos;
    if (pos > from && pos < line.size() && static_cast<unsigned char>(line[pos]) >= 0x80)
        --pos;
    return pos;
}

// The cells of the tab or the cluster (or invalid byte) at pos, and its length; a tab spans from
// display cell `cells` to its stop.
std::int64_t SequenceCells(std::string_view line, std::size_t pos, std::int64_t cells, std::int32_t tabWidth,
                           int& length) noexcept
{
    length = 1;
    if (line[pos] == '\t')
        return TabSpan(cells, tabWidth);
    return Utf8CharCells(line, pos, length);
}

}  // namespace

int Utf8CharCells(std::string_view line, std::size_t pos, int& length) noexcept
{
    const bool plain = static_cast<unsigned char>(line[pos]) < 0x80 &&
                       (pos + 1 >= line.size() || static_cast<unsigned char>(line[pos + 1]) < 0x80);
    if (plain) {
        length = 1;
        return 1;
    }
    const std::size_t end = utf8::ClusterEnd(line, pos);
    length = static_cast<int>(end - pos);
    return utf8::ClusterCells(line, pos, end);
}

std::int64_t CharCellsAt(std::string_view line, std::size_t pos, std::int64_t cellsBefore, std::int32_t tabWidth,
                         TTextEncoding encoding, int& length) noexcept
{
    length = 1;
    if (line[pos] == '\t')
        return TabSpan(cellsBefore, tabWidth);
    if (encoding != TTextEncoding::Utf8)
        return 1;
    return Utf8CharCells(line, pos, length);
}

std::int32_t CharStart(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (encoding != TTextEncoding::Utf8 || x < 1 || x > length)
        return x;
    return static_cast<std::int32_t>(Utf8Start(line, static_cast<std::size_t>(x - 1))) + 1;
}

std::int32_t NextChar(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (encoding != TTextEncoding::Utf8 || x < 1 || x > length)
        return x + 1;
    // Goes back to the start first, because x may lie inside a character. With C3 A9 at the start
    // of the line, x = 2 gives start 0, 2 bytes and so column 3.
    const std::size_t start = Utf8Start(line, static_cast<std::size_t>(x - 1));
    int bytes = 0;
    (void)Utf8CharCells(line, start, bytes);
    return static_cast<std::int32_t>(start) + bytes + 1;
}

std::int32_t PrevChar(std::string_view line, std::int32_t x, TTextEncoding encoding) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (encoding != TTextEncoding::Utf8 || x <= 1 || x > length + 1)
        return x - 1;
    // Offset x - 2 is the byte just before column x. This also serves x = length + 1, the position
    // behind the last character.
    return static_cast<std::int32_t>(Utf8Start(line, static_cast<std::size_t>(x - 2))) + 1;
}

bool IsCellPoint(std::string_view line, std::size_t offset) noexcept
{
    const auto ascii = [&](std::size_t at) { return static_cast<unsigned char>(line[at]) < 0x80; };
    return offset == 0 || (offset < line.size() && ascii(offset - 1) && ascii(offset));
}

std::int64_t CellsBefore(std::string_view line, std::int32_t x, std::int32_t tabWidth, TTextEncoding encoding,
                         TCellPoint from) noexcept
{
    const std::int64_t before = std::max(x - 1, 0);
    const auto present = static_cast<std::size_t>(std::min<std::int64_t>(before, static_cast<std::int64_t>(line.size())));
    const std::int64_t missing = before - static_cast<std::int64_t>(present);
    std::int64_t cells = from.Cells;
    std::size_t pos = std::min(from.Offset, present);
    if (encoding != TTextEncoding::Utf8) {
        // Runs without a tab a time.
        for (;;) {
            const std::size_t tab = std::min(line.find('\t', pos), present);
            cells += static_cast<std::int64_t>(tab - pos);
            if (tab >= present)
                return cells + missing;
            cells += TabSpan(cells, tabWidth);
            pos = tab + 1;
        }
    }
    while (pos < present) {
        const std::size_t run = PlainRunEnd(line, pos, present);
        cells += static_cast<std::int64_t>(run - pos);
        pos = run;
        if (pos >= present)
            break;
        int length = 1;
        cells += SequenceCells(line, pos, cells, tabWidth, length);
        pos += static_cast<std::size_t>(length);
    }
    return cells + missing;
}

std::int32_t ColumnAtCell(std::string_view line, std::int64_t display, std::int32_t tabWidth,
                          TTextEncoding encoding, TCellPoint from) noexcept
{
    if (display < 1)
        return 0;
    std::int64_t cells = from.Cells;
    std::size_t pos = std::min(from.Offset, line.size());
    const bool utf8 = encoding == TTextEncoding::Utf8;
    while (pos < line.size()) {
        // Plain ASCII a run at a time: the character in cell `display` is the run's byte there.
        const std::size_t run = utf8 ? PlainRunEnd(line, pos, line.size()) : pos;
        if (cells + static_cast<std::int64_t>(run - pos) >= display)
            return static_cast<std::int32_t>(pos + static_cast<std::size_t>(display - cells - 1)) + 1;
        cells += static_cast<std::int64_t>(run - pos);
        pos = run;
        if (pos >= line.size())
            break;
        int length = 1;
        const std::int64_t width = utf8 ? SequenceCells(line, pos, cells, tabWidth, length)
                                   : line[pos] == '\t' ? TabSpan(cells, tabWidth)
                                                       : 1;
        // A mark belongs to the character before it; only one at the line's start is found by its own column.
        if (width > 0 || pos == 0) {
            if (cells + std::max<std::int64_t>(width, 1) >= display)
                return static_cast<std::int32_t>(pos) + 1;
            cells += width;
        }
        pos += static_cast<std::size_t>(length);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(pos) + 1 + std::max<std::int64_t>(display - 1 - cells, 0), INT32_MAX));
}

}  // namespace vor::charsteps
