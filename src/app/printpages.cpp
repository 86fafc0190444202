/*
 * Paints a text document onto a printer's pages. PrintPages builds a TPagePainter, which measures
 * the font on the printer, and hands its Geometry and Range to a TPrintLayout that breaks the
 * lines into rows and pages. The painter then draws each chosen page: paper, header, then row by
 * row, each row cut into runs of one token's style. Layout and painting share one grid of cells,
 * so both must use the same painter's measures. Page numbers count from 1, lines and the layout's
 * page index from 0.
 */
#include "app/printpages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "base/color.h"
#include "qt/qtcolors.h"
#include "highlight/attributes.h"
#include "highlight/highlighter.h"
#include "render/linestyler.h"
#include "render/printlayout.h"
#include "render/shownchars.h"
#include "text/charsteps.h"
#include "text/stringlist.h"

namespace vor {

namespace {

const QColor kPaper(Qt::white);
const QColor kInk(Qt::black);
const QColor kLineNumberInk(0x80, 0x80, 0x80);
const QColor kHeaderRule(0xA0, 0xA0, 0xA0);

// The token's style replaces bold, italic, underline and strike-out but keeps the family and size,
// so that the text stays on the rows measured from the base font.
QFont StyledFont(const QFont& base, TFontStyles style)
{
    QFont font = base;
    font.setBold(style.Contains(TFontStyle::fsBold));
    font.setItalic(style.Contains(TFontStyle::fsItalic));
    font.setUnderline(style.Contains(TFontStyle::fsUnderline));
    font.setStrikeOut(style.Contains(TFontStyle::fsStrikeOut));
    return font;
}

// Holds references to the job and its lines, so both must outlive it and the lines must not change
// between layout and painting.
class TPagePainter {
public:
    // The range is cut to the lines that exist. A Last of 500 in a text of 120 lines becomes 119;
    // with no lines lastLine_ is -1 and firstLine_ 0, which LineCount turns into 0. lastLine_ is
    // declared before firstLine_, and must stay so, because firstLine_ is clamped against it.
    TPagePainter(QPrinter& printer, const TPrintJob& job)
        : job_(job),
          lines_(*job.Lines),
          lastLine_(std::min(job.Range.Last, lines_.Count() - 1)),
          firstLine_(std::clamp(job.Range.First, 0, std::max(lastLine_, 0))),
          font_(QString::fromStdString(job.Font.Name)),
          styler_(job.Highlighter, lines_)
    {
        // The hint and the fixed pitch steer Qt to a monospaced substitute when the named font is
        // not installed; the cell grid depends on one.
        font_.setStyleHint(QFont::Monospace);
        font_.setFixedPitch(true);
        // Qt refuses point sizes that are not above zero, so smaller sizes become 1.
        font_.setPointSizeF(std::max(job.Font.Size(), 1));
        // Measured for the printer, not the screen: the widths are then in the printer's pixels,
        // the same unit as page_ below.
        const QFontMetricsF metrics(font_, &printer);
        cellWidth_ = metrics.horizontalAdvance(QLatin1Char('M'));
        lineHeight_ = metrics.lineSpacing();
        ascent_ = metrics.ascent();
        page_ = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        headerHeight_ = std::ceil(lineHeight_ * 1.75);
        // The widest number is that of the last line printed, not of the whole text; lastLine_
        // counts from 0, hence the 1 added.
        numberCells_ = job.LineNumbers ? LineNumberCells(lastLine_ + 1) : 0;
        // The background of the whitespace attribute is taken as the scheme's paper. PaintRun
        // leaves tokens with that background unfilled, so that only those that differ from it get
        // a coloured box.
        const TCustomHighlighter* highlighter = job.Highlighter != nullptr && job.Highlighter->Enabled() ? job.Highlighter : nullptr;
        if (const THighlighterAttributes* white = highlighter ? highlighter->DefaultAttribute(arWhitespace) : nullptr)
            paperBackground_ = white->Background();
    }

    [[nodiscard]] TPrintGeometry Geometry() const
    {
        TPrintGeometry geometry;
        // The line numbers take their cells from the text: a page 6000 pixels wide with cells of
        // 60 has 100 cells, and 6 for numbers leave 94 columns. The lower bounds keep 2 columns
        // and 1 row even on a page too small for them.
        geometry.Columns = std::max(2, static_cast<std::int32_t>(page_.width() / cellWidth_) - numberCells_);
        geometry.RowsPerPage = std::max(1, static_cast<std::int32_t>((page_.height() - headerHeight_) / lineHeight_));
        geometry.TabWidth = job_.TabWidth;
        geometry.Encoding = job_.Encoding;
        return geometry;
    }
    [[nodiscard]] std::int32_t LineCount() const noexcept { return std::max(lastLine_ - firstLine_ + 1, 0); }
    // The job's range with its lines cut to the text; its other members pass through to the layout
    // unchanged.
    [[nodiscard]] TPrintRange Range() const noexcept
    {
        TPrintRange range = job_.Range;
        range.First = firstLine_;
        range.Last = lastLine_;
        return range;
    }

