#include "editor/columnmark.h"

#include <algorithm>

namespace vor {

namespace {

// Lines shorter than this are counted from their start: that costs less than keeping a mark.
constexpr std::size_t kLongLine = 4096;
// The mark moves when it is this far behind, to this much before the column: edits at the caret
// then leave it where it is.
constexpr std::size_t kMoveDistance = 4096;
constexpr std::size_t kLead = 512;
// How far back from there a place to count from is looked for.
constexpr std::size_t kSearch = 64;

}  // namespace

bool TColumnMark::ValidFor(std::int32_t line, std::string_view text, std::uint64_t generation, std::int32_t tabWidth,
                           TTextEncoding encoding) const noexcept
{
    // The line's storage guards against a change no event told of (lines exchanged).
    return line_ == line && data_ == text.data() && generation_ == generation && tabWidth_ == tabWidth &&
           encoding_ == encoding && point_.Offset < text.size();
}

std::int64_t TColumnMark::CellsBefore(std::int32_t line, std::string_view text, std::int32_t x,
                                      std::uint64_t generation, std::int32_t tabWidth, TTextEncoding encoding)
{
    if (text.size() < kLongLine)
        return charsteps::CellsBefore(text, x, tabWidth, encoding);
    const auto offset = static_cast<std::size_t>(std::clamp<std::int64_t>(x - 1, 0, static_cast<std::int64_t>(text.size())));
    charsteps::TCellPoint from;
    if (ValidFor(line, text, generation, tabWidth, encoding) && point_.Offset <= offset)
        from = point_;
    if (offset - from.Offset > kMoveDistance) {
        const std::size_t target = offset - kLead;
        for (std::size_t p = target; p + kSearch > target && p > from.Offset; --p) {
            if (!charsteps::IsCellPoint(text, p))
                continue;
            from = charsteps::TCellPoint{p, charsteps::CellsBefore(text, static_cast<std::int32_t>(p) + 1, tabWidth, encoding, from)};
            line_ = line;
            data_ = text.data();
            generation_ = generation;
            tabWidth_ = tabWidth;
            encoding_ = encoding;
            point_ = from;
            break;
        }
    }
    return charsteps::CellsBefore(text, x, tabWidth, encoding, from);
}

charsteps::TCellPoint TColumnMark::StartFor(std::int32_t line, std::string_view text, std::int64_t display,
                                            std::uint64_t generation, std::int32_t tabWidth,
                                            TTextEncoding encoding) const noexcept
{
    if (ValidFor(line, text, generation, tabWidth, encoding) && point_.Cells < display)
        return point_;
    return {};
}

void TColumnMark::FollowChange(std::uint64_t from, std::uint64_t to, std::int32_t line, std::int64_t changedFrom,
                               const char* data) noexcept
{
    if (generation_ != from)
        return;
    if (line != line_) {
        generation_ = to;
    } else if (changedFrom > static_cast<std::int64_t>(point_.Offset)) {
        generation_ = to;
        data_ = data;
    }
}

}  // namespace vor
