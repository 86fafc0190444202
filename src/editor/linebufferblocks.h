// The line buffer's lines as runs of contiguous text for the block search.
#pragma once

#include "search/blocksearch.h"
#include "text/stringlist.h"

namespace vor {

// Unchanged lines of a file read where it lies come in the buffer's runs of source lines, breaks
// included. Those of a file copied in lie back to back in the buffer's loaded text; a run of them
// is found by following them while each begins where the one before it ends.
class TVorLineBufferBlocks : public IVorLineBlocks {
public:
    explicit TVorLineBufferBlocks(const TVorEditStringList& lines) noexcept : lines_(lines) {}

    [[nodiscard]] std::string_view Line(std::int32_t index) const noexcept override { return lines_.LineView(index); }
    [[nodiscard]] TVorLineRun RunFrom(std::int32_t index, std::int32_t limit) const noexcept override;
    [[nodiscard]] std::int32_t LineAt(const TVorLineRun& run, std::size_t offset) const noexcept override;

private:
    [[nodiscard]] TVorLineRun LoadedRunFrom(std::int32_t index, std::int32_t limit) const noexcept;
    [[nodiscard]] std::int32_t LoadedLineAt(const TVorLineRun& run, std::size_t offset) const noexcept;

    const TVorEditStringList& lines_;
};

}  // namespace vor
