// The built-in strip of ten numbered bookmark glyphs, 11 x 14 pixels each.
#pragma once

#include "platform/canvas.h"

namespace vor {

inline constexpr std::int32_t kBookmarkGlyphWidth = 11;
inline constexpr std::int32_t kBookmarkGlyphHeight = 14;
inline constexpr std::int32_t kBookmarkGlyphCount = 10;

// Glyph n, at x = n * 11, shows the digit n in a raised box.
[[nodiscard]] TBitmap BookmarkGlyphStrip();

}  // namespace vor
