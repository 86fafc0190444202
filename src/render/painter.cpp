/*
 * Paints an editor's window through a canvas, limited to a clip rectangle. Paint turns the clip
 * into screen rows when the editor wraps, or into document lines when it does not, and builds one
 * list of gutter rows from either. The gutter is drawn from that list, numbers first and marks
 * over them, while the text goes to a TTextAreaPainter that lives for this one paint. The two text
 * drawers and the glyph strip stay from paint to paint, so SyncFonts has to run before the text
 * drawer is used.
 */
#include "render/painter.h"

#include <algorithm>
#include <vector>

#include "editor/customvoredit.h"
#include "platform/canvas.h"
#include "platform/imagelist.h"
#include "render/glyphstrip.h"
#include "render/internalimage.h"
#include "render/textarea.h"

namespace vor {

namespace {

const TFontStyles kBold{TFontStyle::fsBold};

}  // namespace

// Both drawers start from a default TFont, the same value textFont_ and gutterFont_ start with.
// The comparisons made before SetBaseFont therefore hold from the first paint on.
TVorEditPainter::TVorEditPainter(IFontSystem& fonts)
    : textDrawer_(fonts, kBold, TFont{}), gutterDrawer_(fonts, TFontStyles{}, TFont{})
{
}

// Defined here because the header only declares TVorInternalImage, and the unique_ptr needs the
// complete type to delete it.
TVorEditPainter::~TVorEditPainter() = default;

// The editor measures its cell with the bold variant when any token is bold; the drawer's
// advances must be that same cell.
void TVorEditPainter::SyncFonts(const TCustomVorEdit& edit)
{
    // The base font is set only when it differs, because a new one makes the drawer drop the
    // variants it has built.
    if (!(edit.DrawFont() == textFont_)) {
        textFont_ = edit.DrawFont();
        textDrawer_.SetBaseFont(textFont_);
    }
    textDrawer_.SetBaseStyle(edit.StyleInUse(TFontStyle::fsBold) ? kBold : TFontStyles{});
}

void TVorEditPainter::Paint(TCustomVorEdit& edit, ICanvas& canvas, const TRect& clip)
{
    SyncFonts(edit);
    // At least 1, since both sizes are divisors below.
    const std::int32_t charWidth = std::max(edit.CharWidth(), 1);
    const std::int32_t lineHeight = std::max(edit.LineHeight(), 1);
    const std::int32_t gutterWidth = edit.GutterWidth();
    // Whole cells hidden left of the clip are skipped. With a gutter of 38, cells of 10 and a clip
    // starting at 100, (100 - 38 - 2) / 10 skips 6 columns.
    std::int32_t firstColumn = edit.LeftChar();
    if (clip.Left > gutterWidth + 2)
        firstColumn += (clip.Left - gutterWidth - 2) / charWidth;
    // Rounded up, so that a cell the clip's right side cuts through is still drawn.
    const std::int32_t lastColumn = firstColumn + (clip.Right - gutterWidth - 2 + charWidth - 1) / charWidth;
    edit.HideCaret();
    // The destructor puts the caret back on every way out, an exception from a handler included,
    // and only after the last drawing below.
    struct PlaceCaret {
        TCustomVorEdit& edit;
        ~PlaceCaret() { edit.MoveSystemCaret(); }
    } placeCaret{edit};
    const TRect textArea{std::max(clip.Left, gutterWidth), clip.Top, clip.Right, clip.Bottom};
    const TRect gutterArea{clip.Left, clip.Top, gutterWidth, clip.Bottom};
    std::vector<TGutterRow> gutterRows;
    if (edit.WordWrap()) {
        // Rows count from 0 at the window's top, and the count is rounded up. With 16 pixels to a
        // row and a clip from 20 to 50, firstRow is 1 and rowCount is 65 / 16 - 1 = 3, which
        // covers pixels 16 to 64.
        const std::int32_t firstRow = std::max(clip.Top, 0) / lineHeight;
        const std::int32_t rowCount = (clip.Bottom + lineHeight - 1) / lineHeight - firstRow;
        const std::vector<TCustomVorEdit::TScreenRow> rows = edit.ScreenRows(firstRow, rowCount);
        for (std::size_t i = 0; i < rows.size(); ++i)
            gutterRows.push_back(
                TGutterRow{rows[i].Line, rows[i].Row == 0, (firstRow + static_cast<std::int32_t>(i)) * lineHeight});
        if (clip.Left < gutterWidth)
            PaintGutterArea(edit, canvas, gutterArea, gutterRows, firstRow * lineHeight);
        // The columns 1, 1 are only placeholders: PaintRows sets its own column window for each
        // row.
        if (gutterWidth < clip.Right)
            TTextAreaPainter(edit, canvas, textDrawer_, 1, 1).PaintRows(textArea, rows, firstRow);
    } else {
        // A clip that begins above the window still starts at the top line. With TopLine 5, 16
        // pixels to a line and a clip from 20 to 50, the lines are 6 through 9, or fewer when the
        // document ends earlier.
        const std::int32_t firstLine = std::max(clip.Top / lineHeight + edit.TopLine(), edit.TopLine());
        std::int32_t lastLine =
            std::min((clip.Bottom + lineHeight - 1) / lineHeight + edit.TopLine(), edit.Lines().Count());
        // Kept apart from lastLine, which stays 0 for an empty document, so that the text painter
        // draws no line and only fills.
        std::int32_t gutterLast = lastLine;
        // An empty document still shows the number of its first line.
        if (firstLine == 1 && gutterLast == 0)
            gutterLast = 1;
        for (std::int32_t line = firstLine; line <= gutterLast; ++line)
            gutterRows.push_back(TGutterRow{line, true, (line - edit.TopLine()) * lineHeight});
        if (clip.Left < gutterWidth)
            PaintGutterArea(edit, canvas, gutterArea, gutterRows, (firstLine - edit.TopLine()) * lineHeight);
        if (gutterWidth < clip.Right) {
            TTextAreaPainter text(edit, canvas, textDrawer_, firstColumn, lastColumn);
            text.Paint(textArea, firstLine, lastLine);
        }
    }
    // The handler draws straight onto the canvas, so the editor's own font is selected first in
    // place of whatever the painting above used last.
    if (edit.OnPaint) {
        textDrawer_.SetStyle(edit.DrawFont().Style);
        canvas.SelectFont(*textDrawer_.CurrentFont());
        edit.OnPaint(&edit, &canvas);
    }
    // Comes after everything else, so that what the handler draws lies on top, and while the caret
    // is still hidden.
    edit.FirePaintTransient(TTransientType::ttAfter, false, &canvas);
}

// ---- gutter ----

void TVorEditPainter::PaintGutterArea(TCustomVorEdit& edit, ICanvas& canvas, const TRect& area,
                                      const std::vector<TGutterRow>& rows, std::int32_t bottom)
{
    const TVorGutter& gutter = edit.Gutter();
    // PaintLineNumbers covers the area itself with opaque rows, so only the other case needs a
    // plain fill.
    if (gutter.ShowLineNumbers())
        PaintLineNumbers(edit, canvas, area, rows, bottom);
    else
        canvas.FillRect(area, ColorToRGB(gutter.Color()));
    const std::int32_t gutterWidth = edit.GutterWidth();
    // The gutter's last two pixel columns are drawn after the numbers, whose opaque rows reach
    // across them.
    if (gutterWidth - 2 <= area.Right) {
        canvas.DrawLine(TPoint{gutterWidth - 2, area.Top}, TPoint{gutterWidth - 2, area.Bottom},
                        ColorToRGB(edit.Color()));
        canvas.DrawLine(TPoint{gutterWidth - 1, area.Top}, TPoint{gutterWidth - 1, area.Bottom},
                        ColorToRGB(gutter.Color()));
    }
    if (edit.BookMarkOptions().GlyphsVisible() && edit.Marks().Count() > 0 && !rows.empty())
        PaintMarks(edit, canvas, rows);
}

// bottom: where the rows start when there are none.
void TVorEditPainter::PaintLineNumbers(TCustomVorEdit& edit, ICanvas& canvas, const TRect& area,
                                       const std::vector<TGutterRow>& rows, std::int32_t bottom)
{
    const TVorGutter& gutter = edit.Gutter();
    const TFont& font = gutter.UseFontStyle() ? gutter.Font() : edit.DrawFont();
    if (!(font == gutterFont_)) {
        gutterFont_ = font;
        gutterDrawer_.SetBaseFont(font);
    }
    // Without a font of its own the gutter takes the editor's font but drops its style, so the
    // numbers stay regular.
    gutterDrawer_.SetStyle(gutter.UseFontStyle() ? font.Style : TFontStyles{});
    gutterDrawer_.SetForeColor(font.Color);
    gutterDrawer_.SetBackColor(gutter.Color());
    gutterDrawer_.AttachDC(canvas);
    struct Detach {
        TheTextDrawer& drawer;
        ~Detach() { drawer.DetachDC(); }
    } detach{gutterDrawer_};

    const std::int32_t lineHeight = edit.LineHeight();
    const std::int32_t gutterWidth = edit.GutterWidth();
    // The bottom starts at the caller's value, so that with no rows the fill after the loop begins
    // there. The loop replaces it otherwise.
    TRect row{area.Left, 0, std::max(area.Right, gutterWidth - 2), bottom};
    for (const TGutterRow& gutterRow : rows) {
        row.Top = gutterRow.Top;
        row.Bottom = row.Top + lineHeight;
        // A wrapped line's further rows write an empty text, whose opaque rectangle still clears
        // the row.
        const std::string text = gutterRow.First ? gutter.LineNumberText(gutterRow.Line) : std::string();
        // With a gutter of 40, a right offset of 2 and a number 14 wide, the text starts at 40 - 2
        // - 2 - 14 = 22. A text 20 high in a line of 16 starts 2 pixels above the row.
        const TCellSize extent = canvas.TextExtent(text);
        // Right-aligned, and centred on the row even in a font taller than the line.
        canvas.ExtTextOut(gutterWidth - gutter.RightOffset() - 2 - extent.Width,
                          row.Top + (lineHeight - extent.Height) / 2, ETO_OPAQUE, row, text, nullptr);
    }
    if (row.Bottom < area.Bottom)
        gutterDrawer_.PutTextFixed(row.Left, row.Bottom, ETO_OPAQUE, TRect{row.Left, row.Bottom, row.Right, area.Bottom},
                                   {});
}

// Bookmarks and other marks are drawn in two groups, bookmarks first unless told otherwise.
// Internal glyphs do not move aside, so only the first of a row shows; images from a list do.
void TVorEditPainter::PaintMarks(TCustomVorEdit& edit, ICanvas& canvas, const std::vector<TGutterRow>& rows)
{
    const TVorBookMarkOpt& options = edit.BookMarkOptions();
    const TVorEditMarkList& marks = edit.Marks();
    const std::int32_t lineHeight = edit.LineHeight();
    // How far marks have moved aside in each gutter row, shared by both passes.
    std::vector<std::int32_t> offsets(rows.size(), 0);
    // The gutter row of a line's first row, or none.
    auto rowOf = [&](std::int32_t line) -> std::ptrdiff_t {
        // Needs the rows in ascending line order. A wrapped line has several rows with the same
        // number and the search finds the earliest; if that is not the line's first row, that row
        // lies above the clip and the mark is not drawn.
        const auto found = std::lower_bound(rows.begin(), rows.end(), line,
                                            [](const TGutterRow& row, std::int32_t l) { return row.Line < l; });
        return found != rows.end() && found->Line == line && found->First ? found - rows.begin() : -1;
    };

    auto draw = [&](const TVorEditMark& mark, bool firstGroup) {
        // The callers check inRange first, so the row exists and the cast cannot turn -1 into an
        // index.
        const auto at = static_cast<std::size_t>(rowOf(mark.Line()));
        std::int32_t& offset = offsets[at];
        const std::int32_t top = rows[at].Top;
        const std::int32_t index = mark.ImageIndex();
        if (const IImageList* images = options.BookmarkImages(); images != nullptr && !mark.InternalImage()) {
            if (index < 0 || index >= images->Count())
                return;
            // First-group images all go to the left margin. The second group leaves that place
            // free even when nothing is in it: with an Xoffset of 12 its images stand at 12, then
            // 24.
            if (firstGroup)
                offset = 0;
            else if (offset == 0)
                offset = options.Xoffset();
            images->Draw(canvas, index, options.LeftMargin() + offset, top);
            offset += options.Xoffset();
            return;
        }
        if (index < 0 || index >= kBookmarkGlyphCount)
            return;
        // Loaded when a glyph is first needed, and kept for later paints.
        if (internalImage_ == nullptr)
            internalImage_ = std::make_unique<TVorInternalImage>(kInternalImagesName, kBookmarkGlyphCount);
        if (offset == 0)
            internalImage_->DrawGlyph(canvas, index, options.LeftMargin(), top, lineHeight);
        // Counted even when the glyph was not drawn, so that later glyphs of the row stay hidden
        // and images step aside.
        offset += options.Xoffset();
    };
    auto inRange = [&](const TVorEditMark& mark) { return mark.Visible() && rowOf(mark.Line()) >= 0; };

    bool secondPass = false;
    for (std::int32_t i = 0; i < marks.Count(); ++i) {
        const TVorEditMark& mark = *marks.MarkAt(i);
        if (!inRange(mark))
            continue;
        // The equality serves both orders: bookmarks form the first group when the option is on,
        // the other marks when it is off. The second walk happens only if this one met a mark of
        // the other group.
        if (mark.IsBookmark() == options.DrawBookmarksFirst())
            draw(mark, true);
        else
            secondPass = true;
    }
    if (!secondPass)
        return;
    for (std::int32_t i = 0; i < marks.Count(); ++i) {
        const TVorEditMark& mark = *marks.MarkAt(i);
        if (inRange(mark) && mark.IsBookmark() != options.DrawBookmarksFirst())
            draw(mark, false);
    }
}

}  // namespace vor
