// Creating font variants from a logical description, and measuring their character cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/font.h"
#include "platform/fontmetrics.h"

namespace vor {

// The identity of a font variant. Weight 400 is normal, 700 bold.
struct TLogFont {
    std::int32_t Height = 0;
    std::int32_t Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t CharSet = 1;
    TFontPitch Pitch = TFontPitch::fpDefault;
    std::string FaceName;

    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

// A created font variant; only the font system that made it knows what is inside.
class IFontHandle {
public:
    virtual ~IFontHandle() = default;
};

class IFontSystem {
public:
    virtual ~IFontSystem() = default;

    [[nodiscard]] virtual std::unique_ptr<IFontHandle> CreateFont(const TLogFont& description) = 0;
    // The width of 'M' and the line height of the variant.
    [[nodiscard]] virtual TCellSize MeasureCell(const IFontHandle& font) = 0;
};

}  // namespace vor
