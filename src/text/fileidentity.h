// What tells one state of a file on disk from another: device, inode, size, and the times of the
// last change of its contents and of its status. No program can set the latter back, so a file
// rewritten in place with its size and modification time restored still shows as changed.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace vor {

struct TFileIdentity {
    // False when the file does not exist (or cannot be examined); the other fields are then 0.
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedSeconds = 0;
    std::int64_t ChangedNanoseconds = 0;

    friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

// The identity of the file a name leads to, following symbolic links.
[[nodiscard]] TFileIdentity ReadFileIdentity(const std::string& fileName);

// Lets a reading on another thread be followed and stopped.
struct TChecksumWatch {
    const std::atomic<bool>* Cancelled = nullptr;
    std::atomic<std::uint64_t>* BytesRead = nullptr;
};

// A checksum of the regular file's bytes as they are now; none when it cannot be read or the
// reading was cancelled. Tells a file rewritten within one tick of the file system's clock,
// keeping its size, from the text read.
[[nodiscard]] std::optional<std::uint64_t> ReadFileChecksum(const std::string& fileName, const TChecksumWatch& watch = {});

}  // namespace vor
