// A canvas for painting tests: it keeps a picture of what was drawn (a background colour per pixel
// and the glyphs placed on it, with their colour and style) and a log of the calls, and fake fonts
// whose cells match the editor tests' font metrics.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/codepage.h"
#include "base/utf8.h"
#include "platform/canvas.h"
#include "platform/fontsystem.h"

namespace vor::testing {

// Carries its description for the canvas and the font system to read back through a cast. It
// counts itself in the font system's alive through a reference, so the font system must outlive
// its fonts.
class FakeFont : public IFontHandle {
public:
    explicit FakeFont(TLogFont description, int& alive) : Description(std::move(description)), alive_(alive)
    {
        ++alive_;
    }
    ~FakeFont() override { --alive_; }

    TLogFont Description;

private:
    int& alive_;
};

// Bold cells are 9 pixels wide, others 8; the height is the font's pixel height + 3, one more in italics,
// so the editor's default font (13 pixels) has the 8 x 16 cell of the editor tests.
class FakeFontSystem : public IFontSystem {
public:
    // created and measured only grow; alive falls again as fonts are destroyed, so it is the
    // number of fonts still held.
    int created = 0;
    int measured = 0;
    int alive = 0;

    // The height's sign is dropped: -13 gives 13 + 3 = 16, and an italic font of that height 17.
    static TCellSize Cell(const TLogFont& d)
    {
        return TCellSize{d.Weight >= 700 ? 9 : 8, std::abs(d.Height) + 3 + (d.Italic ? 1 : 0)};
    }

    std::unique_ptr<IFontHandle> CreateFont(const TLogFont& description) override
    {
        ++created;
        return std::make_unique<FakeFont>(description, alive);
    }
    TCellSize MeasureCell(const IFontHandle& font) override
    {
        ++measured;
        return Cell(static_cast<const FakeFont&>(font).Description);
    }
};

struct Glyph {
    char Char = 0;       // the code-page byte; for Unicode output the code point's low byte, or '?'
    char32_t Code = 0;   // the code point
    TColor Color = 0;
    std::string Style;  // "B", "I", "U", "S" in that order
    std::string Face;
};

struct LineCall {
    TPoint From;
    TPoint To;
    TColor Color;
};

struct BitmapCall {
    TPoint At;
    TRect Source;
};

// Text calls end in Record() and fills in Paint(), both under the current clip. The picture and
// the call records build up over successive paints; nothing here resets them, so a test that
// counts calls again must clear the list itself.
class RecordingCanvas : public ICanvas {
public:
    // Marks pixels not yet drawn on; a test that painted in this very colour would have them
    // counted as unpainted.
    static constexpr TColor kUnpainted = 0x123456;

    RecordingCanvas(std::int32_t width, std::int32_t height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kUnpainted)
    {
        state_.Clip = TRect{0, 0, width, height};
    }

