// A list of same-sized images that marks can show in the gutter.
#pragma once

#include <cstdint>

namespace vor {

class ICanvas;

class IImageList {
public:
    virtual ~IImageList() = default;

    [[nodiscard]] virtual std::int32_t Count() const = 0;
    // Draws image `index` (0 <= index < Count) enabled, its top left at (x, y).
    virtual void Draw(ICanvas& canvas, std::int32_t index, std::int32_t x, std::int32_t y) const = 0;
};

}  // namespace vor
