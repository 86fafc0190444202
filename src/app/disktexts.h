// The user-visible texts about files changed on disk and documents kept for recovery.
#pragma once

namespace vor::apptext {

inline constexpr const char* ChangedOnDisk = "The file has changed on disk.";
// Takes the number of lost lines as an int. The last sentence quotes the KeepMine caption, so the
// two must change together.
inline constexpr const char* CutShortOnDisk =
    "The file was cut short on disk: %d lines past its new end are lost and show empty. Keep mine drops them.";
inline constexpr const char* DeletedOnDisk = "The file has been deleted or moved on disk.";
// The marked letters of the next four captions, R, K, A and O, differ, so each keeps its own
// shortcut when they share a bar.
inline constexpr const char* Reload = "&Reload";
inline constexpr const char* KeepMine = "&Keep mine";
inline constexpr const char* SaveAgain = "Save &again";
inline constexpr const char* Close = "Cl&ose";
inline constexpr const char* Overwrite = "Overwrite";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* ReloadPrompt =
    "Reload \"%s\" from disk?\n\nThe unsaved changes you made to it will be lost.";
inline constexpr const char* Reopen = "Reopen";
// Takes two strings in this order: the file's name, then what to read it as. "a.txt" and "UTF-8"
// give: Reopen "a.txt" as UTF-8?
inline constexpr const char* ReopenPrompt =
    "Reopen \"%s\" as %s?\n\nThe unsaved changes you made to it will be lost.";
inline constexpr const char* OverwritePrompt =
    "The file \"%s\" has been changed on disk since it was read or last saved.\n\n"
    "Overwrite it with your text?";
// The marked K is used by none of the five recovery captions below (R, D, A, L, T); a new caption
// needs another free letter.
inline constexpr const char* RecoveryPrompt =
    "Vormelin did not close normally. Unsaved documents were &kept:";
inline constexpr const char* RecoverChosen = "&Recover";
inline constexpr const char* DiscardChosen = "&Discard";
inline constexpr const char* RecoverAll = "Recover &All";
inline constexpr const char* DiscardAll = "Discard A&ll";
inline constexpr const char* Later = "La&ter";
// The marks start with two blanks, to follow a document's name directly. The dash is not ASCII, so
// the text must be converted as UTF-8, not Latin-1.
inline constexpr const char* DamagedMark = "  \u2014 damaged, opens untitled";
inline constexpr const char* DamagedChangesMark = "  \u2014 damaged, cannot be recovered";
inline constexpr const char* SourceChangedMark = "  \u2014 its file changed since, opens untitled";
inline constexpr const char* KeptCopyNotice =
    "A save of this file was interrupted; the complete new text it was writing is kept in \"%s\".";
// Starts with a blank because it continues a sentence: 3 gives " (3 older copies too)".
inline constexpr const char* MoreKeptCopies = " (%d older copies too)";
inline constexpr const char* OpenCopy = "&Open the copy";
inline constexpr const char* DeleteCopy = "Delete the &copy";
inline constexpr const char* Hide = "Hi&de";
inline constexpr const char* DamagedNotice =
    "This text was kept damaged (cut short or changed since it was written): it is not the text of "
    "\"%s\". Check it before you save it.";
// Unlike a whole text kept damaged, which can still be shown with DamagedNotice, damaged changes
// leave nothing to open.
inline constexpr const char* DamagedChanges =
    "The changes kept for \"%s\" are damaged (cut short or changed since they were written): they cannot be "
    "recovered.";
// For changes whose lines the present file no longer has; where they can still be placed by line
// number, SourceChangedNotice applies instead.
inline constexpr const char* ChangesDoNotFit =
    "The changes kept for \"%s\" were made to the file as it was then; it has changed since and no longer has "
    "the lines they were made to, so they cannot be recovered.";
inline constexpr const char* ChangesWithoutFile =
    "The changes kept for \"%s\" were made to that file, which is gone: they cannot be recovered.";
inline constexpr const char* SourceChangedNotice =
    "The file \"%s\" changed after these changes were kept: they are put here on its present lines, by line "
    "number, which may not be where they belong. This is not the file's text: check it before you save it.";

}  // namespace vor::apptext
