// Which lines of a document are still the lines of the file it was read from, and which are its
// own: runs of lines, each either a stretch of the source's lines (by their number there) or
// lines edited, inserted or pasted since. Kept up to date from the line buffer's events, so that
// crash recovery can record the edits against the file instead of copying the whole text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/fileidentity.h"

namespace vor {

struct TLineRun {
    // Lines of the document's own; any other value is the source line the run starts with.
    static constexpr std::int32_t kEdited = -1;
    std::int32_t SourceFirst = kEdited;
    std::int32_t Count = 0;

    [[nodiscard]] bool Edited() const noexcept { return SourceFirst == kEdited; }
    friend bool operator==(const TLineRun&, const TLineRun&) = default;
};

class TSourceEdits {
public:
    // Beyond this many runs the edits are scattered enough that a whole copy is the better record.
    static constexpr std::size_t kMostRuns = 100'000;

    // The document's lines are the lines of the file in this state with this checksum, all of
    // them unchanged.
    void Reset(std::int32_t sourceLines, std::string name, const TFileIdentity& identity, std::uint64_t checksum);
    // The document's lines are these runs of such a file of that many lines (a recovered document).
    void Reset(std::int32_t sourceLines, std::vector<TLineRun> runs, std::string name, const TFileIdentity& identity,
               std::uint64_t checksum);
    // The lines no longer relate to a source (cleared, read from elsewhere, too scattered).
    void Forget() noexcept;
    [[nodiscard]] bool Known() const noexcept { return known_; }

    void Inserted(std::int32_t index, std::int32_t count);
    void Deleted(std::int32_t index, std::int32_t count);
    void Replaced(std::int32_t index);

    [[nodiscard]] const std::vector<TLineRun>& Runs() const noexcept { return runs_; }
    [[nodiscard]] std::int32_t LineCount() const noexcept { return lines_; }
    [[nodiscard]] std::int32_t SourceLineCount() const noexcept { return sourceLines_; }
    [[nodiscard]] std::int64_t EditedLines() const noexcept { return edited_; }
    [[nodiscard]] const std::string& SourceName() const noexcept { return name_; }
    [[nodiscard]] const TFileIdentity& SourceIdentity() const noexcept { return identity_; }
    [[nodiscard]] std::uint64_t SourceChecksum() const noexcept { return checksum_; }
    // The checksum of the source, read after the record began.
    void SetSourceChecksum(std::uint64_t checksum) noexcept { checksum_ = checksum; }

private:
    // The run holding the line and the line it starts with; (size, lines) at the end.
    struct TPlace {
        std::size_t Run;
        std::int32_t Start;
    };
    [[nodiscard]] TPlace Locate(std::int32_t index);
    // Makes a run start at the line; gives that run's place.
    TPlace SplitAt(std::int32_t index);
    // Joins the run with the one after it where they continue each other.
    bool JoinWithNext(std::size_t run);
    void JoinAround(TPlace at);

    std::vector<TLineRun> runs_;
    bool known_ = false;
    std::int32_t lines_ = 0;
    std::int32_t sourceLines_ = 0;
    std::int64_t edited_ = 0;
    std::string name_;
    TFileIdentity identity_;
    std::uint64_t checksum_ = 0;
    // Where the last edit was: the next one is mostly near it.
    TPlace finger_{0, 0};
};

}  // namespace vor
