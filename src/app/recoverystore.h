// The folder of recovery files: for each modified document of a running program, its text and a
// small description beside it, owned by that program. A program that ended without removing
// them left them for the next start to offer.
//
// The folder is the user's alone: every file and folder of the store is opened relative to the
// store's folder, never through a symbolic link, and only files the user owns, readable by the
// user alone, are ever taken for the user's own.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/checksum.h"
#include "base/fileio.h"
#include "base/types.h"
#include "text/fileidentity.h"
#include "text/stringlist.h"

namespace vor {

class TRecoveryClock;

struct TRecoveryEntry {
    // <folder>/<pid>-<start>-<serial>.info, and the text it names,
    // <folder>/<pid>-<start>-<serial>-<generation>.text.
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
    // The checksum of the file's bytes then.
    std::optional<std::uint64_t> DiskChecksum;
    // The text holds the changes against the document's file (as it was when read or saved then,
    // in this state and with this checksum) rather than the whole text.
    bool Changes = false;
    std::optional<TFileIdentity> SourceIdentity;
    std::optional<std::uint64_t> SourceChecksum;
    // The text's length and checksum as written.
    std::int64_t Length = -1;
    std::uint64_t Checksum = 0;
    // Found at the offer: the text is not the one its description was written for (cut short,
    // altered, or of a description that kept no checksum).
    bool Damaged = false;
    // Found at the offer: the changes were kept against a file that is no longer as it was.
    bool SourceChanged = false;
};

[[nodiscard]] std::string FormatRecoveryInfo(const TRecoveryEntry& entry);
// False for a file that is not a recovery description.
[[nodiscard]] bool ParseRecoveryInfo(const std::string& text, TRecoveryEntry& entry);

// $XDG_STATE_HOME/vormelin/recovery, by default ~/.local/state/vormelin/recovery with the home
// folder from HOME or else the password database; empty when there is no home folder.
[[nodiscard]] std::string DefaultRecoveryFolder();
// A running process's start time in clock ticks since boot; 0 when there is no such process or
// it has ended (killed, but not yet reaped by its parent).
[[nodiscard]] std::uint64_t ProcessStartTime(std::int64_t pid);

// A recovery text being written: the copy appends to it piece by piece as it goes, so that no
// whole text is ever held in memory, and the store then describes it.
class TRecoveryText {
public:
    // Raises EFileError (a full disk).
    void Append(std::string_view bytes);

private:
    friend class TRecoveryStore;
    TRecoveryText(TFileDescriptor fd, std::string name, std::string path)
        : fd_(std::move(fd)), name_(std::move(name)), path_(std::move(path))
    {
    }

    TFileDescriptor fd_;
    std::string name_;
    std::string path_;
    TChecksum sum_;
    std::int64_t length_ = 0;
};

class TRecoveryStore {
public:
    // Opens the folder, making it and the one above it (the program's, "vormelin") where they are
    // missing, and marks this program's files as those of a running one. Raises EFileError
    // naming the reason when a folder cannot be made, is a symbolic link, belongs to another user
    // or may be written by others.
    TRecoveryStore(std::string folder, std::int32_t intervalSeconds, TRecoveryClock& clock);
    // A normal end: this program's recovery files and its mark go.
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    [[nodiscard]] const std::string& Folder() const noexcept { return folder_; }
    [[nodiscard]] TRecoveryClock& Clock() const noexcept { return clock_; }
    // The longest time between two writes of a document while changes go on.
    [[nodiscard]] std::int32_t IntervalSeconds() const noexcept { return intervalSeconds_; }
    // Documents read from files smaller than this are kept whole; larger ones as their changes.
    [[nodiscard]] std::int64_t WholeCopyBelow() const noexcept { return wholeCopyBelow_; }
    void SetWholeCopyBelow(std::int64_t bytes) noexcept { wholeCopyBelow_ = bytes; }
    // An entry of this program with names of its own; the rest is the caller's to fill in.
    [[nodiscard]] TRecoveryEntry NewEntry();

    // A new text for the entry, under a new name. Raises EFileError.
    [[nodiscard]] std::unique_ptr<TRecoveryText> NewText(const TRecoveryEntry& entry) const;
    // Syncs the text, writes the description naming it in one step, and then removes the entry's
    // older text: a program killed at any point leaves a description with the text it was written
    // for. Safe to call from a worker thread for different entries at once. Gives the path of the
    // text. Raises EFileError, having removed the text.
    std::string Complete(const TRecoveryEntry& entry, TRecoveryText& text) const;
    // Removes a text that will not be completed.
    void Abandon(TRecoveryText& text) const;
    // Removes an entry's files.
    void Remove(const TRecoveryEntry& entry) const;

    // Entries left by programs that no longer run, oldest first. They are held for this program
    // (another one starting now does not see them) until recovered, discarded or released.
    // Whatever else such programs left (marks, texts without a description, files of another
    // user or with other permissions) is removed.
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
    // Holds the owner's lock when that program no longer runs; -1 otherwise.
    [[nodiscard]] int ClaimOwner(const std::string& owner, std::int64_t pid, std::uint64_t start) const;
    // The description and text of an entry left by a claimed owner, when both are the user's own.
    [[nodiscard]] std::optional<TRecoveryEntry> ReadOrphan(const std::string& infoName) const;
    void WriteInfo(const TRecoveryEntry& entry) const;
    void RemoveTextsOf(const std::string& base, const std::string& keep) const;
    void DropOwnerIfEmpty(const std::string& owner);
    void DropOwner(const std::string& owner, int lockFd);
    [[nodiscard]] std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
    TFileDescriptor folderFd_;
    std::int32_t intervalSeconds_;
    std::int64_t wholeCopyBelow_ = 1 << 20;
    TRecoveryClock& clock_;
    std::int64_t pid_;
    std::uint64_t start_;
    std::string owner_;
    TFileDescriptor lockFd_;
    int serial_ = 0;
    mutable std::atomic<std::uint64_t> generation_ = 0;
    // Claimed owners and the descriptors holding their locks.
    std::map<std::string, int> claims_;
};

// The application's store, or none when recovery is switched off or its folder is unusable.
extern TRecoveryStore* RecoveryStore;

}  // namespace vor
