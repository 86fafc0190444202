// Numbered glyphs cut from a shared built-in strip; the strip is made once per process.
#pragma once

#include <cstdint>
#include <string_view>

namespace vor {

class ICanvas;
struct TBitmap;

inline constexpr std::string_view kInternalImagesName = "VorEditInternalImages";

class TVorInternalImage {
public:
    TVorInternalImage(std::string_view resourceName, std::int32_t count);
    TVorInternalImage(const TVorInternalImage&) = delete;
    TVorInternalImage& operator=(const TVorInternalImage&) = delete;
    ~TVorInternalImage();

    // Centred in the line when it is high enough, else its middle rows; nothing for an unknown number.
    void DrawGlyph(ICanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y, std::int32_t lineHeight) const;

    [[nodiscard]] std::int32_t Width() const noexcept { return width_; }
    [[nodiscard]] std::int32_t Height() const noexcept { return height_; }
    [[nodiscard]] std::int32_t Count() const noexcept { return count_; }

private:
    const TBitmap* bitmap_;
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t count_;
};

// How many strips the shared cache holds now (for tests).
[[nodiscard]] std::int32_t InternalBitmapCount();

}  // namespace vor
