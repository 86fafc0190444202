// The recovery copy of a document, in one of two forms: its whole text as saving writes it, or,
// for a document read from a file, its changes against that file: the runs of the file's lines
// it still holds (by line number) and the texts of the lines of its own, so that one typed
// character in a huge file keeps one line, not the file.
//
// Changes form:
//   Vormelin changes 1
//   Source <lines of the file>
//   Lines <lines of the document>
//   S <first source line> <count>          (those lines of the file, unchanged)
//   E <count>                               (then, for each line: <bytes> ' ' <text> LF)
//   End
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/sourceedits.h"
#include "text/stringlist.h"

namespace vor {

struct TRecoveryEntry;

// Copies a document into a recovery text piece by piece, so that a large one is copied in short
// slices between events.
class TRecoveryCopy {
public:
    // The whole text, each line followed by this break.
    explicit TRecoveryCopy(TLineBreakStyle lineBreak);
    // The changes the runs describe.
    explicit TRecoveryCopy(const TSourceEdits& edits);

    [[nodiscard]] bool Done() const noexcept { return done_; }
    // Appends the next line (or run, or the closing) to the text.
    void Step(const TVorEditStringList& lines, std::string& text);

private:
    bool changes_;
    std::string_view lineBreak_;
    std::vector<TLineRun> runs_;
    std::int32_t sourceLines_ = 0;
    std::int32_t lineCount_ = 0;
    bool started_ = false;
    bool done_ = false;
    std::size_t run_ = 0;
    // Lines of the current edited run already copied.
    std::int32_t inRun_ = 0;
    std::int32_t line_ = 0;
};

// Puts the changes onto the lines of the file they were kept against, read into the list; gives
// the runs of the result. Raises EFileError when the changes are malformed or do not fit the
// file's lines (then the list may hold anything).
std::vector<TLineRun> ApplyRecoveryChanges(std::string_view changes, TVorEditStringList& lines);

// Is the entry's file still the one its changes were kept against: the same size and the same
// bytes (a file written again with the same bytes, or given other permissions, still is)?
[[nodiscard]] bool SourceUnchanged(const TRecoveryEntry& entry);

}  // namespace vor
