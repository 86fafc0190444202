// Attribute colours of the light scheme as a dark background shows them: hue kept, lightness turned
// over, and every foreground readable (contrast ratio at least 4.5:1) on the background behind it.
#pragma once

#include "base/color.h"

namespace vor {

inline constexpr double kReadableContrast = 4.5;

// The luminance contrast ratio of two colours, from 1 to 21; system colours resolved first.
[[nodiscard]] double ContrastRatio(TColor a, TColor b) noexcept;

struct TAttributeLook {
    TColor Foreground;
    TColor Background;
};

// The colours drawn for an attribute's own (clNone: none) on an editor of the given dark colours;
// the results are RGB values.
[[nodiscard]] TAttributeLook DarkAttributeLook(TColor foreground, TColor background, TColor editorForeground,
                                              TColor editorBackground) noexcept;

}  // namespace vor
