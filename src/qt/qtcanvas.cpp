/*
 * Draws text, fills, lines and bitmaps on a borrowed QPainter, keeping font, colours and character
 * extra in state_ and a copy of the clip in clip_. Text with advances is gathered into reused
 * glyph and position buffers and drawn as one run. Unicode clusters without a single glyph of
 * their own are drawn afterwards as shaped text, and text without advances is laid out by Qt. A
 * font must be selected first, or text calls do no more than the opaque fill.
 */
#include "qt/qtcanvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "base/codepage.h"
#include "qt/qtcolors.h"
#include "qt/qtfonts.h"

namespace vor {

namespace {

// Built from width and height because Right and Bottom are exclusive here, while QRect's own
// right() and bottom() name the last pixel inside.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QString ToQString(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    // The cast to unsigned char keeps bytes from 128 up from turning negative where char is
    // signed. One byte gives exactly one QChar.
    for (const char c : text)
        result.append(QChar(static_cast<char16_t>(codepage::ToUnicode(static_cast<unsigned char>(c)))));
    return result;
}

}  // namespace

// Only a reference to the painter is kept, so it must outlive the canvas.
TQtCanvas::TQtCanvas(QPainter& painter, const TRect& clip) : painter_(painter), clip_(clip) { state_.Clip = clip; }

void TQtCanvas::IntersectClip(const TRect& rect)
{
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    // Repeats the painter's intersection for ClipRect: 0..100 cut by 50..200 gives 50..100.
    // Disjoint rectangles leave Left above Right or Top above Bottom.
    clip_ = TRect{std::max(clip_.Left, rect.Left), std::max(clip_.Top, rect.Top), std::min(clip_.Right, rect.Right),
                  std::min(clip_.Bottom, rect.Bottom)};
}

void TQtCanvas::SaveState()
{
    painter_.save();
    // IntersectClip changes clip_ alone, so the copy in state_ must be refreshed before it is
    // pushed.
    state_.Clip = clip_;
    saved_.push_back(state_);
}

void TQtCanvas::RestoreState()
{
    painter_.restore();
    // Needs a matching SaveState, since back() on an empty vector is undefined.
    state_ = saved_.back();
    saved_.pop_back();
    clip_ = state_.Clip;
}

// The handle must be a TQtFontHandle, as the cast is unchecked. Only its address is kept, also in
// saved states, so it must live as long as text is drawn with it.
void TQtCanvas::SelectFont(const IFontHandle& font) { state_.Font = &static_cast<const TQtFontHandle&>(font); }

void TQtCanvas::SetTextColor(TColor rgb) { state_.Text = ToQColor(rgb); }

void TQtCanvas::SetBackColor(TColor rgb) { state_.Back = ToQColor(rgb); }

TCellSize TQtCanvas::TextExtent(std::string_view text) const
{
    if (state_.Font == nullptr)
        return {};
    const QFontMetrics metrics(state_.Font->Font());
    return TCellSize{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void TQtCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    // With options 0 the empty rectangle is never looked at.
    ExtTextOut(x, y, 0, TRect{}, text, nullptr);
}

void TQtCanvas::ExtTextOut(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                           std::string_view text, const std::int32_t* advances)
{
    // Filled before the test for empty text, so a call without characters still paints the
    // background.
    if ((options & ETO_OPAQUE) != 0)
        painter_.fillRect(ToQRect(rect), state_.Back);
    if (text.empty() || state_.Font == nullptr)
        return;
    const bool clipped = (options & ETO_CLIPPED) != 0;
    if (advances != nullptr) {
        DrawGlyphs(x, y, rect, clipped, text, advances);
        return;
    }
    // Without advances the font lays the text out itself.
    painter_.save();
    if (clipped)
        painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    // A copy, so the letter spacing does not stick to the shared font handle.
    QFont spaced = state_.Font->Font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, state_.CharExtra);
    painter_.setFont(spaced);
    painter_.setPen(state_.Text);
    // drawText expects the baseline while y is the top of the cell: with y 10 and an ascent of 12
    // the baseline is 22.
    painter_.drawText(QPointF(x, y + state_.Font->Ascent()), ToQString(text));
    painter_.restore();
}

// Each character is placed at its own position, so it lands on its cell whatever its glyph's width.
// Cells wholly outside a clipping rectangle are left out; only a cell cut by its edge needs the clip.
// Blanks draw nothing unless they carry an underline or strike-out.
void TQtCanvas::DrawGlyphs(std::int32_t x, std::int32_t y, const TRect& rect, bool clipped, std::string_view text,
                           const std::int32_t* advances)
{
    const TQtFontHandle& font = *state_.Font;
    const bool lines = font.Font().underline() || font.Font().strikeOut();
    glyphs_.clear();
    positions_.clear();
    bool cut = false;
    std::int32_t at = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int32_t next = at + advances[i];
        // With a rectangle of 10..30 and advances of 8 from x = 4, the cells 4..12 and 28..36 are
        // kept but set cut, while a cell 2..10 would be left out.
        const bool inside = !clipped || (next > rect.Left && at < rect.Right);
        if (inside && (lines || text[i] != ' ')) {
            cut = cut || (clipped && (at < rect.Left || next > rect.Right));
            glyphs_.append(font.Glyph(static_cast<unsigned char>(text[i])));
            // Relative to x, because DrawGlyphRun adds the origin.
            positions_.append(QPointF(at - x, 0));
        }
        at = next;
    }
    DrawGlyphRun(x, y, rect, cut);
}

