/*
 * Holds the built-in keystroke map as a compile-time table and hands it out as a read-only view.
 * RestoreDefaults walks that view in order and makes one single-key item of each row, so a row's
 * place here becomes the item's index in the map. It copies the rows without looking for
 * duplicates, so the table has to be free of them by itself.
 */
#include "keys/defaultkeystrokes.h"

#include <iterator>

namespace vor {
namespace {

// Lookups compare the whole shift state for equality, so a combination is a value of its own:
// Shift with Ctrl is 0x01 | 0x04 = 0x05, which matches neither a Shift row nor a Ctrl row.
constexpr TShiftState ssShiftCtrl = ssShift | ssCtrl;
constexpr TShiftState ssShiftAlt = ssShift | ssAlt;

// Several keys may share a command, as Ctrl+C and Ctrl+Insert both give ecCopy, but a key and
// shift pair may stand only once: IndexOfKey returns the first match, so a later twin would have
// no effect. Shift+Backspace and Shift+Enter need their own rows because the lookup does not fall
// back to the plain key.
constexpr TVorDefaultKeyStroke kDefaults[] = {
    {VK_UP, ssNone, ecUp},
    {VK_UP, ssShift, ecSelUp},
    {VK_UP, ssCtrl, ecScrollUp},
    {VK_DOWN, ssNone, ecDown},
    {VK_DOWN, ssShift, ecSelDown},
    {VK_DOWN, ssCtrl, ecScrollDown},
    {VK_LEFT, ssNone, ecLeft},
    {VK_LEFT, ssShift, ecSelLeft},
    {VK_LEFT, ssCtrl, ecWordLeft},
    {VK_LEFT, ssShiftCtrl, ecSelWordLeft},
    {VK_RIGHT, ssNone, ecRight},
    {VK_RIGHT, ssShift, ecSelRight},
    {VK_RIGHT, ssCtrl, ecWordRight},
    {VK_RIGHT, ssShiftCtrl, ecSelWordRight},
    {VK_NEXT, ssNone, ecPageDown},
    {VK_NEXT, ssShift, ecSelPageDown},
    {VK_NEXT, ssCtrl, ecPageBottom},
    {VK_NEXT, ssShiftCtrl, ecSelPageBottom},
    {VK_PRIOR, ssNone, ecPageUp},
    {VK_PRIOR, ssShift, ecSelPageUp},
    {VK_PRIOR, ssCtrl, ecPageTop},
    {VK_PRIOR, ssShiftCtrl, ecSelPageTop},
    {VK_HOME, ssNone, ecLineStart},
    {VK_HOME, ssShift, ecSelLineStart},
    {VK_HOME, ssCtrl, ecEditorTop},
    {VK_HOME, ssShiftCtrl, ecSelEditorTop},
    {VK_END, ssNone, ecLineEnd},
    {VK_END, ssShift, ecSelLineEnd},
    {VK_END, ssCtrl, ecEditorBottom},
    {VK_END, ssShiftCtrl, ecSelEditorBottom},
    {VK_INSERT, ssNone, ecToggleMode},
    {VK_INSERT, ssCtrl, ecCopy},
    {VK_DELETE, ssShift, ecCut},
    {VK_INSERT, ssShift, ecPaste},
    {VK_DELETE, ssNone, ecDeleteChar},
    {VK_BACK, ssNone, ecDeleteLastChar},
    {VK_BACK, ssShift, ecDeleteLastChar},
    {VK_BACK, ssCtrl, ecDeleteLastWord},
    {VK_BACK, ssAlt, ecUndo},
    {VK_BACK, ssShiftAlt, ecRedo},
    {VK_RETURN, ssNone, ecLineBreak},
    {VK_RETURN, ssShift, ecLineBreak},
    {VK_TAB, ssNone, ecTab},
    {VK_TAB, ssShift, ecShiftTab},
    {VK_F1, ssCtrl, ecContextHelp},
    {'A', ssCtrl, ecSelectAll},
    {'C', ssCtrl, ecCopy},
    {'V', ssCtrl, ecPaste},
    {'X', ssCtrl, ecCut},
    {'I', ssShiftCtrl, ecBlockIndent},
    {'U', ssShiftCtrl, ecBlockUnindent},
    {'M', ssCtrl, ecLineBreak},
    {'N', ssCtrl, ecInsertLine},
    {'T', ssCtrl, ecDeleteWord},
    {'Y', ssCtrl, ecDeleteLine},
    {'Y', ssShiftCtrl, ecDeleteEOL},
    {'Z', ssCtrl, ecUndo},
    {'Z', ssShiftCtrl, ecRedo},
    {'0', ssCtrl, ecGotoMarker0},
    {'1', ssCtrl, ecGotoMarker1},
    {'2', ssCtrl, ecGotoMarker2},
    {'3', ssCtrl, ecGotoMarker3},
    {'4', ssCtrl, ecGotoMarker4},
    {'5', ssCtrl, ecGotoMarker5},
    {'6', ssCtrl, ecGotoMarker6},
    {'7', ssCtrl, ecGotoMarker7},
    {'8', ssCtrl, ecGotoMarker8},
    {'9', ssCtrl, ecGotoMarker9},
    {'0', ssShiftCtrl, ecSetMarker0},
    {'1', ssShiftCtrl, ecSetMarker1},
    {'2', ssShiftCtrl, ecSetMarker2},
    {'3', ssShiftCtrl, ecSetMarker3},
    {'4', ssShiftCtrl, ecSetMarker4},
    {'5', ssShiftCtrl, ecSetMarker5},
    {'6', ssShiftCtrl, ecSetMarker6},
    {'7', ssShiftCtrl, ecSetMarker7},
    {'8', ssShiftCtrl, ecSetMarker8},
    {'9', ssShiftCtrl, ecSetMarker9},
    {'N', ssShiftCtrl, ecNormalSelect},
    {'C', ssShiftCtrl, ecColumnSelect},
    {'L', ssShiftCtrl, ecLineSelect},
    {'B', ssShiftCtrl, ecMatchBracket},
};
// Stops the build when a row is added or dropped without changing this number too.
static_assert(std::size(kDefaults) == 82);

}  // namespace

// The view points at static storage, so callers may keep it.
std::span<const TVorDefaultKeyStroke> DefaultKeyStrokes() noexcept
{
    return kDefaults;
}

}  // namespace vor
