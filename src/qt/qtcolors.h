// Colours between the engine and Qt: TColor to QColor, and the system colours from the palette.
#pragma once

#include <QColor>

#include "base/color.h"

class QPalette;

namespace vor {

// System colours are resolved through the system colour table first.
[[nodiscard]] QColor ToQColor(TColor color);
// The selection colours follow the desktop's palette; window and text stay white and black.
void LoadSystemColors(const QPalette& palette);

}  // namespace vor
