// The application's fixed user-visible texts.
#pragma once

namespace vor::apptext {

// These fixed texts follow printf conventions, so a text and the arguments formatted into it must
// change together: %s stands for a string, %d for an int and %lld for a long long.
inline constexpr const char* ApplicationTitle = "Vormelin";
inline constexpr const char* MainCaption = "Tarrowick";
inline constexpr const char* Untitled = "Untitled";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Modified = "Modified";
inline constexpr const char* Insert = "Insert";
inline constexpr const char* Overwrite = "Overwrite";
inline constexpr const char* ReadOnly = "Read Only";
// A description and its pattern, each closed by a bar. The closing bar lets the text stand at the
// end of a longer filter list, and the part before the first bar, "All files", serves as the name
// of the selected filter.
inline constexpr const char* AllFilesFilter = "All files|*.*|";
inline constexpr const char* SavePrompt =
    "The text in the \"%s\" file has changed.\r\n\r\nDo you want to save the modifications?";
inline constexpr const char* OverwritePrompt = "The file \"%s\" already exists.\r\n\r\nDo you want to replace it?";
inline constexpr const char* ConfirmReplace = "Replace this occurence of \"%s\"?";
inline constexpr const char* ReplaceNotInEncoding = "The replacement text has characters that %s cannot hold.";
inline constexpr const char* NotFound = "Not found: %s";
inline constexpr const char* PassedEnd = "Search passed the end of the text";
inline constexpr const char* PassedStart = "Search passed the start of the text";
inline constexpr const char* Replacements = "%d replacements";
// The singular is a text of its own without a placeholder, so it takes no argument.
inline constexpr const char* OneReplacement = "1 replacement";
inline constexpr const char* Matches = "%lld matches";
inline constexpr const char* OneMatch = "1 match";
inline constexpr const char* Searching = "Searching... (Esc to stop)";
inline constexpr const char* SearchStopped = "Search stopped";
// " %6d:%3d " of line and column.
inline constexpr const char* CaretPanel = " %6d:%3d ";

inline constexpr const char* SessionFilesGone = "%d files of the last session no longer exist";
inline constexpr const char* OneSessionFileGone = "1 file of the last session no longer exists";

// The placeholder takes the reason without a full stop, since the text adds one.
inline constexpr const char* NoRecovery = "Crash recovery is off: %s.";
inline constexpr const char* NoRecoveryWithoutHome =
    "Crash recovery is off: there is no home folder (HOME is not set and the user has none).";

}  // namespace vor::apptext
