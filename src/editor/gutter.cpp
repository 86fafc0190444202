/*
 * Stores the gutter, selection colour and bookmark settings and tells a listener when they change.
 * Most setters pass their value through AssignChanged and fire OnChange only if it reports a
 * change, while Assign copies the fields directly and fires once at the end. For line numbers,
 * UpdateAutoDigitCount turns the number of lines into a digit count, which LineNumberText pads to
 * and ComputedWidth multiplies by the cell width, so it has to run before those two when the line
 * count has changed.
 */
#include "editor/gutter.h"

#include <algorithm>

#include "base/change.h"

namespace vor {

// ---- selection colours ----

void TVorSelectedColor::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TVorSelectedColor::SetBackground(TColor value)
{
    if (AssignChanged(background_, value))
        Changed();
}

void TVorSelectedColor::SetForeground(TColor value)
{
    if (AssignChanged(foreground_, value))
        Changed();
}

void TVorSelectedColor::Assign(const TVorSelectedColor& source)
{
    // Both fields are written before the single notification, so the handler does not see one new
    // colour beside an old one. It fires even when nothing differs.
    background_ = source.background_;
    foreground_ = source.foreground_;
    Changed();
}

// ---- gutter ----

TVorGutter::TVorGutter()
{
    font_.Name = "Terminal";
    font_.SetSize(8);
}

template <class T>
void TVorGutter::Set(T& field, T value)
{
    if (AssignChanged(field, value))
        Changed();
}

void TVorGutter::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TVorGutter::SetFont(const TFont& value) { Set(font_, value); }
void TVorGutter::SetColor(TColor value) { Set(color_, value); }
void TVorGutter::SetWidth(std::int32_t value) { Set(width_, std::max(0, value)); }
void TVorGutter::SetShowLineNumbers(bool value) { Set(showLineNumbers_, value); }
void TVorGutter::SetLeadingZeros(bool value) { Set(leadingZeros_, value); }
void TVorGutter::SetZeroStart(bool value) { Set(zeroStart_, value); }
void TVorGutter::SetLeftOffset(std::int32_t value) { Set(leftOffset_, std::max(0, value)); }
void TVorGutter::SetRightOffset(std::int32_t value) { Set(rightOffset_, std::max(0, value)); }
void TVorGutter::SetVisible(bool value) { Set(visible_, value); }
void TVorGutter::SetUseFontStyle(bool value) { Set(useFontStyle_, value); }
void TVorGutter::SetAutoSize(bool value) { Set(autoSize_, value); }

void TVorGutter::SetDigitCount(std::int32_t value)
{
    // Clamped before the comparison, so 20 is stored as 12 and asking for 20 again changes
    // nothing. autoDigitCount_ restarts from the same value until UpdateAutoDigitCount widens it.
    value = std::clamp(value, 2, 12);
    if (value == digitCount_)
        return;
    digitCount_ = value;
    autoDigitCount_ = value;
    Changed();
}

void TVorGutter::Assign(const TVorGutter& source)
{
    font_ = source.font_;
    useFontStyle_ = source.useFontStyle_;
    color_ = source.color_;
    visible_ = source.visible_;
    width_ = source.width_;
    showLineNumbers_ = source.showLineNumbers_;
    leadingZeros_ = source.leadingZeros_;
    zeroStart_ = source.zeroStart_;
    leftOffset_ = source.leftOffset_;
    digitCount_ = source.digitCount_;
    rightOffset_ = source.rightOffset_;
    autoSize_ = source.autoSize_;
    autoDigitCount_ = source.autoDigitCount_;
    Changed();
}

void TVorGutter::UpdateAutoDigitCount(std::int32_t lineCount)
{
    if (!(visible_ && autoSize_ && showLineNumbers_)) {
        autoDigitCount_ = digitCount_;
        return;
    }
    // The widest number is that of the last line: 10000 lines need five digits, or four when
    // counting from zero, as the last is then 9999. digitCount_ is the lower limit, so a short
    // text does not narrow the gutter below it.
    const std::int32_t shown = zeroStart_ ? lineCount - 1 : lineCount;
    const auto digits = static_cast<std::int32_t>(std::to_string(shown).size());
    const std::int32_t count = std::max(digits, digitCount_);
    if (count != autoDigitCount_) {
        autoDigitCount_ = count;
        Changed();
    }
}

std::string TVorGutter::LineNumberText(std::int32_t line) const
{
    std::string number = std::to_string(zeroStart_ ? line - 1 : line);
    const auto width = static_cast<std::size_t>(autoDigitCount_);
    if (number.size() < width)
        number.insert(0, width - number.size(), leadingZeros_ ? '0' : ' ');
    return number;
}

std::int32_t TVorGutter::ComputedWidth(std::int32_t cellWidth) const noexcept
{
    if (!visible_)
        return 0;
    // The default offsets, four digits and a cell of 8 give 16 + 2 + 8 * 4 + 2 = 52; width_ counts
    // only when line numbers are off.
    if (showLineNumbers_)
        return leftOffset_ + rightOffset_ + cellWidth * autoDigitCount_ + 2;
    return width_;
}

// ---- bookmark options ----

template <class T>
void TVorBookMarkOpt::Set(T& field, T value)
{
    if (AssignChanged(field, value) && OnChange)
        OnChange(this);
}

void TVorBookMarkOpt::SetBookmarkImages(IImageList* value) { Set(bookmarkImages_, value); }
void TVorBookMarkOpt::SetDrawBookmarksFirst(bool value) { Set(drawBookmarksFirst_, value); }
void TVorBookMarkOpt::SetGlyphsVisible(bool value) { Set(glyphsVisible_, value); }
void TVorBookMarkOpt::SetLeftMargin(std::int32_t value) { Set(leftMargin_, value); }
void TVorBookMarkOpt::SetXoffset(std::int32_t value) { Set(xoffset_, value); }

void TVorBookMarkOpt::Assign(const TVorBookMarkOpt& source)
{
    bookmarkImages_ = source.bookmarkImages_;
    drawBookmarksFirst_ = source.drawBookmarksFirst_;
    enableKeys_ = source.enableKeys_;
    glyphsVisible_ = source.glyphsVisible_;
    leftMargin_ = source.leftMargin_;
    xoffset_ = source.xoffset_;
    if (OnChange)
        OnChange(this);
}

}  // namespace vor
