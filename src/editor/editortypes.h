// Options, status changes, caret shapes and the event types of the editor control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/enumset.h"
#include "base/object.h"
#include "base/types.h"
#include "keys/commands.h"

namespace vor {

// Switches of the editor, combined in a TVorEditorOptions set. The values are bit positions there,
// so renumbering an option or inserting one in the middle changes what VOR_DEFAULT_OPTIONS means;
// a new one goes at the end.
enum class TVorEditorOption : std::uint8_t {
    eoAltSetsColumnMode = 0,
    eoAutoIndent = 1,
    eoAutoSizeMaxLeftChar = 2,
    eoDisableScrollArrows = 3,
    eoDragDropEditing = 4,
    eoDropFiles = 5,
    eoEnhanceHomeKey = 6,
    eoGroupUndo = 7,
    eoHalfPageScroll = 8,
    eoHideShowScrollbars = 9,
    eoKeepCaretX = 10,
    eoNoCaret = 11,
    eoNoSelection = 12,
    eoRightMouseMovesCursor = 13,
    eoScrollByOneLess = 14,
    eoScrollHintFollows = 15,
    eoScrollPastEof = 16,
    eoScrollPastEol = 17,
    eoShowScrollHint = 18,
    eoShowSpecialChars = 19,
    eoSmartTabDelete = 20,
    eoSmartTabs = 21,
    eoSpecialLineDefaultFg = 22,
    eoTabIndent = 23,
    eoTabsToSpaces = 24,
    eoTrimTrailingSpaces = 25,
};
using TVorEditorOptions = TEnumSet<TVorEditorOption>;
// Bit n stands for the option of value n. 0x3360092 has bits 1, 4, 7, 17, 18, 20, 21, 24 and 25
// set: eoAutoIndent, eoDragDropEditing, eoGroupUndo, eoScrollPastEol, eoShowScrollHint,
// eoSmartTabDelete, eoSmartTabs, eoTabsToSpaces and eoTrimTrailingSpaces.
inline constexpr TVorEditorOptions VOR_DEFAULT_OPTIONS = TVorEditorOptions::FromBits(0x3360092);

// What changed, handed to TStatusChangeEvent as a set so that one call can report several changes.
enum class TVorStatusChange : std::uint8_t {
    // A member of its own, not a mask of the others: a set holding just scAll does not contain
    // scCaretX, so a handler interested in the caret has to test for both.
    scAll = 0,
    scCaretX = 1,
    scCaretY = 2,
    scLeftChar = 3,
    scTopLine = 4,
    scInsertMode = 5,
    scModified = 6,
    scSelection = 7,
    scReadOnly = 8,
};
using TVorStatusChanges = TEnumSet<TVorStatusChange>;

enum class TVorEditCaretType : std::uint8_t { ctVerticalLine = 0, ctHorizontalLine = 1, ctHalfBlock = 2, ctBlock = 3 };
enum class TScrollHintFormat : std::uint8_t { shfTopLineOnly = 0, shfTopToBottom = 1 };
enum class TTransientType : std::uint8_t { ttBefore = 0, ttAfter = 1 };
// ssBoth has the bits of ssHorizontal and ssVertical together (1 | 2 = 3); a test of single bits
// depends on these numbers.
enum class TScrollStyle : std::uint8_t { ssNone = 0, ssHorizontal = 1, ssVertical = 2, ssBoth = 3 };
enum class TBorderStyle : std::uint8_t { bsNone = 0, bsSingle = 1 };

enum class TVorStateFlag : std::uint8_t {
    stCaretMoved = 0,
    stScrollbarsDirty = 1,
    stLinesChanging = 2,
    stSkipNextChar = 3,
    stCaretShown = 4,
    stInsideRedo = 5,
    stDoubleClicked = 6,
    stGutterPressed = 7,
    stWaitForDrag = 8,
};
using TVorStateFlags = TEnumSet<TVorStateFlag>;

// What a command carries beside its character: a position (go to, set a bookmark) or a text
// (the input method's composition).
using TCommandData = std::variant<std::monostate, TPoint, std::string>;

// The events below pass these as pointers, so declarations are enough and this header need not
// include theirs.
class TVorEditMark;
class ICanvas;

using TProcessCommandEvent =
    std::function<void(TObject* Sender, TVorEditorCommand& Command, char& AChar, const TCommandData& Data)>;
using TStatusChangeEvent = std::function<void(TObject* Sender, TVorStatusChanges Changes)>;
using TPlaceMarkEvent = std::function<void(TObject* Sender, TVorEditMark*& Mark)>;
using TContextHelpEvent = std::function<void(TObject* Sender, const std::string& Word)>;
using TDropFilesEvent =
    std::function<void(TObject* Sender, std::int32_t X, std::int32_t Y, const std::vector<std::string>& Files)>;
using TPaintEvent = std::function<void(TObject* Sender, ICanvas* Canvas)>;
using TPaintTransient = std::function<void(TObject* Sender, ICanvas* Canvas, TTransientType TransientType)>;

// ---- painting, mouse and drag-and-drop ----
using TSpecialLineColorsEvent =
    std::function<void(TObject* Sender, std::int32_t Line, bool& Special, TColor& FG, TColor& BG)>;
using TGutterClickEvent =
    std::function<void(TObject* Sender, std::int32_t X, std::int32_t Y, std::int32_t Line, TVorEditMark* Mark)>;

enum class TMouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
enum class TDragState : std::uint8_t { dsDragEnter = 0, dsDragLeave = 1, dsDragMove = 2 };
// What a scroll bar reports; the thumb codes come with a position.
enum class TScrollCode : std::uint8_t {
    // The numbers equal the Windows SB_ codes, from SB_LINEUP = 0 to SB_ENDSCROLL = 8, so a code
    // from a scroll message maps by value; the order must stay.
    scLineUp = 0,
    scLineDown = 1,
    scPageUp = 2,
    scPageDown = 3,
    scPosition = 4,
    scTrack = 5,
    scTop = 6,
    scBottom = 7,
    scEndScroll = 8,
};

// Mouse cursor shapes.
inline constexpr std::int32_t crDefault = 0;
inline constexpr std::int32_t crIBeam = -4;
inline constexpr std::int32_t crDrag = -12;
inline constexpr std::int32_t crMultiDrag = -16;

}  // namespace vor
