// Measuring the character cell of a font variant.
#pragma once

#include <cstdint>

#include "base/font.h"

namespace vor {

struct TCellSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const TCellSize&, const TCellSize&) = default;
};

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    // The cell of the font drawn in the given style: the widest usual character and the line height.
    [[nodiscard]] virtual TCellSize CellSize(const TFont& font, TFontStyles style) const = 0;
    // Whether every character of the font has the same advance.
    [[nodiscard]] virtual bool IsFixedPitch(const TFont& font) const = 0;
};

}  // namespace vor
