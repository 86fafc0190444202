// The text form in which a keystroke list is stored: items of a command identifier and two shortcuts.
#pragma once

#include <string>
#include <string_view>

namespace vor {

class TVorEditKeyStrokes;

// Writes every item with its Command and the shortcuts that are not 0:
//   <
//     item
//       Command = ecUp
//       ShortCut = 38
//     end>
[[nodiscard]] std::string KeyStrokesToText(const TVorEditKeyStrokes& keystrokes);

// Replaces the list by the stored items, setting their properties in the order written (so duplicate
// shortcuts raise EVorKeyError as they would when set by hand). A Command is an identifier or a number.
// Malformed text raises EVorKeyError too; on any error the list keeps its old items.
void KeyStrokesFromText(std::string_view text, TVorEditKeyStrokes& keystrokes);

}  // namespace vor
