// Virtual key codes of the desktop platform and the shift-state bits of key and mouse events.
#pragma once

#include <cstdint>

namespace vor {

// Modifier and mouse-button bits of an input event; the keystroke map holds only Shift, Alt and Ctrl.
using TShiftState = std::uint8_t;
inline constexpr TShiftState ssNone = 0x00;
inline constexpr TShiftState ssShift = 0x01;
inline constexpr TShiftState ssAlt = 0x02;
inline constexpr TShiftState ssCtrl = 0x04;
inline constexpr TShiftState ssLeft = 0x08;
inline constexpr TShiftState ssRight = 0x10;
inline constexpr TShiftState ssMiddle = 0x20;
inline constexpr TShiftState ssDouble = 0x40;

// Digits and letters have no names of their own: their codes are the characters '0'-'9' and 'A'-'Z'.
inline constexpr std::uint16_t VK_BACK = 8;
inline constexpr std::uint16_t VK_TAB = 9;
inline constexpr std::uint16_t VK_CLEAR = 12;
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_SHIFT = 16;
inline constexpr std::uint16_t VK_CONTROL = 17;
inline constexpr std::uint16_t VK_MENU = 18;
inline constexpr std::uint16_t VK_PAUSE = 19;
inline constexpr std::uint16_t VK_CAPITAL = 20;
inline constexpr std::uint16_t VK_ESCAPE = 27;
inline constexpr std::uint16_t VK_SPACE = 32;
inline constexpr std::uint16_t VK_PRIOR = 33;
inline constexpr std::uint16_t VK_NEXT = 34;
inline constexpr std::uint16_t VK_END = 35;
inline constexpr std::uint16_t VK_HOME = 36;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;
inline constexpr std::uint16_t VK_SELECT = 41;
inline constexpr std::uint16_t VK_PRINT = 42;
inline constexpr std::uint16_t VK_EXECUTE = 43;
inline constexpr std::uint16_t VK_SNAPSHOT = 44;
inline constexpr std::uint16_t VK_INSERT = 45;
inline constexpr std::uint16_t VK_DELETE = 46;
inline constexpr std::uint16_t VK_HELP = 47;
inline constexpr std::uint16_t VK_LWIN = 91;
inline constexpr std::uint16_t VK_RWIN = 92;
inline constexpr std::uint16_t VK_APPS = 93;
inline constexpr std::uint16_t VK_NUMPAD0 = 96;
inline constexpr std::uint16_t VK_NUMPAD9 = 105;
inline constexpr std::uint16_t VK_MULTIPLY = 106;
inline constexpr std::uint16_t VK_ADD = 107;
inline constexpr std::uint16_t VK_SEPARATOR = 108;
inline constexpr std::uint16_t VK_SUBTRACT = 109;
inline constexpr std::uint16_t VK_DECIMAL = 110;
inline constexpr std::uint16_t VK_DIVIDE = 111;
inline constexpr std::uint16_t VK_F1 = 112;
inline constexpr std::uint16_t VK_F24 = 135;
inline constexpr std::uint16_t VK_NUMLOCK = 144;
inline constexpr std::uint16_t VK_SCROLL = 145;
// Punctuation keys, named after their place on a US keyboard.
inline constexpr std::uint16_t VK_OEM_1 = 186;       // ;:
inline constexpr std::uint16_t VK_OEM_PLUS = 187;    // =+
inline constexpr std::uint16_t VK_OEM_COMMA = 188;   // ,<
inline constexpr std::uint16_t VK_OEM_MINUS = 189;   // -_
inline constexpr std::uint16_t VK_OEM_PERIOD = 190;  // .>
inline constexpr std::uint16_t VK_OEM_2 = 191;       // /?
inline constexpr std::uint16_t VK_OEM_3 = 192;       // `~
inline constexpr std::uint16_t VK_OEM_4 = 219;       // [{
inline constexpr std::uint16_t VK_OEM_5 = 220;       // \|
inline constexpr std::uint16_t VK_OEM_6 = 221;       // ]}
inline constexpr std::uint16_t VK_OEM_7 = 222;       // '"

}  // namespace vor
