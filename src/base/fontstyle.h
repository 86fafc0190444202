// Font styles; a set of them (bold = bit 0 ... strike-out = bit 3) also indexes a cached font variant.
#pragma once

#include <cstdint>

#include "base/enumset.h"

namespace vor {

enum class TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = TEnumSet<TFontStyle>;

}  // namespace vor
