// Qt keyboard and mouse input as the editor knows it: virtual key codes, shift states.
#pragma once

#include <Qt>

#include <cstdint>

#include "keys/keycodes.h"

namespace vor {

[[nodiscard]] TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
// The key code of a Qt key on a US layout (shifted symbols give their key's code); 0 for unknown keys.
[[nodiscard]] std::uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vor
