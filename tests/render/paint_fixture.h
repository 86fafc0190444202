// An editor in a fake window with its painter and a recording canvas, and readers of the picture
// by character cell: the glyphs of a screen row, their colours and the colours under them.
#pragma once

#include <map>
#include <string>

#include "editor/editor_fixture.h"
#include "render/painter.h"
#include "render/recordingcanvas.h"

namespace vor::testing {

class PaintTest : public EditorTest {
protected:
    FakeFontSystem fonts;
    TVorEditPainter painter{fonts};
    RecordingCanvas canvas{host.width, host.height};

    void PaintAll() { PaintRect(TRect{0, 0, host.width, host.height}); }
    void PaintRect(const TRect& rect)
    {
        canvas.SaveState();
        canvas.IntersectClip(rect);
        painter.Paint(edit, canvas, rect);
        canvas.RestoreState();
    }

    // Pixel position of a cell of the text area, counted from 0 at the window's left column and top.
    [[nodiscard]] std::int32_t CellX(int column) const { return edit.GutterWidth() + 2 + column * edit.CharWidth(); }
    [[nodiscard]] std::int32_t CellY(int row) const { return row * edit.LineHeight(); }

    // The characters drawn in the first cells of a screen row; '~' where no glyph starts a cell.
    [[nodiscard]] std::string Text(int row, int cells = 12) const
    {
        std::string result;
        for (int c = 0; c < cells; ++c) {
            const Glyph* glyph = canvas.GlyphAt(CellX(c), CellY(row));
            result += glyph != nullptr ? glyph->Char : '~';
        }
        return result;
    }
    // The colour of each glyph as a letter of Code(); '~' where there is none.
    [[nodiscard]] std::string Ink(int row, int cells = 12) const
    {
        std::string result;
        for (int c = 0; c < cells; ++c) {
            const Glyph* glyph = canvas.GlyphAt(CellX(c), CellY(row));
            result += glyph != nullptr ? Code(glyph->Color) : '~';
        }
        return result;
    }
    // The background at the middle of each cell.
    [[nodiscard]] std::string Paper(int row, int cells = 12) const
    {
        std::string result;
        for (int c = 0; c < cells; ++c)
            result += Code(canvas.Background(CellX(c) + edit.CharWidth() / 2, CellY(row) + edit.LineHeight() / 2));
        return result;
    }
    [[nodiscard]] std::string Styles(int row, int cells = 12) const
    {
        std::string result;
        for (int c = 0; c < cells; ++c) {
            const Glyph* glyph = canvas.GlyphAt(CellX(c), CellY(row));
            result += glyph == nullptr ? '~' : glyph->Style.empty() ? '-' : glyph->Style[0];
        }
        return result;
    }

    // One letter per colour the tests use.
    static char Code(TColor rgb)
    {
        static const std::map<TColor, char> legend = {
            {ColorToRGB(clWhite), 'w'}, {ColorToRGB(clBlack), 'k'},  {ColorToRGB(clNavy), 'n'},
            {ColorToRGB(clYellow), 'y'}, {ColorToRGB(clRed), 'r'},   {ColorToRGB(clGreen), 'g'},
            {ColorToRGB(clSilver), 's'}, {ColorToRGB(clBtnFace), 'f'}, {ColorToRGB(clAqua), 'a'},
            {ColorToRGB(clPurple), 'p'}, {RecordingCanvas::kUnpainted, '#'},
        };
        const auto found = legend.find(rgb);
        return found != legend.end() ? found->second : '?';
    }
};

}  // namespace vor::testing