    void PaintPage(QPainter& painter, std::int32_t page, std::int32_t pageCount, const std::vector<TPrintRow>& rows)
    {
        painter.fillRect(QRectF(QPointF(0, 0), page_), kPaper);
        PaintHeader(painter, page, pageCount);
        for (std::size_t i = 0; i < rows.size(); ++i)
            PaintRow(painter, rows[i], headerHeight_ + static_cast<double>(i) * lineHeight_);
    }

private:
    void PaintHeader(QPainter& painter, std::int32_t page, std::int32_t pageCount)
    {
        // The title and page number share one band a line high. The number is measured first, in
        // the bold font set here, and the title gets what is left less a gap of two cells.
        painter.setFont(StyledFont(font_, TFontStyles{TFontStyle::fsBold}));
        painter.setPen(kInk);
        const QRectF band(0, 0, page_.width(), lineHeight_);
        const QString number = QString::fromStdString(PageHeaderText(page, pageCount));
        painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, number);
        const QFontMetricsF metrics(painter.font(), painter.device());
        const double room = page_.width() - metrics.horizontalAdvance(number) - cellWidth_ * 2;
        // Shortened in the middle, a long title keeps its beginning and its end, where a file name
        // has its extension.
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QString::fromStdString(job_.Title), Qt::ElideMiddle, std::max(room, 0.0)));
        // A pen of width 0 draws a line one pixel wide at any resolution. The rule stands at 1.25
        // line heights and the header ends at 1.75, which leaves half a line before the text.
        painter.setPen(QPen(kHeaderRule, 0));
        const double rule = lineHeight_ * 1.25;
        painter.drawLine(QPointF(0, rule), QPointF(page_.width(), rule));
    }

    void PaintRow(QPainter& painter, const TPrintRow& row, double top)
    {
        const double baseline = top + ascent_;
        // Only the first row of a wrapped line bears its number. The number is right-aligned one
        // cell short of the text, so that a blank cell parts them.
        if (row.First && numberCells_ > 0) {
            painter.setFont(font_);
            painter.setPen(kLineNumberInk);
            const QRectF cells(0, top, (numberCells_ - 1) * cellWidth_, lineHeight_);
            painter.drawText(cells, Qt::AlignRight | Qt::AlignTop, QString::number(row.Line + 1));
        }
        // The rows of a wrapped line come one after another, so keeping the last line's tokens
        // styles it once per page instead of once per row.
        if (row.Line != tokensLine_) {
            tokens_ = styler_.Tokens(row.Line);
            tokensLine_ = row.Line;
        }
        const std::string_view text = lines_.LineView(row.Line);
        const double left = (numberCells_ + row.Indent) * cellWidth_;
        // Cells count from the start of the line, not of the row, so that a tab on a wrapped row
        // gets the width it has in the whole line. The origin given to PaintRun takes row.Cells
        // off again: the row's first cell lands at left.
        std::int64_t cells = row.Cells;
        // FirstColumn and EndColumn count bytes from 1, and EndColumn is the one after the row's
        // last: columns 1 and 5 give positions 0 to 3.
        auto pos = static_cast<std::size_t>(row.FirstColumn - 1);
        // A long line has many rows and tokens: each row looks up its first token.
        auto token = std::upper_bound(tokens_.begin(), tokens_.end(), pos, [](std::size_t at, const TStyledToken& t) {
            return at < static_cast<std::size_t>(t.Start + t.Length);
        });
        const auto end = std::min(static_cast<std::size_t>(row.EndColumn - 1), text.size());
        // Characters of one token, drawn as one run where their cells follow one another.
        while (pos < end) {
            while (token != tokens_.end() && static_cast<std::size_t>(token->Start + token->Length) <= pos)
                ++token;
            const THighlighterAttributes* attribute =
                token != tokens_.end() && static_cast<std::size_t>(token->Start) <= pos ? token->Attribute : nullptr;
            const std::size_t runEnd =
                token != tokens_.end() && static_cast<std::size_t>(token->Start) <= pos
                    ? std::min(end, static_cast<std::size_t>(token->Start + token->Length))
                    : end;
            const std::int64_t runCells = cells;
            std::string shown;
            std::vector<std::pair<std::int64_t, std::string>> pieces;  // cell and text of each character
            while (pos < runEnd) {
                int length = 1;
                const std::int64_t width = charsteps::CharCellsAt(text, pos, cells, job_.TabWidth, job_.Encoding, length);
                // A tab draws nothing but still moves the cells on, so the run's background covers
                // it and the next character starts after it.
                if (text[pos] != '\t') {
                    shown.clear();
                    AppendShownUtf8(text.substr(pos, static_cast<std::size_t>(length)), job_.Encoding, shown);
                    pieces.emplace_back(cells, std::move(shown));
                }
                cells += width;
                pos += static_cast<std::size_t>(length);
            }
            PaintRun(painter, attribute, pieces, left - static_cast<double>(row.Cells) * cellWidth_, top, baseline,
                     runCells, cells);
        }
    }

    void PaintRun(QPainter& painter, const THighlighterAttributes* attribute,
                  const std::vector<std::pair<std::int64_t, std::string>>& pieces, double origin, double top,
                  double baseline, std::int64_t firstCell, std::int64_t endCell)
    {
        const auto x = [&](std::int64_t cell) { return origin + static_cast<double>(cell) * cellWidth_; };
        // Filled before the text is drawn, and across the whole run, tabs included; filling later
        // would cover the characters.
        if (attribute != nullptr && attribute->Background() != clNone && attribute->Background() != paperBackground_)
            painter.fillRect(QRectF(x(firstCell), top, x(endCell) - x(firstCell), lineHeight_),
                             ToQColor(attribute->Background()));
        painter.setFont(attribute != nullptr ? StyledFont(font_, attribute->Style()) : font_);
        painter.setPen(attribute != nullptr && attribute->Foreground() != clNone ? ToQColor(attribute->Foreground()) : kInk);
        // ASCII characters in a row of cells go out together; any other character at its own
        // cell, as a fallback font may give it another width.
        QString run;
        std::int64_t runStart = 0;
        // No cell is -1, so the first character always starts a run of its own.
        std::int64_t next = -1;
        const auto flush = [&] {
            if (!run.isEmpty())
                painter.drawText(QPointF(x(runStart), baseline), run);
            run.clear();
        };
        for (const auto& [cell, characters] : pieces) {
            const bool ascii = characters.size() == 1 && static_cast<unsigned char>(characters[0]) < 0x80;
            if (!ascii || cell != next)
                flush();
            if (run.isEmpty())
                runStart = cell;
            run += QString::fromUtf8(characters.data(), static_cast<qsizetype>(characters.size()));
            // Where a tab fills cells 2 to 7 of "ab", tab, "c", the pieces stand at 0, 1 and 8.
            // After "b" next is 2, so "c" at 8 draws "ab" and starts a new run at its own cell.
            next = cell + 1;
            if (!ascii)
                flush();
        }
        flush();
    }

    const TPrintJob& job_;
    const TVorEditStringList& lines_;
    std::int32_t lastLine_;
    std::int32_t firstLine_;
    QFont font_;
    TLineStyler styler_;
    std::vector<TStyledToken> tokens_;
    std::int32_t tokensLine_ = -1;
    double cellWidth_ = 1;
    double lineHeight_ = 1;
    double ascent_ = 0;
    double headerHeight_ = 0;
    QSizeF page_;
    std::int32_t numberCells_ = 0;
    TColor paperBackground_ = clNone;
};

}  // namespace

