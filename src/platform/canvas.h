// What the text drawer and the painter need of a surface: fonts, colours, text runs, fills, lines, images.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/types.h"
#include "platform/fontmetrics.h"

namespace vor {

class IFontHandle;

// Options of ExtTextOut.
inline constexpr std::uint32_t ETO_OPAQUE = 2;   // fill the rectangle with the back colour first
inline constexpr std::uint32_t ETO_CLIPPED = 4;  // clip the characters to the rectangle

// A small picture in plain RGB colours, row by row from the top.
struct TBitmap {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<TColor> Pixels;

    [[nodiscard]] TColor Pixel(std::int32_t x, std::int32_t y) const
    {
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
};

// Characters are bytes of the active code page, or Unicode code points where the name says so; colours are plain RGB values (no system colours).
class ICanvas {
public:
    virtual ~ICanvas() = default;

    [[nodiscard]] virtual TRect ClipRect() const = 0;
    virtual void IntersectClip(const TRect& rect) = 0;
    // A stack of the font, colours, character extra and clip.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    virtual void SelectFont(const IFontHandle& font) = 0;
    virtual void SetTextColor(TColor rgb) = 0;
    virtual void SetBackColor(TColor rgb) = 0;
    virtual void SetCharExtra(std::int32_t pixels) = 0;
    // The size of the text in the selected font, each character at its own advance.
    [[nodiscard]] virtual TCellSize TextExtent(std::string_view text) const = 0;

    // (x, y) is the top left of the first character's cell. Plain output uses the font's own advances.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // With advances, character n starts at x + advances[0] + ... + advances[n - 1]; without, as TextOut.
    virtual void ExtTextOut(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                            std::string_view text, const std::int32_t* advances) = 0;
    // The same for Unicode characters, each with its advance; a character of no advance (a
    // combining mark) lands where the next would start, as marks are drawn left of their origin.
    virtual void ExtTextOutUnicode(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                                   std::u32string_view text, const std::int32_t* advances) = 0;
    virtual void FillRect(const TRect& rect, TColor rgb) = 0;
    // A one-pixel line; the end point itself is not drawn.
    virtual void DrawLine(TPoint from, TPoint to, TColor rgb) = 0;
    // Copies the source part of the bitmap with its top left at (x, y).
    virtual void DrawBitmap(std::int32_t x, std::int32_t y, const TBitmap& bitmap, const TRect& source) = 0;
};

}  // namespace vor