void TQtCanvas::DrawGlyphRun(std::int32_t x, std::int32_t y, const TRect& rect, bool cut)
{
    if (glyphs_.isEmpty())
        return;
    const TQtFontHandle& font = *state_.Font;
    QGlyphRun run;    run.setRawFont(font.RawFont());
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    run.setUnderline(font.Font().underline());
    run.setStrikeOut(font.Font().strikeOut());
    painter_.setPen(state_.Text);
    const QPointF origin(x, y + font.Ascent());
    // Runs that fit whole skip the cost of saving the painter and changing its clip.
    if (!cut) {
        painter_.drawGlyphRun(origin, run);
        return;
    }
    painter_.save();
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_.drawGlyphRun(origin, run);
    painter_.restore();
}

void TQtCanvas::ExtTextOutUnicode(std::int32_t x, std::int32_t y, std::uint32_t options, const TRect& rect,
                                  std::u32string_view text, const std::int32_t* advances)
{
    if ((options & ETO_OPAQUE) != 0)
        painter_.fillRect(ToQRect(rect), state_.Back);
    if (text.empty() || state_.Font == nullptr)
        return;
    const TQtFontHandle& font = *state_.Font;
    const bool clipped = (options & ETO_CLIPPED) != 0;
    const bool lines = font.Font().underline() || font.Font().strikeOut();
    glyphs_.clear();
    positions_.clear();
    fallback_.clear();
    bool cut = false;
    std::int32_t at = x;
    for (std::size_t i = 0; i < text.size();) {
        // A cluster: a character with an advance and the characters of none that follow it.
        std::size_t end = i + 1;
        // A base letter with advance 8 and a mark with advance 0 become one cluster 8 wide. A mark
        // at the very start of the text forms a cluster of width 0.
        while (end < text.size() && advances[end] == 0)
            ++end;
        const std::int32_t next = at + advances[i];
        // The last condition is for clusters of no width, whose ink lies left of their position:
        // in 10..30 one at 30 still shows, one at 10 does not.
        const bool inside = !clipped || (std::max(next, at) > rect.Left && std::min(next, at) < rect.Right) ||
                            (next == at && at > rect.Left && at <= rect.Right);
        if (inside && (lines || end > i + 1 || text[i] != U' ')) {
            cut = cut || (clipped && (at < rect.Left || next > rect.Right || next == at));
            // Glyph 0 sends the cluster to the fallback list, either because the font lacks the
            // character or because several code points need shaping together.
            const quint32 glyph = end == i + 1 ? font.GlyphOfCodePoint(text[i]) : 0;
            if (glyph != 0) {
                glyphs_.append(glyph);
                positions_.append(QPointF(at - x, 0));
            } else {
                // The stored text is a view into the caller's string, so the list must be drawn
                // before this call returns.
                fallback_.push_back(TShapedCluster{at, next - at, text.substr(i, end - i)});
            }
        }
        at = next;
        i = end;
    }
    DrawGlyphRun(x, y, rect, cut);
    if (fallback_.empty())
        return;
    painter_.save();
    // Clips whether or not a cell was cut, as shaped text may be wider than its cells.
    if (clipped)
        painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_.setFont(font.Font());
    painter_.setPen(state_.Text);
    // Each cluster is shaped as one run, centred in its cells when its glyphs are narrower; its composed
    // form first, as fonts draw a letter with its accent best where they have the two as one glyph.
    const QFontMetrics metrics(font.Font());
    for (const TShapedCluster& cluster : fallback_) {
        const QString shown = QString::fromUcs4(cluster.Text.data(), static_cast<qsizetype>(cluster.Text.size()))
                                  .normalized(QString::NormalizationForm_C);
        const int inkWidth = metrics.horizontalAdvance(shown);
        // Ink 10 wide in cells of 16 starts 3 pixels in; ink wider than its cells starts at their
        // left edge.
        const int left = cluster.X + std::max(0, (cluster.Width - inkWidth) / 2);
        painter_.drawText(QPointF(left, y + font.Ascent()), shown);
    }
    painter_.restore();
}

void TQtCanvas::FillRect(const TRect& rect, TColor rgb) { painter_.fillRect(ToQRect(rect), ToQColor(rgb)); }

void TQtCanvas::DrawLine(TPoint from, TPoint to, TColor rgb)
{
    // Straight lines are filled rectangles: exact pixels, the end point left out.
    if (from.X == to.X) {
        // From Y 2 to Y 6 this fills rows 2 to 5. Equal points give a height of 0 and draw
        // nothing.
        painter_.fillRect(QRect(from.X, std::min(from.Y, to.Y), 1, std::abs(to.Y - from.Y)), ToQColor(rgb));
    } else if (from.Y == to.Y) {
        painter_.fillRect(QRect(std::min(from.X, to.X), from.Y, std::abs(to.X - from.X), 1), ToQColor(rgb));
    } else {
        // The pen stays set on the painter afterwards; the text methods set their own before
        // drawing.
        painter_.setPen(QPen(ToQColor(rgb), 1));
        painter_.drawLine(from.X, from.Y, to.X, to.Y);
    }
}

void TQtCanvas::DrawBitmap(std::int32_t x, std::int32_t y, const TBitmap& bitmap, const TRect& source)
{
    // Holds just the source part, so its pixel (0, 0) is the bitmap's (source.Left, source.Top).
    // The source must lie within the bitmap, because Pixel does not check its coordinates.
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    for (std::int32_t row = 0; row < source.Height(); ++row)
        for (std::int32_t column = 0; column < source.Width(); ++column)
            image.setPixelColor(column, row, ToQColor(bitmap.Pixel(source.Left + column, source.Top + row)));
    painter_.drawImage(x, y, image);
}

}  // namespace vor
