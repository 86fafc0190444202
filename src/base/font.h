// A font as components describe it: face, pixel height, styles, colour and pitch.
#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/fontstyle.h"

namespace vor {

enum class TFontPitch : std::uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

struct TFont {
    std::string Name = "Courier New";
    // Negative: the height of the characters in pixels; positive: the height of the cell.
    std::int32_t Height = -13;
    TFontStyles Style;
    TColor Color = clWindowText;
    TFontPitch Pitch = TFontPitch::fpDefault;
    std::uint8_t Charset = 1;

    // Points at 96 pixels per inch, as the font dialogs show them.
    [[nodiscard]] std::int32_t Size() const noexcept { return (Height < 0 ? -Height : Height) * 72 / 96; }
    void SetSize(std::int32_t points) noexcept { Height = -(points * 96 + 36) / 72; }

    friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace vor
