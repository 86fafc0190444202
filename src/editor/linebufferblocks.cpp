/*
 * Hands out stretches of lines as single blocks of bytes and turns an offset in such a block back
 * into a line number. Both directions branch on whether the buffer has a source, so a run must be
 * resolved against the buffer in the same state it was taken from. With a source the buffer's own
 * source runs do the work; without one, runs are pieced together from adjoining line views and
 * searched by halving.
 */
#include "editor/linebufferblocks.h"

#include <algorithm>
#include <optional>

namespace vor {

namespace {
// Empty lines have no place in the loaded text; a run takes in at most so many of them in a row,
// which bounds the steps LineAt takes over them.
constexpr std::int32_t kMaxEmptyLines = 64;
}  // namespace

TVorLineRun TVorLineBufferBlocks::RunFrom(std::int32_t index, std::int32_t limit) const noexcept
{
    if (lines_.Source() == nullptr)
        return LoadedRunFrom(index, limit);
    TVorLineRun run{index, 1, lines_.LineView(index)};
    // A line without a source offset is handed out alone, with its own text.
    if (!lines_.SourceOffset(index))
        return run;
    lines_.ForEachSourceRun(index, index + limit - 1, [&](const TSourceRun& source) {
        run.Count = source.LineCount;
        run.Bytes = source.Bytes;
        return false;
    });
    return run;
}

std::int32_t TVorLineBufferBlocks::LineAt(const TVorLineRun& run, std::size_t offset) const noexcept
{
    if (lines_.Source() == nullptr)
        return LoadedLineAt(run, offset);
    const std::optional<std::uint64_t> start = lines_.SourceOffset(run.First);
    if (!start || run.Count == 1)
        return run.First;
    TSourceRun source;
    source.FirstLine = run.First;
    source.LineCount = run.Count;
    source.Offset = *start;
    source.Bytes = run.Bytes;
    return lines_.SourceRunLineAt(source, offset);
}

// Lines "ab", "" and "cd" whose text adjoins give Count 3 and Bytes "abcd". Empty lines count
// without adding bytes, so a run of nothing else has empty Bytes.
TVorLineRun TVorLineBufferBlocks::LoadedRunFrom(std::int32_t index, std::int32_t limit) const noexcept
{
    const std::int32_t available = std::min(limit, lines_.Count() - index);
    const char* start = nullptr;
    const char* end = nullptr;
    std::int32_t count = 0;
    std::int32_t empties = 0;
    while (count < available) {
        const std::string_view text = lines_.LineView(index + count);
        if (text.empty()) {
            if (++empties > kMaxEmptyLines && count > 0)
                break;
            ++count;
            continue;
        }
        if (start == nullptr)
            start = text.data();
        else if (text.data() != end)
            break;
        end = text.data() + text.size();
        empties = 0;
        ++count;
    }
    TVorLineRun run;
    run.First = index;
    // Count is at least 1, so a caller stepping by it moves on.
    run.Count = std::max(count, 1);
    if (start != nullptr)
        run.Bytes = std::string_view(start, static_cast<std::size_t>(end - start));
    return run;
}

std::int32_t TVorLineBufferBlocks::LoadedLineAt(const TVorLineRun& run, std::size_t offset) const noexcept
{
    // The last line with text that begins at or before offset.
    std::int32_t low = run.First;
    std::int32_t high = run.First + run.Count - 1;
    std::int32_t result = run.First;
    while (low <= high) {
        const std::int32_t middle = low + (high - low) / 2;
        std::int32_t probe = middle;
        // An empty line has no usable start to compare, so the probe goes back to the nearest line
        // with text, though not below low.
        while (probe >= low && lines_.LineView(probe).empty())
            --probe;
        if (probe < low) {
            low = middle + 1;
            continue;
        }
        if (static_cast<std::size_t>(lines_.LineView(probe).data() - run.Bytes.data()) <= offset) {
            result = probe;
            low = middle + 1;
        } else {
            high = probe - 1;
        }
    }
    return result;
}

}  // namespace vor
