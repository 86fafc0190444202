// Appearance settings of the editor beside its text: the gutter, selection colours, bookmark glyphs.
#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/event.h"
#include "base/font.h"
#include "base/object.h"

namespace vor {

class IImageList;

// The two colours of selected text, starting as the system's highlight colours, with a
// notification when they change.
class TVorSelectedColor : public TObject {
public:
    [[nodiscard]] TColor Background() const noexcept { return background_; }
    void SetBackground(TColor value);
    [[nodiscard]] TColor Foreground() const noexcept { return foreground_; }
    void SetForeground(TColor value);
    void Assign(const TVorSelectedColor& source);

    // Called after the fields are stored, so a handler reads the new values; it may stay empty.
    TNotifyEvent OnChange;

private:
    void Changed();

    TColor background_ = clHighlight;
    TColor foreground_ = clHighlightText;
};

// Settings of the gutter together with the digit count derived from them. The count depends on the
// number of lines, which this class does not know, so its user has to pass it in through
// UpdateAutoDigitCount.
class TVorGutter : public TObject {
public:
    TVorGutter();

    [[nodiscard]] const TFont& Font() const noexcept { return font_; }
    void SetFont(const TFont& value);
    [[nodiscard]] TColor Color() const noexcept { return color_; }
    void SetColor(TColor value);
    [[nodiscard]] std::int32_t Width() const noexcept { return width_; }
    void SetWidth(std::int32_t value);
    [[nodiscard]] bool ShowLineNumbers() const noexcept { return showLineNumbers_; }
    void SetShowLineNumbers(bool value);
    [[nodiscard]] std::int32_t DigitCount() const noexcept { return digitCount_; }
    void SetDigitCount(std::int32_t value);
    [[nodiscard]] bool LeadingZeros() const noexcept { return leadingZeros_; }
    void SetLeadingZeros(bool value);
    [[nodiscard]] bool ZeroStart() const noexcept { return zeroStart_; }
    void SetZeroStart(bool value);
    [[nodiscard]] std::int32_t LeftOffset() const noexcept { return leftOffset_; }
    void SetLeftOffset(std::int32_t value);
    [[nodiscard]] std::int32_t RightOffset() const noexcept { return rightOffset_; }
    void SetRightOffset(std::int32_t value);
    [[nodiscard]] std::int32_t Cursor() const noexcept { return cursor_; }
    void SetCursor(std::int32_t value) noexcept { cursor_ = value; }
    [[nodiscard]] bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    [[nodiscard]] bool UseFontStyle() const noexcept { return useFontStyle_; }
    void SetUseFontStyle(bool value);
    [[nodiscard]] bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool value);
    [[nodiscard]] std::int32_t AutoDigitCount() const noexcept { return autoDigitCount_; }

    void Assign(const TVorGutter& source);
    // Call it when the line count changes; while automatic sizing is in effect it fires OnChange
    // if the digits needed differ, since the gutter's width follows them.
    void UpdateAutoDigitCount(std::int32_t lineCount);
    [[nodiscard]] std::string LineNumberText(std::int32_t line) const;
    // The result is in the unit of cellWidth, and 0 when the gutter is hidden.
    [[nodiscard]] std::int32_t ComputedWidth(std::int32_t cellWidth) const noexcept;

    TNotifyEvent OnChange;

private:
    // Defined in the source file, which is enough because only the setters there instantiate it.
    template <class T>
    void Set(T& field, T value);
    void Changed();

    TFont font_;
    TColor color_ = clBtnFace;
    std::int32_t width_ = 30;
    bool showLineNumbers_ = false;
    // SetDigitCount keeps this between 2 and 12; it is the minimum for the automatic count.
    std::int32_t digitCount_ = 4;
    bool leadingZeros_ = false;
    bool zeroStart_ = false;
    // Neither offset can become negative through its setter, which raises a lower value to 0.
    std::int32_t leftOffset_ = 16;
    std::int32_t rightOffset_ = 2;
    std::int32_t cursor_ = 0;
    bool visible_ = true;
    bool useFontStyle_ = true;
    bool autoSize_ = false;
    // The count in use. It is equal to digitCount_ or larger, never smaller, and both the number
    // text and the computed width rely on it, so that they agree.
    std::int32_t autoDigitCount_ = 4;
};

// Settings for the bookmark glyphs, with the gutter's notification scheme: a setter fires OnChange
// on a real change, Assign fires in any case.
class TVorBookMarkOpt : public TObject {
public:
    [[nodiscard]] IImageList* BookmarkImages() const noexcept { return bookmarkImages_; }
    void SetBookmarkImages(IImageList* value);
    [[nodiscard]] bool DrawBookmarksFirst() const noexcept { return drawBookmarksFirst_; }
    void SetDrawBookmarksFirst(bool value);
    [[nodiscard]] bool EnableKeys() const noexcept { return enableKeys_; }
    // Stores without calling OnChange, the one silent setter of this class.
    void SetEnableKeys(bool value) noexcept { enableKeys_ = value; }
    [[nodiscard]] bool GlyphsVisible() const noexcept { return glyphsVisible_; }
    void SetGlyphsVisible(bool value);
    [[nodiscard]] std::int32_t LeftMargin() const noexcept { return leftMargin_; }
    void SetLeftMargin(std::int32_t value);
    [[nodiscard]] std::int32_t Xoffset() const noexcept { return xoffset_; }
    void SetXoffset(std::int32_t value);
    void Assign(const TVorBookMarkOpt& source);

    TNotifyEvent OnChange;

private:
    template <class T>
    void Set(T& field, T value);

    // Borrowed: this class neither creates nor deletes the image list, so the list must outlive
    // its use here. Null until one is set.
    IImageList* bookmarkImages_ = nullptr;
    bool drawBookmarksFirst_ = true;
    bool enableKeys_ = true;
    bool glyphsVisible_ = true;
    std::int32_t leftMargin_ = 2;
    std::int32_t xoffset_ = 12;
};

}  // namespace vor