TPrintResult PrintPages(QPrinter& printer, const TPrintJob& job, const TJobProgress& progress)
{
    TPagePainter pages(printer, job);
    const std::int64_t lineCount = pages.LineCount();
    // Nothing has been sent to the printer while the layout runs, so a cancel here needs no abort.
    TPrintLayout layout(*job.Lines, pages.Geometry(), pages.Range());
    // Laying out and painting count alike: a line, then a page's share of the lines.
    if (!layout.Paginate([&](std::int32_t done) { return !progress || progress(done, 2 * lineCount); }))
        return TPrintResult::prCancelled;
    const std::int32_t pageCount = layout.PageCount();
    // A page of 0 means no limit. Of 10 pages, a range of 8 to 20 prints 8 to 10, and one of 12 to
    // 20 prints page 10 alone.
    const std::int32_t first = printer.fromPage() > 0 ? std::min(printer.fromPage(), pageCount) : 1;
    const std::int32_t last = printer.toPage() > 0 ? std::clamp(printer.toPage(), first, pageCount) : pageCount;
    QPainter painter;
    if (!painter.begin(&printer))
        return TPrintResult::prFailed;
    for (std::int32_t page = first; page <= last; ++page) {
        // Painting is the second half of the total. With 600 lines on 3 pages, the reports before
        // the pages are 600, 800 and 1000 of 1200.
        if (progress && !progress(lineCount + lineCount * (page - first) / std::max(last - first + 1, 1), 2 * lineCount)) {
            printer.abort();
            return TPrintResult::prCancelled;
        }
        // begin() has already opened the first page; a newPage() before it would put out a blank
        // sheet.
        if (page > first && !printer.newPage()) {
            painter.end();
            return TPrintResult::prFailed;
        }
        // The header gets the page's number in the whole document even when only a part is
        // printed, and PageRows counts from 0.
        pages.PaintPage(painter, page, pageCount, layout.PageRows(page - 1));
    }
    return painter.end() ? TPrintResult::prPrinted : TPrintResult::prFailed;
}

}  // namespace vor
