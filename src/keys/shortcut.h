// Shortcuts: a key code and its modifiers packed into 16 bits, and their display text.
#pragma once

#include <cstdint>
#include <string>

#include "keys/keycodes.h"

namespace vor {

// Key code in the low 13 bits, plus scShift, scCtrl and scAlt; 0 means no shortcut.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scKeyMask = 0x1FFF;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

struct TKeyWithShift {
    std::uint16_t Key = 0;
    TShiftState Shift = ssNone;

    friend constexpr bool operator==(const TKeyWithShift&, const TKeyWithShift&) = default;
};

// A key code too large for the 13 bits gives 0; mouse bits of the shift state are dropped.
[[nodiscard]] TShortCut ShortCut(std::uint16_t key, TShiftState shift) noexcept;
[[nodiscard]] TKeyWithShift ShortCutToKey(TShortCut shortCut) noexcept;
// "Shift+", "Ctrl+", "Alt+" and the key's name, e.g. "Ctrl+PgDn"; empty for a key without a name.
[[nodiscard]] std::string ShortCutToText(TShortCut shortCut);

}  // namespace vor
