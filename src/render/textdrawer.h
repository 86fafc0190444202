// The editor's text output: runs of characters on a fixed cell grid, in the current style and colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/font.h"
#include "base/types.h"
#include "render/fontstock.h"

namespace vor {

class ICanvas;

// The base style fixes the cell for the whole editor (measuring only); the current style is the
// variant drawn. Between AttachDC and DetachDC, colour and style changes reach the canvas at once;
// outside they are stored and applied by the next AttachDC.
class TheTextDrawer {
public:
    TheTextDrawer(IFontSystem& fonts, TFontStyles baseStyle, const TFont& baseFont);
    TheTextDrawer(const TheTextDrawer&) = delete;
    TheTextDrawer& operator=(const TheTextDrawer&) = delete;
    ~TheTextDrawer();

    [[nodiscard]] std::int32_t CharWidth() const noexcept { return baseCharWidth_ + charExtra_; }
    [[nodiscard]] std::int32_t CharHeight() const noexcept { return baseCharHeight_; }

    // Nests on the same canvas; another canvas may be attached only when none is.
    void AttachDC(ICanvas& canvas);
    void DetachDC();
    [[nodiscard]] ICanvas* Canvas() const noexcept { return canvas_; }

    void PutText(std::int32_t x, std::int32_t y, std::string_view text);
    // Character n of the text starts at x + n * CharWidth, whatever the glyphs' own widths.
    void PutTextFixed(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect, std::string_view text);
    // Unicode characters on the grid: character n takes cells[n] cells (0 for a combining mark).
    void PutTextCells(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                      std::u32string_view text, const std::vector<std::int32_t>& cells);

    void SetBaseFont(const TFont& font);
    void SetBaseStyle(TFontStyles style);
    [[nodiscard]] TFontStyles BaseStyle() const noexcept { return baseStyle_; }
    void SetStyle(TFontStyles style);
    [[nodiscard]] const IFontHandle* CurrentFont() const noexcept { return currentFont_; }
    void SetForeColor(TColor color);
    [[nodiscard]] TColor ForeColor() const noexcept { return foreColor_; }
    void SetBackColor(TColor color);
    [[nodiscard]] TColor BackColor() const noexcept { return backColor_; }
    void SetCharExtra(std::int32_t value);
    void UnlockFontHandles();

    [[nodiscard]] std::int32_t AdvanceCapacity() const noexcept { return static_cast<std::int32_t>(advances_.size()); }
    [[nodiscard]] const TheFontStock& FontStock() const noexcept { return fontStock_; }

private:
    void SelectCurrentFont();

    ICanvas* canvas_ = nullptr;
    TheFontStock fontStock_;
    TFontStyles baseStyle_;
    std::int32_t baseCharWidth_ = 0;
    std::int32_t baseCharHeight_ = 0;
    const IFontHandle* currentFont_ = nullptr;
    // Every entry holds CharWidth; grown in steps of 64 and reused, so output allocates nothing.
    std::vector<std::int32_t> advances_;
    // The advances of PutTextCells, rebuilt for each output.
    std::vector<std::int32_t> cellAdvances_;
    TColor foreColor_ = clWindowText;
    TColor backColor_ = clWindow;
    std::int32_t charExtra_ = 0;
    std::int32_t drawingCount_ = 0;
};

}  // namespace vor
