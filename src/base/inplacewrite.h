// Writing a file's new text over its old one in place: for the saves that cannot rename a new
// file over the target (other hard links, a folder that takes no new file).
#pragma once

#include <sys/stat.h>

#include <string>

#include "base/fileio.h"

namespace vor {

// Opens target, which must still be the regular file st describes, for writing and reserves
// room for size bytes, so that a full disk fails here, before anything changed. fileName names
// the file in messages. Raises EFileError.
[[nodiscard]] TFileDescriptor PrepareInPlace(const std::string& fileName, const std::string& target,
                                             const struct stat& st, off_t size);

// Copies the first size bytes of the file open as source over the prepared target, cuts it to
// that length and syncs it. copyName, when not empty, is a complete copy of the new text that a
// failure's message points the user to. Raises EFileError.
void WriteInPlace(const std::string& fileName, TFileDescriptor target, int source, off_t size,
                  const std::string& copyName);

}  // namespace vor
