// The editor command numbers: movements, selection, bookmarks, editing, focus and user commands.
#pragma once

#include <cstdint>

namespace vor {

using TVorEditorCommand = std::uint16_t;

// Zero is a listed command with a row in the identifier table, so CommandToText writes it as
// "ecNone" and not as "0". A lookup that finds nothing answers with an empty optional instead,
// which keeps "no such command" apart from this value.
inline constexpr TVorEditorCommand ecNone = 0;

// Caret movements; each has a variant that extends the selection, numbered ecSelection higher.
inline constexpr TVorEditorCommand ecLeft = 1;
inline constexpr TVorEditorCommand ecRight = 2;
inline constexpr TVorEditorCommand ecUp = 3;
inline constexpr TVorEditorCommand ecDown = 4;
inline constexpr TVorEditorCommand ecWordLeft = 5;
inline constexpr TVorEditorCommand ecWordRight = 6;
inline constexpr TVorEditorCommand ecLineStart = 7;
inline constexpr TVorEditorCommand ecLineEnd = 8;
inline constexpr TVorEditorCommand ecPageUp = 9;
inline constexpr TVorEditorCommand ecPageDown = 10;
inline constexpr TVorEditorCommand ecPageLeft = 11;
inline constexpr TVorEditorCommand ecPageRight = 12;
inline constexpr TVorEditorCommand ecPageTop = 13;
inline constexpr TVorEditorCommand ecPageBottom = 14;
inline constexpr TVorEditorCommand ecEditorTop = 15;
inline constexpr TVorEditorCommand ecEditorBottom = 16;
// The movements run without a gap from 1 to 17 and their selecting variants from 101 to 117, so
// taking ecSelection from a number in the second run gives back its movement: 117 leads to 17.
inline constexpr TVorEditorCommand ecGotoXY = 17;  // data: the target point

// The distance between a movement and its selecting variant, with no row of its own in the
// identifier table. ecUp is 3, so ecSelUp is 103. Changing it moves all the ecSel numbers built on
// it below, and any number stored or compared elsewhere as a plain value would then mean another
// command.
inline constexpr TVorEditorCommand ecSelection = 100;
inline constexpr TVorEditorCommand ecSelLeft = ecLeft + ecSelection;
inline constexpr TVorEditorCommand ecSelRight = ecRight + ecSelection;
inline constexpr TVorEditorCommand ecSelUp = ecUp + ecSelection;
inline constexpr TVorEditorCommand ecSelDown = ecDown + ecSelection;
inline constexpr TVorEditorCommand ecSelWordLeft = ecWordLeft + ecSelection;
inline constexpr TVorEditorCommand ecSelWordRight = ecWordRight + ecSelection;
inline constexpr TVorEditorCommand ecSelLineStart = ecLineStart + ecSelection;
inline constexpr TVorEditorCommand ecSelLineEnd = ecLineEnd + ecSelection;
inline constexpr TVorEditorCommand ecSelPageUp = ecPageUp + ecSelection;
inline constexpr TVorEditorCommand ecSelPageDown = ecPageDown + ecSelection;
inline constexpr TVorEditorCommand ecSelPageLeft = ecPageLeft + ecSelection;
inline constexpr TVorEditorCommand ecSelPageRight = ecPageRight + ecSelection;
inline constexpr TVorEditorCommand ecSelPageTop = ecPageTop + ecSelection;
inline constexpr TVorEditorCommand ecSelPageBottom = ecPageBottom + ecSelection;
inline constexpr TVorEditorCommand ecSelEditorTop = ecEditorTop + ecSelection;
inline constexpr TVorEditorCommand ecSelEditorBottom = ecEditorBottom + ecSelection;
// The highest of the derived numbers, 117. ecSelectAll at 199 bounds this block: a movement
// numbered 99 would have a variant with the same number, and the identifier lookup would then find
// only the first of the two rows.
inline constexpr TVorEditorCommand ecSelGotoXY = ecGotoXY + ecSelection;

// Selection, copying, scrolling and modes.
inline constexpr TVorEditorCommand ecSelectAll = 199;
// Stands apart from ecCut and ecPaste at 603 and 604 because copying leaves the text alone; the
// editing block below is the one that does not act on read-only text.
inline constexpr TVorEditorCommand ecCopy = 201;
inline constexpr TVorEditorCommand ecScrollUp = 211;
inline constexpr TVorEditorCommand ecScrollDown = 212;
inline constexpr TVorEditorCommand ecScrollLeft = 213;
inline constexpr TVorEditorCommand ecScrollRight = 214;
inline constexpr TVorEditorCommand ecInsertMode = 221;
inline constexpr TVorEditorCommand ecOverwriteMode = 222;
inline constexpr TVorEditorCommand ecToggleMode = 223;
inline constexpr TVorEditorCommand ecNormalSelect = 231;
inline constexpr TVorEditorCommand ecColumnSelect = 232;
inline constexpr TVorEditorCommand ecLineSelect = 233;
inline constexpr TVorEditorCommand ecMatchBracket = 250;

// Bookmarks 0-9: bookmark n is ecGotoMarker0 + n and ecSetMarker0 + n.
inline constexpr TVorEditorCommand ecGotoMarker0 = 301;
inline constexpr TVorEditorCommand ecGotoMarker1 = 302;
inline constexpr TVorEditorCommand ecGotoMarker2 = 303;
inline constexpr TVorEditorCommand ecGotoMarker3 = 304;
inline constexpr TVorEditorCommand ecGotoMarker4 = 305;
inline constexpr TVorEditorCommand ecGotoMarker5 = 306;
inline constexpr TVorEditorCommand ecGotoMarker6 = 307;
inline constexpr TVorEditorCommand ecGotoMarker7 = 308;
inline constexpr TVorEditorCommand ecGotoMarker8 = 309;
// The ten numbers must stay consecutive, since bookmark n is found by addition: 301 + 9 is 310. An
// n of 10 would give 311, which names no command here, so n has to be kept within 0 to 9
// beforehand.
inline constexpr TVorEditorCommand ecGotoMarker9 = 310;
inline constexpr TVorEditorCommand ecSetMarker0 = 351;  // data: the point to mark
inline constexpr TVorEditorCommand ecSetMarker1 = 352;
inline constexpr TVorEditorCommand ecSetMarker2 = 353;
inline constexpr TVorEditorCommand ecSetMarker3 = 354;
inline constexpr TVorEditorCommand ecSetMarker4 = 355;
inline constexpr TVorEditorCommand ecSetMarker5 = 356;
inline constexpr TVorEditorCommand ecSetMarker6 = 357;
inline constexpr TVorEditorCommand ecSetMarker7 = 358;
inline constexpr TVorEditorCommand ecSetMarker8 = 359;
// Each setting command lies 50 above the one that goes to the same bookmark, so 354 sets what 304
// goes to. Moving one block without the other breaks that distance, though the sum within each
// block still holds.
inline constexpr TVorEditorCommand ecSetMarker9 = 360;

// Editing; none of these acts on read-only text.
inline constexpr TVorEditorCommand ecContextHelp = 490;
inline constexpr TVorEditorCommand ecDeleteLastChar = 501;
inline constexpr TVorEditorCommand ecDeleteChar = 502;
inline constexpr TVorEditorCommand ecDeleteWord = 503;
inline constexpr TVorEditorCommand ecDeleteLastWord = 504;
inline constexpr TVorEditorCommand ecDeleteBOL = 505;
inline constexpr TVorEditorCommand ecDeleteEOL = 506;
inline constexpr TVorEditorCommand ecDeleteLine = 507;
inline constexpr TVorEditorCommand ecClearAll = 508;
inline constexpr TVorEditorCommand ecLineBreak = 509;
inline constexpr TVorEditorCommand ecInsertLine = 510;
inline constexpr TVorEditorCommand ecChar = 511;
// The editing numbers have gaps, here from 511 to 550, so a loop over the whole range would meet
// values that are no command.
inline constexpr TVorEditorCommand ecImeStr = 550;  // data: the composed text
inline constexpr TVorEditorCommand ecUndo = 601;
inline constexpr TVorEditorCommand ecRedo = 602;
inline constexpr TVorEditorCommand ecCut = 603;
inline constexpr TVorEditorCommand ecPaste = 604;
inline constexpr TVorEditorCommand ecBlockIndent = 610;
inline constexpr TVorEditorCommand ecBlockUnindent = 611;
inline constexpr TVorEditorCommand ecTab = 612;
inline constexpr TVorEditorCommand ecShiftTab = 613;
inline constexpr TVorEditorCommand ecUpperCase = 620;
inline constexpr TVorEditorCommand ecLowerCase = 621;
inline constexpr TVorEditorCommand ecToggleCase = 622;
inline constexpr TVorEditorCommand ecTitleCase = 623;
inline constexpr TVorEditorCommand ecString = 630;
// The last editing number; the focus commands follow at 700, so a new editing command has 651 to
// 699 left before it meets them.
inline constexpr TVorEditorCommand ecAutoCompletion = 650;

// Sent by the editor itself when it gains or loses the focus; they have no identifiers.
inline constexpr TVorEditorCommand ecEnterFocus = 700;
// Without a row in the identifier table, CommandToText writes this command as "701", and
// TextToCommand has to read it back as a number. Renumbering it would therefore change the meaning
// of text already written, which a command with an identifier is spared.
inline constexpr TVorEditorCommand ecLeaveFocus = 701;

// Commands from here on belong to the application; the editor never executes them.
inline constexpr TVorEditorCommand ecUserFirst = 1001;

}  // namespace vor
