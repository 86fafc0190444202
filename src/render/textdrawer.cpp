/*
 * Writes text to an attached canvas on a fixed cell grid. AttachDC saves the canvas state and
 * applies the stored font, colours and character spacing, the setters keep canvas and stored
 * values in step while it is attached, and the last DetachDC restores the state. The cell is
 * measured in the base style, while the font drawn with comes from SetStyle, so a style change
 * does not move the grid.
 */
#include "render/textdrawer.h"

#include <cassert>

#include "platform/canvas.h"

namespace vor {

TheTextDrawer::TheTextDrawer(IFontSystem& fonts, TFontStyles baseStyle, const TFont& baseFont)
    : fontStock_(fonts, baseFont), baseStyle_(baseStyle)
{
    SetBaseFont(baseFont);
}

TheTextDrawer::~TheTextDrawer() { assert(drawingCount_ == 0); }

void TheTextDrawer::AttachDC(ICanvas& canvas)
{
    // A nested call saves nothing, so colours or styles changed inside it stay in force after its
    // DetachDC.
    if (canvas_ == &canvas) {
        ++drawingCount_;
        return;
    }
    assert(canvas_ == nullptr && drawingCount_ == 0);
    canvas_ = &canvas;
    canvas.SaveState();
    SelectCurrentFont();
    canvas.SetTextColor(ColorToRGB(foreColor_));
    canvas.SetBackColor(ColorToRGB(backColor_));
    canvas.SetCharExtra(charExtra_);
    ++drawingCount_;
}

void TheTextDrawer::DetachDC()
{
    assert(drawingCount_ > 0);
    if (--drawingCount_ > 0)
        return;
    canvas_->RestoreState();
    canvas_ = nullptr;
}

void TheTextDrawer::PutText(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (canvas_ != nullptr)
        canvas_->TextOut(x, y, text);
}

void TheTextDrawer::PutTextFixed(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                                 std::string_view text)
{
    // The size goes to the next multiple of 64 above the length, so 70 characters make 128
    // entries.
    if (advances_.size() < text.size())
        advances_.resize((text.size() / 64) * 64 + 64, CharWidth());
    if (canvas_ != nullptr)
        canvas_->ExtTextOut(x, y, options, rect, text, advances_.data());
}

void TheTextDrawer::PutTextCells(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                                 std::u32string_view text, const std::vector<std::int32_t>& cells)
{
    // cells needs an entry for each character of text. With a CharWidth of 8, cells 1, 2, 0 give
    // advances 8, 16, 0.
    cellAdvances_.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        cellAdvances_[i] = cells[i] * CharWidth();
    if (canvas_ != nullptr)
        canvas_->ExtTextOutUnicode(x, y, options, rect, text, cellAdvances_.data());
}

void TheTextDrawer::SetBaseFont(const TFont& font)
{
    // Growing the table fills only its new entries, so the former font's widths have to go first.
    advances_.clear();
    advances_.shrink_to_fit();
    fontStock_.SetBaseFont(font);
    // The cell is measured in the base style before SetStyle moves the stock on to the style to
    // draw in.
    fontStock_.SetStyle(baseStyle_);
    baseCharWidth_ = fontStock_.CharWidth();
    baseCharHeight_ = fontStock_.CharHeight();
    SetStyle(font.Style);
}

void TheTextDrawer::SetBaseStyle(TFontStyles style)
{
    if (style == baseStyle_)
        return;
    baseStyle_ = style;
    advances_.clear();
    advances_.shrink_to_fit();
    fontStock_.SetStyle(style);
    baseCharWidth_ = fontStock_.CharWidth();
    baseCharHeight_ = fontStock_.CharHeight();
}

void TheTextDrawer::SetStyle(TFontStyles style)
{
    fontStock_.SetStyle(style);
    currentFont_ = fontStock_.CurrentFont();
    SelectCurrentFont();
}

void TheTextDrawer::SelectCurrentFont()
{
    // The font is null between UnlockFontHandles and the next SetStyle; the canvas then keeps the
    // font it has.
    if (canvas_ != nullptr && currentFont_ != nullptr)
        canvas_->SelectFont(*currentFont_);
}

void TheTextDrawer::SetForeColor(TColor color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    if (canvas_ != nullptr)
        canvas_->SetTextColor(ColorToRGB(color));
}

void TheTextDrawer::SetBackColor(TColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    if (canvas_ != nullptr)
        canvas_->SetBackColor(ColorToRGB(color));
}

void TheTextDrawer::UnlockFontHandles()
{
    fontStock_.UnlockFontHandles();
    // The variant may have been deleted with the lock; the next SetStyle selects one again.
    currentFont_ = nullptr;
}

void TheTextDrawer::SetCharExtra(std::int32_t value)
{
    if (value == charExtra_)
        return;
    charExtra_ = value;
    if (canvas_ != nullptr)
        canvas_->SetCharExtra(value);
}

}  // namespace vor
