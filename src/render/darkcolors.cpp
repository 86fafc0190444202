/*
 * Turns light-scheme colours into ones for a dark background. DarkAttributeLook settles the
 * background first, because the foreground is then judged against that result. A given colour goes
 * to HSL, has its lightness changed there and comes back as RGB, while ContrastRatio decides
 * whether the pair can be read. The functions share no state.
 */
#include "render/darkcolors.h"

#include <algorithm>
#include <cmath>

namespace vor {

namespace {

struct THsl {
    double H = 0;  // 0..6, in sixths of the circle
    double S = 0;
    double L = 0;
};

double Channel(TColor rgb, int shift) noexcept { return static_cast<double>((rgb >> shift) & 0xFF) / 255.0; }

// Relative luminance, 0 for black to 1 for white: each channel is made linear before it is
// weighted. Red sits in the low byte, hence the shifts 0, 8 and 16.
double Luminance(TColor color) noexcept
{
    const TColor rgb = ColorToRGB(color);
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(Channel(rgb, 0)) + 0.7152 * linear(Channel(rgb, 8)) + 0.0722 * linear(Channel(rgb, 16));
}

THsl ToHsl(TColor color) noexcept
{
    const TColor rgb = ColorToRGB(color);
    const double r = Channel(rgb, 0);
    const double g = Channel(rgb, 8);
    const double b = Channel(rgb, 16);
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    THsl hsl;
    hsl.L = (high + low) / 2;
    const double delta = high - low;
    // Greys leave with hue and saturation 0; for black and white the divisor below would be 0.
    if (delta <= 0)
        return hsl;
    hsl.S = delta / (1 - std::abs(2 * hsl.L - 1));
    // The strongest channel picks the sector. Adding 6 keeps a hue just short of red positive:
    // (255, 0, 128) gives about 5.5, not -0.5.
    if (high == r)
        hsl.H = std::fmod((g - b) / delta + 6, 6);
    else if (high == g)
        hsl.H = (b - r) / delta + 2;
    else
        hsl.H = (r - g) / delta + 4;
    return hsl;
}

TColor FromHsl(const THsl& hsl) noexcept
{
    const double chroma = (1 - std::abs(2 * hsl.L - 1)) * hsl.S;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.H, 2) - 1));
    double r = 0;
    double g = 0;
    double b = 0;
    switch (static_cast<int>(hsl.H) % 6) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    const double m = hsl.L - chroma / 2;
    const auto byte = [m](double c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c + m, 0.0, 1.0) * 255)); };
    return RGB(byte(r), byte(g), byte(b));
}

// A light-scheme background goes dark: the lighter it was, the darker it becomes, never far from
// the editor's own dark background.
TColor DarkBackground(TColor light) noexcept
{
    THsl hsl = ToHsl(light);
    // White (L 1) becomes 0.12 and black (L 0) 0.28, so the result stays within that band.
    hsl.L = 0.12 + (1 - hsl.L) * 0.16;
    hsl.S = std::min(hsl.S, 0.6);
    return FromHsl(hsl);
}

// The colour, made lighter (on a dark background) or darker until it reads on the background;
// white or black, whichever reads better, where no shade of its hue does.
TColor ReadableOn(THsl hsl, TColor background) noexcept
{
    // At a luminance of about 0.18 white and black contrast equally; below it the greater room is
    // towards white.
    const bool lighten = Luminance(background) < 0.18;
    // Fifty steps of 0.02 span the whole lightness range, so the loop ends even when no shade
    // passes.
    for (int step = 0; step < 50; ++step) {
        const TColor candidate = FromHsl(hsl);
        if (ContrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
        hsl.L = std::clamp(hsl.L + (lighten ? 0.02 : -0.02), 0.0, 1.0);
    }
    const TColor white = RGB(255, 255, 255);
    const TColor black = RGB(0, 0, 0);
    return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

// A light-scheme foreground goes light, keeping its hue.
TColor DarkForeground(TColor light, TColor background) noexcept
{
    THsl hsl = ToHsl(light);
    hsl.L = std::max(1 - hsl.L, 0.55);
    return ReadableOn(hsl, background);
}

}  // namespace

double ContrastRatio(TColor a, TColor b) noexcept
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TAttributeLook DarkAttributeLook(TColor foreground, TColor background, TColor editorForeground,
                                TColor editorBackground) noexcept
{
    TAttributeLook look;
    look.Background = background == clNone ? ColorToRGB(editorBackground) : DarkBackground(background);
    look.Foreground = foreground == clNone ? ColorToRGB(editorForeground) : DarkForeground(foreground, look.Background);
    // This matters for the editor's own foreground, taken over untested above. DarkForeground's
    // result already passes, since the better of white and black reaches about 4.58 on any
    // background.
    if (ContrastRatio(look.Foreground, look.Background) < kReadableContrast)
        look.Foreground = ReadableOn(ToHsl(look.Foreground), look.Background);
    return look;
}

}  // namespace vor
