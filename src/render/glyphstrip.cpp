#include "render/glyphstrip.h"

#include <array>

namespace vor {

namespace {

constexpr TColor kFrame = clSilver;
constexpr TColor kLight = clWhite;
constexpr TColor kShadow = clGray;
constexpr TColor kInk = clBlack;

// 5 x 8 digit patterns, top row first, the leftmost pixel in the highest of the five bits.
constexpr std::array<std::array<std::uint8_t, 8>, 10> kDigits{{
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110},
    {0b00100, 0b01100, 0b10100, 0b00100, 0b00100, 0b00100, 0b00100, 0b11111},
    {0b01110, 0b01001, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111},
    {0b01110, 0b10001, 0b00001, 0b00110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b10010, 0b10010, 0b10010, 0b10010, 0b11111, 0b00010, 0b00010, 0b00010},
    {0b11111, 0b10000, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10000, 0b11110, 0b10001, 0b10001, 0b10001, 0b01110},
    {0b11111, 0b10001, 0b00001, 0b00010, 0b00010, 0b00100, 0b00100, 0b00100},
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10001, 0b10011, 0b01101, 0b00001, 0b00001, 0b00001},
}};

// The colour of pixel (x, y) of a glyph's frame: silver border and face, a white top and left
// edge and a dark grey right and bottom edge.
TColor FramePixel(std::int32_t x, std::int32_t y)
{
    if (y == 1 && x >= 1 && x <= 8)
        return kLight;
    if (x == 1 && y >= 1 && y <= 11)
        return kLight;
    if (x == 9 && y >= 1 && y <= 12)
        return kShadow;
    if (y == 12 && x >= 1 && x <= 9)
        return kShadow;
    return kFrame;
}

}  // namespace

TBitmap BookmarkGlyphStrip()
{
    TBitmap strip;
    strip.Width = kBookmarkGlyphWidth * kBookmarkGlyphCount;
    strip.Height = kBookmarkGlyphHeight;
    strip.Pixels.resize(static_cast<std::size_t>(strip.Width * strip.Height));
    for (std::int32_t n = 0; n < kBookmarkGlyphCount; ++n)
        for (std::int32_t y = 0; y < kBookmarkGlyphHeight; ++y)
            for (std::int32_t x = 0; x < kBookmarkGlyphWidth; ++x) {
                TColor color = FramePixel(x, y);
                const std::int32_t dx = x - 3;
                const std::int32_t dy = y - 3;
                if (dx >= 0 && dx < 5 && dy >= 0 && dy < 8 &&
                    (kDigits[static_cast<std::size_t>(n)][static_cast<std::size_t>(dy)] >> (4 - dx) & 1) != 0)
                    color = kInk;
                strip.Pixels[static_cast<std::size_t>(y * strip.Width + n * kBookmarkGlyphWidth + x)] = color;
            }
    return strip;
}

}  // namespace vor
