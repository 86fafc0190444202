// Painting an editor's window: the gutter with line numbers and mark glyphs, and the text area with
// highlighted runs, the selection, special characters and the right edge, all through a canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/font.h"
#include "base/types.h"
#include "render/textdrawer.h"

namespace vor {

class ICanvas;
class IFontSystem;
class TCustomVorEdit;
class TVorInternalImage;

// One painter per editor: it owns the editor's text drawer. Nothing is kept between paints but
// font variants and the glyph strip.
class TVorEditPainter {
public:
    explicit TVorEditPainter(IFontSystem& fonts);
    TVorEditPainter(const TVorEditPainter&) = delete;
    TVorEditPainter& operator=(const TVorEditPainter&) = delete;
    ~TVorEditPainter();

    // Covers every pixel of clip (the canvas is clipped to it) with opaque drawing.
    void Paint(TCustomVorEdit& edit, ICanvas& canvas, const TRect& clip);

    [[nodiscard]] const TheTextDrawer& TextDrawer() const noexcept { return textDrawer_; }

private:
    void SyncFonts(const TCustomVorEdit& edit);
    // A row of the gutter: a line's number on its first row, nothing on a wrapped line's others.
    struct TGutterRow {
        std::int32_t Line;
        bool First;
        std::int32_t Top;
    };
    void PaintGutterArea(TCustomVorEdit& edit, ICanvas& canvas, const TRect& area, const std::vector<TGutterRow>& rows,
                         std::int32_t bottom);
    void PaintLineNumbers(TCustomVorEdit& edit, ICanvas& canvas, const TRect& area, const std::vector<TGutterRow>& rows,
                          std::int32_t bottom);
    void PaintMarks(TCustomVorEdit& edit, ICanvas& canvas, const std::vector<TGutterRow>& rows);

    TheTextDrawer textDrawer_;
    // The line numbers have a drawer of their own, so switching to the gutter's font and back does
    // not release the text font's variants on every paint.
    TheTextDrawer gutterDrawer_;
    TFont textFont_;
    TFont gutterFont_;
    std::unique_ptr<TVorInternalImage> internalImage_;
};

}  // namespace vor
