// The file a save writes before it takes the target's place, and the clearing away of such files
// that an interrupted save left behind.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/fileio.h"

namespace vor {

class TTemporaryFile {
public:
    enum class TNameKind {
        // Hidden, of the pattern IsStaleTemporaryName knows: a step before renaming over the target.
        Working,
        // Visible, saying it holds the new text of the target: kept for the user when the target
        // is written in place, until that write is safe on disk.
        NewTextCopy,
    };

    // Creates a file in folder for the new text of the file targetName (no folder part) with the
    // permission bits mode (less the umask). Where the file system allows it the file has no name
    // until Name is called, so a process that dies leaves nothing behind; otherwise it has a
    // Working name at once. Check Valid(); on failure errno tells why.
    static TTemporaryFile Create(const std::string& folder, const std::string& targetName, mode_t mode);

    TTemporaryFile(TTemporaryFile&& other) noexcept;
    TTemporaryFile& operator=(TTemporaryFile&&) = delete;
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    // Removes the file's name unless Forget was called.
    ~TTemporaryFile();

    [[nodiscard]] bool Valid() const noexcept { return fd_.Valid(); }
    [[nodiscard]] int Fd() const noexcept { return fd_.Get(); }

    // Gives the file a name of the kind in its folder and returns the path; raises EFileError
    // naming fileName when the system refuses.
    std::string Name(TNameKind kind, const std::string& fileName);
    // The name now belongs to the target or to the user: it is not removed on destruction.
    void Forget() noexcept { path_.clear(); }

private:
    TTemporaryFile(std::string folder, std::string targetName, TFileDescriptor fd, std::string path);

    std::string folder_;
    std::string targetName_;
    TFileDescriptor fd_;
    // Empty while the file has no name, and once it is forgotten.
    std::string path_;
};

// Is this a name TTemporaryFile gives to a Working file?
[[nodiscard]] bool IsStaleTemporaryName(std::string_view name) noexcept;

// The NewTextCopy files in folder that this user's interrupted saves of the file targetName (no
// folder part) left: regular files of the user's own, of that name pattern. Their paths, newest first.
[[nodiscard]] std::vector<std::string> KeptNewTextCopies(const std::string& folder, const std::string& targetName);

// Removes from folder the Working files left by saves that were interrupted before this process
// started: only regular files of that name pattern, owned by this user, with a single link and
// last written before this process began. Nothing else is touched; failures are ignored.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace vor
