// Replacing a file's contents so that a failure, or the process dying, at any point leaves the
// old file as it was or the new one complete.
#pragma once

#include <functional>
#include <string>

namespace vor {

// Calls write(fd) to produce the new contents into a new file beside the target, syncs it and
// renames it over the target, keeping owner (or at least group), permission bits (special bits
// included) and extended attributes such as access control lists. A symbolic link is followed
// and kept. Only a regular file (or a missing one) is replaced: a folder, FIFO, device or socket
// is refused and left alone.
//
// Some saves must write over the old file in place: a file with several hard links (renaming
// would split it from them), and a writable file in a folder that takes no new file or, being
// sticky, lets only the file's owner replace it. There the complete new text is first written
// and kept as a visible copy (beside the target, or in the temporary folder), room for it is
// reserved in the target so a full disk fails before anything changed, and the copy is removed
// only once the target is synced; a failure in between names the copy in its message.
//
// Raises EFileError naming fileName and the reason.
void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write);

}  // namespace vor
