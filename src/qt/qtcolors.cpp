/*
 * Converts colours between TColor and QColor and fills the system colour table from a Qt palette.
 * ToQColor reads that table, so system colours converted before LoadSystemColors runs don't yet
 * follow the palette.
 */
#include "qt/qtcolors.h"

#include <QPalette>

namespace vor {

namespace {

TColor FromQColor(const QColor& color)
{
    return RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue()));
}

// The low byte of a system colour is its index in the table.
int SystemIndex(TColor color) { return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFU); }

}  // namespace

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // Red is in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void LoadSystemColors(const QPalette& palette)
{
    SetSystemColorValue(SystemIndex(clHighlight), FromQColor(palette.color(QPalette::Active, QPalette::Highlight)));
    SetSystemColorValue(SystemIndex(clHighlightText),
                        FromQColor(palette.color(QPalette::Active, QPalette::HighlightedText)));
    SetSystemColorValue(SystemIndex(clBtnFace), FromQColor(palette.color(QPalette::Active, QPalette::Button)));
    SetSystemColorValue(SystemIndex(clInfoBk), FromQColor(palette.color(QPalette::Active, QPalette::ToolTipBase)));
    SetSystemColorValue(SystemIndex(clInfoText), FromQColor(palette.color(QPalette::Active, QPalette::ToolTipText)));
}

}  // namespace vor
