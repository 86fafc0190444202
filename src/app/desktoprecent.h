// The desktop's recently used files (the freedesktop bookmark file recently-used.xbel), which file
// choosers and launchers of every program show.
#pragma once

#include <string>

class QDateTime;

namespace vor {

// $XDG_DATA_HOME/recently-used.xbel, or ~/.local/share/recently-used.xbel; empty without a home.
[[nodiscard]] std::string DefaultRecentlyUsedFile();

// Adds the file, or marks it used again, with this program among those that used it. The list is
// merged, never rebuilt: every other entry and program stays as it was, and a list that cannot be
// read is left alone. The new list replaces the old one atomically. False, with the reason in
// error, when nothing was changed.
bool AddRecentlyUsed(const std::string& listFile, const std::string& fileName, const std::string& mimeType,
                     const QDateTime& now, std::string& error);

// The list opened and saved files go into; empty (as in tests) for none.
extern std::string RecentlyUsedFile;

// Adds an opened or saved file to RecentlyUsedFile; a failure is only reported on stderr, for the
// desktop's list is not worth an error box over the user's own work.
void NoteRecentlyUsed(const std::string& fileName);

}  // namespace vor
