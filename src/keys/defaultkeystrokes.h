// The default keystroke map: single keys with their modifiers and commands, in the order they are added.
#pragma once

#include <cstdint>
#include <span>

#include "keys/commands.h"
#include "keys/keycodes.h"

namespace vor {

struct TVorDefaultKeyStroke {
    std::uint16_t Key;
    TShiftState Shift;
    TVorEditorCommand Command;
};

[[nodiscard]] std::span<const TVorDefaultKeyStroke> DefaultKeyStrokes() noexcept;

}  // namespace vor
