// Qt keyboard and mouse input as the editor knows it: virtual key codes, shift states, code-page text.
#pragma once

#include <Qt>

#include <cstdint>
#include <string>

#include "keys/keycodes.h"

class QString;

namespace vor {

[[nodiscard]] TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
// The key code of a Qt key on a US layout (shifted symbols give their key's code); 0 for unknown keys.
[[nodiscard]] std::uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The text in the active code page; characters it cannot hold are left out.
[[nodiscard]] std::string CodePageText(const QString& text);

}  // namespace vor
