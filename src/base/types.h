// Geometry shared by every layer: buffer positions and rectangles.
#pragma once

#include <cstdint>

namespace vor {

// A text position (1-based column X, 1-based line Y) or a pixel point.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

constexpr TPoint Point(std::int32_t x, std::int32_t y) noexcept { return TPoint{x, y}; }

// Right and Bottom are exclusive, as everywhere on the desktop.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    [[nodiscard]] constexpr std::int32_t Width() const noexcept { return Right - Left; }
    [[nodiscard]] constexpr std::int32_t Height() const noexcept { return Bottom - Top; }
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Right <= Left || Bottom <= Top; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) noexcept
{
    return TRect{left, top, right, bottom};
}

}  // namespace vor
