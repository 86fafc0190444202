#include "text/editedcells.h"

#include <string>

#include "text/charsteps.h"

namespace vor {

namespace {

// How far from the change the neighbourhood may reach before counting the whole line is cheaper.
constexpr std::size_t kMaxReach = 64 * 1024;

bool IsAscii(char c) noexcept { return static_cast<unsigned char>(c) < 0x80; }

std::int64_t Cells(std::string_view piece, std::int32_t tabWidth, TTextEncoding encoding) noexcept
{
    return charsteps::CellsBefore(piece, static_cast<std::int32_t>(piece.size()) + 1, tabWidth, encoding);
}

}  // namespace

// The line is cut into three: what lies before `from`, the window [from, to) that holds the change,
// and what lies after `to`. Both cuts are places where the count starts afresh whatever the window
// holds: with no tab anywhere, two ASCII bytes (a character boundary nothing joins across); with
// tabs, right after a tab (a tab stop) or the line's ends. The bytes at the cuts lie outside the
// change, so the line's cells change by exactly the window's.
std::optional<std::int64_t> CellsAfterReplace(std::string_view line, std::int64_t cells, bool lineHasTabs,
                                              std::size_t at, std::size_t count, std::string_view text,
                                              std::int32_t tabWidth, TTextEncoding encoding)
{
    const std::size_t changeEnd = at + count;
    const bool tabs = lineHasTabs || text.find('\t') != std::string_view::npos;
    std::size_t from = 0;
    std::size_t to = line.size();
    if (tabs) {
        const std::size_t before = at == 0 ? std::string_view::npos : line.rfind('\t', at - 1);
        from = before == std::string_view::npos ? 0 : before + 1;
        const std::size_t after = line.find('\t', changeEnd);
        to = after == std::string_view::npos ? line.size() : after + 1;
    } else {
        const auto boundary = [&](std::size_t pos) { return IsAscii(line[pos - 1]) && IsAscii(line[pos]); };
        from = at == 0 ? 0 : at - 1;
        while (from > 0 && at - from <= kMaxReach && !boundary(from))
            --from;
        to = changeEnd + 1;
        while (to < line.size() && to - changeEnd <= kMaxReach && !boundary(to))
            ++to;
        to = std::min(to, line.size());
    }
    if (at - from > kMaxReach || to - changeEnd > kMaxReach)
        return std::nullopt;
    std::string changed(line.substr(from, at - from));
    changed += text;
    changed += line.substr(changeEnd, to - changeEnd);
    return cells - Cells(line.substr(from, to - from), tabWidth, encoding) + Cells(changed, tabWidth, encoding);
}

}  // namespace vor