    // ---- the picture ----
    [[nodiscard]] TColor Background(std::int32_t x, std::int32_t y) const
    {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    // Matches only the exact top left pixel of a glyph's cell. The pointer leads into the map and
    // is good until an opaque fill wipes that glyph.
    [[nodiscard]] const Glyph* GlyphAt(std::int32_t x, std::int32_t y) const
    {
        const auto found = glyphs_.find({y, x});
        return found != glyphs_.end() ? &found->second : nullptr;
    }
    // Glyphs whose cell starts on row y, left to right.
    [[nodiscard]] std::vector<std::pair<std::int32_t, Glyph>> GlyphsOnRow(std::int32_t y) const
    {
        std::vector<std::pair<std::int32_t, Glyph>> result;
        // Keys sort by y, then x, so the walk starts at the smallest x of the row and stops at the
        // first key of another row.
        for (auto it = glyphs_.lower_bound({y, INT32_MIN}); it != glyphs_.end() && it->first.first == y; ++it)
            result.emplace_back(it->first.second, it->second);
        return result;
    }
    // Pixels of the rectangle nothing was drawn on.
    [[nodiscard]] int UnpaintedPixels(const TRect& rect) const
    {
        int count = 0;
        for (std::int32_t y = rect.Top; y < rect.Bottom; ++y)
            for (std::int32_t x = rect.Left; x < rect.Right; ++x)
                count += Background(x, y) == kUnpainted ? 1 : 0;
        return count;
    }

    // Only text outputs are logged here; lines and bitmaps have their own lists, and a plain fill
    // leaves just its pixels.
    std::vector<std::string> log;
    std::vector<LineCall> lines;
    std::vector<BitmapCall> bitmaps;
    int textOutputs = 0;

    // ---- ICanvas ----
    TRect ClipRect() const override { return state_.Clip; }
    void IntersectClip(const TRect& r) override { state_.Clip = Intersect(state_.Clip, r); }
    void SaveState() override { saved_.push_back(state_); }
    void RestoreState() override
    {
        // Needs a matching SaveState(), since back() on an empty stack is undefined. Font, colours
        // and spacing return along with the clip.
        state_ = saved_.back();
        saved_.pop_back();
    }
    [[nodiscard]] int SavedStates() const noexcept { return static_cast<int>(saved_.size()); }
    // Keeps a pointer into the font, not a copy, so the font must live as long as it is selected
    // or held in a saved state. Text calls need a font selected first.
    void SelectFont(const IFontHandle& font) override { state_.Font = &static_cast<const FakeFont&>(font).Description; }
    void SetTextColor(TColor rgb) override { state_.Text = rgb; }
    void SetBackColor(TColor rgb) override { state_.Back = rgb; }
    void SetCharExtra(std::int32_t pixels) override { state_.Extra = pixels; }
    TCellSize TextExtent(std::string_view text) const override
    {
        const TCellSize cell = FakeFontSystem::Cell(*state_.Font);
        return TCellSize{cell.Width * static_cast<std::int32_t>(text.size()), cell.Height};
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        // With no options the rectangle is ignored and nothing is filled, so the old background
        // stays under the new glyphs.
        ExtTextOut(x, y, 0, TRect{}, text, nullptr);
    }
    void ExtTextOut(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect, std::string_view text,
                    const std::int32_t* advances) override
    {
        std::u32string codes;
        for (const char c : text)
            codes += codepage::ToUnicode(static_cast<unsigned char>(c));
        Record(x, y, options, rect, std::string(text), std::string(text), codes, advances);
    }
    void ExtTextOutUnicode(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                           std::u32string_view text, const std::int32_t* advances) override
    {
        std::string logged;
        std::string chars;
        for (const char32_t c : text) {
            utf8::AppendEncoded(c, logged);
            // U+00B7 keeps its byte B7, while U+4E2D becomes '?'. Either way chars gets one byte
            // per code point, so Record() can index both alike.
            chars += c < 0x100 ? static_cast<char>(c) : '?';
        }
        Record(x, y, options, rect, logged, chars, text, advances);
    }
    void FillRect(const TRect& rect, TColor rgb) override { Paint(Intersect(rect, state_.Clip), rgb); }
    void DrawLine(TPoint from, TPoint to, TColor rgb) override
    {
        lines.push_back(LineCall{from, to, rgb});
        // Only vertical lines reach the picture, one pixel wide and without the lower end point.
        // They leave glyphs in place, so text under a line can still be read back.
        if (from.X == to.X)
            Paint(Intersect(TRect{from.X, std::min(from.Y, to.Y), from.X + 1, std::max(from.Y, to.Y)}, state_.Clip),
                  rgb, false);
    }
    void DrawBitmap(std::int32_t x, std::int32_t y, const TBitmap& bitmap, const TRect& source) override
    {
        bitmaps.push_back(BitmapCall{TPoint{x, y}, source});
        for (std::int32_t sy = source.Top; sy < source.Bottom; ++sy)
            for (std::int32_t sx = source.Left; sx < source.Right; ++sx) {
                const std::int32_t px = x + sx - source.Left;
                const std::int32_t py = y + sy - source.Top;
                // The clip starts as the whole canvas and can only shrink, so this check also
                // keeps the index inside pixels_.
                if (px >= state_.Clip.Left && px < state_.Clip.Right && py >= state_.Clip.Top && py < state_.Clip.Bottom)
                    pixels_[static_cast<std::size_t>(py * width_ + px)] = bitmap.Pixel(sx, sy);
            }
    }

private:
    // chars holds one byte for each code point: what Glyph::Char shows.
    void Record(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect, const std::string& logged,
                const std::string& chars, std::u32string_view codes, const std::int32_t* advances)
    {
        ++textOutputs;
        log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " '" + logged + "'");
        // The fill must come before the glyphs, since it wipes those in the rectangle. An empty
        // text with ETO_OPAQUE is thus a plain fill that still counts as an output.
        if ((options & ETO_OPAQUE) != 0)
            Paint(Intersect(rect, state_.Clip), state_.Back);
        const TRect clip = (options & ETO_CLIPPED) != 0 ? Intersect(rect, state_.Clip) : state_.Clip;
        const std::int32_t advance = FakeFontSystem::Cell(*state_.Font).Width + state_.Extra;
        std::int32_t at = x;
        // A bold font with an extra of -1 steps 9 - 1 = 8 pixels. The position moves on past
        // clipped glyphs too, and a glyph whose cell starts left of the clip is dropped whole.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (at >= clip.Left && at < clip.Right && y >= clip.Top && y < clip.Bottom)
                glyphs_[{y, at}] = Glyph{chars[i], codes[i], state_.Text, StyleOf(*state_.Font), state_.Font->FaceName};
            at += advances != nullptr ? advances[i] : advance;
        }
    }

    struct State {
        TRect Clip;
        const TLogFont* Font = nullptr;
        TColor Text = 0;
        TColor Back = 0xFFFFFF;
        std::int32_t Extra = 0;
    };

    static TRect Intersect(const TRect& a, const TRect& b)
    {
        // Rectangles that lie apart give a right edge below the left one or a bottom above the
        // top, such as 20 to 10, which the fill loops treat as empty.
        return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                     std::min(a.Bottom, b.Bottom)};
    }
    static std::string StyleOf(const TLogFont& d)
    {
        std::string style;
        if (d.Weight >= 700)
            style += 'B';
        if (d.Italic)
            style += 'I';
        if (d.Underline)
            style += 'U';
        if (d.StrikeOut)
            style += 'S';
        return style;
    }
    // Fills the rectangle; an opaque fill also wipes the glyphs whose cells start inside it.
    void Paint(const TRect& rect, TColor rgb, bool wipeGlyphs = true)
    {
        for (std::int32_t y = std::max(rect.Top, 0); y < std::min(rect.Bottom, height_); ++y) {
            for (std::int32_t x = std::max(rect.Left, 0); x < std::min(rect.Right, width_); ++x)
                pixels_[static_cast<std::size_t>(y * width_ + x)] = rgb;
            if (!wipeGlyphs)
                continue;
            // A glyph that starts left of the rectangle stays, even if its cell reaches into it.
            // erase() returns the next position, which keeps the walk valid.
            auto it = glyphs_.lower_bound({y, rect.Left});
            while (it != glyphs_.end() && it->first.first == y && it->first.second < rect.Right)
                it = glyphs_.erase(it);
        }
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<TColor> pixels_;
    std::map<std::pair<std::int32_t, std::int32_t>, Glyph> glyphs_;  // keyed by (y, x)
    State state_;
    std::vector<State> saved_;
};

}  // namespace vor::testing
