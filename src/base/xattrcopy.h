// Carrying a file's extended attributes (access control lists, security labels, user data) over
// to the new file that takes its place.
#pragma once

#include <string>

namespace vor {

// Copies every extended attribute of the file at path (links followed) to the file open as fd.
// Best effort: attributes the process may not set, or a file system without them, are skipped.
void CopyExtendedAttributes(const std::string& path, int fd);

}  // namespace vor
