// The folder of recovery files: for each modified document of a running program, its text and a
// small description beside it, owned by that program. A program that ended without removing
// them left them for the next start to offer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "text/fileidentity.h"
#include "text/stringlist.h"

namespace vor {

struct TRecoveryEntry {
    // <folder>/<pid>-<start>-<serial>.info and .text.
    std::string InfoPath;
    std::string TextPath;
    // The program that wrote the files: its process number and start time (clock ticks since boot).
    std::int64_t Pid = 0;
    std::uint64_t ProcessStart = 0;
    // When the text was taken, seconds since the epoch.
    std::int64_t SavedAt = 0;
    // The document's file, empty while untitled, and the title it showed.
    std::string FileName;
    std::string Title;
    // The text is stored byte for byte as saving would write it, with these line breaks.
    TLineBreakStyle LineBreak = TLineBreakStyle::lbsLf;
    // The document's encoding by name ("UTF-8", "Windows-1252"); "bytes" names none.
    std::string Encoding = "bytes";
    TPoint Caret{1, 1};
    std::int32_t TopLine = 1;
    // The state of the file when the document last read or saved it.
    std::optional<TFileIdentity> DiskIdentity;
};

[[nodiscard]] std::string FormatRecoveryInfo(const TRecoveryEntry& entry);
// False for a file that is not a recovery description.
[[nodiscard]] bool ParseRecoveryInfo(const std::string& text, TRecoveryEntry& entry);

// $XDG_STATE_HOME/vormelin/recovery, by default ~/.local/state/vormelin/recovery.
[[nodiscard]] std::string DefaultRecoveryFolder();
// A process's start time in clock ticks since boot; 0 when there is no such process.
[[nodiscard]] std::uint64_t ProcessStartTime(std::int64_t pid);

class TRecoveryStore {
public:
    // Creates the folder (mode 0700) and marks this program's files as those of a running one.
    // Raises EFileError when the folder cannot be made.
    TRecoveryStore(std::string folder, std::int32_t intervalSeconds);
    // A normal end: this program's recovery files and its mark go.
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    [[nodiscard]] const std::string& Folder() const noexcept { return folder_; }
    // The longest time between two writes of a document while changes go on.
    [[nodiscard]] std::int32_t IntervalSeconds() const noexcept { return intervalSeconds_; }
    // An entry of this program with names of its own; the rest is the caller's to fill in.
    [[nodiscard]] TRecoveryEntry NewEntry();

    // Writes the text (produced by writeText into a descriptor) and then the description, each
    // atomically and readable by the user alone. Safe to call from a worker thread.
    void Write(const TRecoveryEntry& entry, const std::function<void(int fd)>& writeText) const;
    // Removes an entry's files.
    static void Remove(const TRecoveryEntry& entry);

    // Entries left by programs that no longer run, oldest first. They are held for this program
    // (another one starting now does not see them) until recovered, discarded or released.
    [[nodiscard]] std::vector<TRecoveryEntry> ClaimOrphans();
    // Gives the claimed entries up for a later start.
    void ReleaseClaims();
    // Removes a claimed entry.
    void Discard(const TRecoveryEntry& entry);
    // Makes a claimed entry this program's own, under the given new entry's names.
    void Adopt(const TRecoveryEntry& claimed, TRecoveryEntry& own);

private:
    // "<pid>-<start>": the owner part of the names.
    [[nodiscard]] static std::string OwnerTag(std::int64_t pid, std::uint64_t start);
    [[nodiscard]] std::string LockPath(const std::string& owner) const;
    // Holds the owner's lock when that program no longer runs; -1 otherwise.
    [[nodiscard]] int ClaimOwner(const std::string& owner, std::int64_t pid, std::uint64_t start) const;
    void DropOwnerIfEmpty(const std::string& owner);

    std::string folder_;
    std::int32_t intervalSeconds_;
    std::int64_t pid_;
    std::uint64_t start_;
    std::string owner_;
    int lockFd_ = -1;
    int serial_ = 0;
    // Claimed owners and the descriptors holding their locks.
    std::map<std::string, int> claims_;
};

// The application's store, or none when recovery is switched off or its folder is unusable.
extern TRecoveryStore* RecoveryStore;

}  // namespace vor
