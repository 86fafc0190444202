/*
 * Builds Qt fonts from font descriptions and measures their character cells. MakeQFont is the one
 * place where a description becomes a QFont, so the handles the drawers use and the sizes the
 * editor asks for come from the same conversion. A handle resolves its glyphs for the 256
 * code-page bytes once, when it is made, while other code points are looked up at each call.
 */
#include "qt/qtfonts.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <cstdlib>

#include "base/codepage.h"
#include "render/fontstock.h"

namespace vor {

namespace {

// 'M' gives the width of the cell, the font's line spacing its height.
TCellSize Measure(const QFont& font)
{
    const QFontMetrics metrics(font);
    return TCellSize{metrics.horizontalAdvance(QLatin1Char('M')), metrics.height()};
}

}  // namespace

QFont MakeQFont(const TLogFont& description)
{
    QFont font(QString::fromStdString(description.FaceName));
    // The sign of the height is dropped, and 0 becomes 1 because Qt takes only pixel sizes above
    // zero: -13 gives 13.
    font.setPixelSize(std::max(1, std::abs(description.Height)));
    font.setWeight(description.Weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(description.Italic);
    font.setUnderline(description.Underline);
    font.setStrikeOut(description.StrikeOut);
    if (description.Pitch == TFontPitch::fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    // Kerning would shift characters out of their equal cells.
    font.setKerning(false);
    return font;
}

TQtFontHandle::TQtFontHandle(const TLogFont& description)
    : font_(MakeQFont(description)), raw_(QRawFont::fromFont(font_)), ascent_(QFontMetricsF(font_).ascent())
{
    std::array<QChar, 256> chars;
    for (int c = 0; c < 256; ++c)
        chars[static_cast<std::size_t>(c)] = QChar(static_cast<char16_t>(codepage::ToUnicode(static_cast<unsigned char>(c))));
    int count = 256;
    raw_.glyphIndexesForChars(chars.data(), 256, glyphs_.data(), &count);
}

quint32 TQtFontHandle::GlyphOfCodePoint(char32_t c) const
{
    const QList<quint32> glyphs = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

std::unique_ptr<IFontHandle> TQtFonts::CreateFont(const TLogFont& description)
{
    return std::make_unique<TQtFontHandle>(description);
}

TCellSize TQtFonts::MeasureCell(const IFontHandle& font)
{
    // The cast holds only for handles made by CreateFont.
    return Measure(static_cast<const TQtFontHandle&>(font).Font());
}

TCellSize TQtFonts::CellSize(const TFont& font, TFontStyles style) const
{
    return Measure(MakeQFont(StyledLogFont(TheFontsInfoManager::GetNormalizedLogFont(font), style)));
}

bool TQtFonts::IsFixedPitch(const TFont& font) const
{
    // Asks about the font Qt matched, which can differ from the one requested.
    return QFontInfo(MakeQFont(TheFontsInfoManager::GetNormalizedLogFont(font))).fixedPitch();
}

TQtFonts& QtFonts()
{
    static TQtFonts fonts;
    return fonts;
}

}  // namespace vor
