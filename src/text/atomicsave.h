// Replacing a file's contents so that a failure at any point leaves the old file as it was.
#pragma once

#include <functional>
#include <string>

namespace vor {

// Calls write(fd, shownName) to produce the new contents into a temporary file beside the
// target, syncs it and renames it over the target, keeping the permission bits. A symbolic link
// is followed and kept; a file with several hard links is overwritten in place after the new text
// is safely written, so every link sees it. A folder that takes no temporary file but holds a
// writable target falls back to writing in place. Raises EFileError naming the file and the reason.
void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write);

}  // namespace vor
