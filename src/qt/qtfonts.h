// Fonts on Qt: font variants with their glyph tables for the canvas, and cell measuring for the editor.
#pragma once

#include <QFont>
#include <QRawFont>

#include <array>
#include <cstdint>

#include "platform/fontmetrics.h"
#include "platform/fontsystem.h"

namespace vor {

class TQtFontHandle : public IFontHandle {
public:
    explicit TQtFontHandle(const TLogFont& description);

    [[nodiscard]] const QFont& Font() const noexcept { return font_; }
    [[nodiscard]] const QRawFont& RawFont() const noexcept { return raw_; }
    [[nodiscard]] qreal Ascent() const noexcept { return ascent_; }
    // The glyph of a code-page byte.
    [[nodiscard]] quint32 Glyph(unsigned char c) const noexcept { return glyphs_[c]; }
    // The glyph of a code point; 0 when the font has none.
    [[nodiscard]] quint32 GlyphOfCodePoint(char32_t c) const;

private:
    QFont font_;
    QRawFont raw_;
    qreal ascent_;
    std::array<quint32, 256> glyphs_{};
};

// A face name such as "Courier New" resolves through fontconfig to its installed metric twin.
[[nodiscard]] QFont MakeQFont(const TLogFont& description);

// One for the whole process: the editor measures with it and the painter's drawers make fonts with it.
class TQtFonts : public IFontSystem, public IFontMetrics {
public:
    std::unique_ptr<IFontHandle> CreateFont(const TLogFont& description) override;
    TCellSize MeasureCell(const IFontHandle& font) override;
    [[nodiscard]] TCellSize CellSize(const TFont& font, TFontStyles style) const override;
    [[nodiscard]] bool IsFixedPitch(const TFont& font) const override;
};

[[nodiscard]] TQtFonts& QtFonts();

}  // namespace vor
