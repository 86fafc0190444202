// The canvas on a QPainter: runs of code-page characters placed glyph by glyph on the cell grid.
#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"

class QPainter;

namespace vor {

class TQtFontHandle;

class TQtCanvas : public ICanvas {
public:
    // The painter is already clipped to clip; the canvas only reports it.
    TQtCanvas(QPainter& painter, const TRect& clip);

    TRect ClipRect() const override { return clip_; }
    void IntersectClip(const TRect& rect) override;
    void SaveState() override;
    void RestoreState() override;
    void SelectFont(const IFontHandle& font) override;
    void SetTextColor(TColor rgb) override;
    void SetBackColor(TColor rgb) override;
    void SetCharExtra(std::int32_t pixels) override { state_.CharExtra = pixels; }
    TCellSize TextExtent(std::string_view text) const override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void ExtTextOut(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect, std::string_view text,
                    const std::int32_t* advances) override;
    void ExtTextOutUnicode(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                           std::u32string_view text, const std::int32_t* advances) override;
    void FillRect(const TRect& rect, TColor rgb) override;
    void DrawLine(TPoint from, TPoint to, TColor rgb) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const TBitmap& bitmap, const TRect& source) override;

private:
    struct State {
        TRect Clip;
        const TQtFontHandle* Font = nullptr;
        QColor Text = Qt::black;
        QColor Back = Qt::white;
        std::int32_t CharExtra = 0;
    };

    void DrawGlyphs(std::int32_t x, std::int32_t y, const TRect& rect, bool clipped, std::string_view text,
                    const std::int32_t* advances);
    // Draws the collected glyphs_ at positions_ relative to x; cut tells that some cross the rectangle.
    void DrawGlyphRun(std::int32_t x, std::int32_t y, const TRect& rect, bool cut);

    QPainter& painter_;
    TRect clip_;
    State state_;
    std::vector<State> saved_;
    // Reused by every run.
    QVector<quint32> glyphs_;
    QVector<QPointF> positions_;
    // Characters drawn as shaped text with the font's fallbacks, at their cells: those the font has no
    // glyph for, and clusters of several code points (a letter with marks, an emoji sequence).
    struct TShapedCluster {
        std::int32_t X;
        std::int32_t Width;
        std::u32string_view Text;
    };
    std::vector<TShapedCluster> fallback_;
};

}  // namespace vor
