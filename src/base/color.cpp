/*
 * Resolves colour values to plain 24-bit RGB and translates between colours and their names.
 * System colours are indices into a process-wide table that SetSystemColorValue overwrites, so
 * ColorToRGB may give a different answer for the same value after a refresh. The names come from a
 * fixed table searched from the top in both directions.
 */
#include "base/color.h"

#include <array>

namespace vor {

namespace {

// Defaults match a light desktop theme; the Qt layer refreshes them from the palette.
std::array<TColor, SystemColorCount> systemColors = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
    RGB(240, 240, 240),
};

struct NamedColor {
    TColor value;
    std::string_view name;
};

// The first match wins in either direction, so order matters if two entries ever share a value.
constexpr NamedColor namedColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
};

}  // namespace

// An index outside the table is ignored, and the top byte is cleared so that the table holds
// nothing but plain RGB values.
void SetSystemColorValue(int index, TColor rgb) noexcept
{
    if (index >= 0 && index < SystemColorCount)
        systemColors[static_cast<std::size_t>(index)] = rgb & 0xFFFFFF;
}

TColor ColorToRGB(TColor color) noexcept
{
    // The low byte of a system colour is its table index; one past the end of the table gives
    // black instead of reading beyond it.
    if (IsSystemColor(color)) {
        const int index = color & 0xFF;
        return index < SystemColorCount ? systemColors[static_cast<std::size_t>(index)] : clBlack;
    }
    // These two must be caught before the mask below, which would otherwise pass off their low 24
    // bits as a real colour.
    if (color == clNone || color == clDefault)
        return clBlack;
    return color & 0xFFFFFF;
}

// The result is empty for a colour without a name. It points at a string literal, so it stays
// valid without a copy.
std::string_view ColorName(TColor color) noexcept
{
    for (const auto& named : namedColors)
        if (named.value == color)
            return named.name;
    return {};
}

bool ColorFromName(std::string_view name, TColor& color) noexcept
{
    // Equal length is required first, which also keeps name[i] below within bounds.
    for (const auto& named : namedColors)
        if (named.name.size() == name.size()) {
            bool same = true;
            // Setting bit 0x20 folds ASCII case: 'C' (0x43) and 'c' (0x63) both become 0x63. The
            // digit in names such as "cl3DLight" already has that bit and is unchanged.
            for (std::size_t i = 0; i < name.size() && same; ++i)
                same = (named.name[i] | 0x20) == (name[i] | 0x20);
            if (same) {
                // The output is written on a match alone, so a caller's preset colour survives an
                // unknown name.
                color = named.value;
                return true;
            }
        }
    return false;
}

}  // namespace vor
