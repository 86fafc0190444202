// Printed pages: lines wrapped at the page's width and cut into pages of so many rows, the header's
// text, and the tokens of every line from the document's own scan.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "highlight/attributes.h"
#include "highlight/lang/pascal.h"
#include "render/linestyler.h"
#include "render/printlayout.h"
#include "text/stringlist.h"

namespace vor {
namespace {

// Appends without clearing, so callers pass a fresh list; an empty vector leaves it without lines.
void Fill(TVorEditStringList& lines, const std::vector<std::string>& text)
{
    for (const std::string& line : text)
        lines.Add(line);
}

// Each page as "line.row" pieces ('+' marks a line's later row, then its columns and indent).
std::vector<std::string> Pages(TPrintLayout& layout)
{
    // Call it after Paginate has succeeded. A page without rows still adds an empty string, which
    // is how an empty document shows as {""}.
    std::vector<std::string> pages;
    for (std::int32_t page = 0; page < layout.PageCount(); ++page) {
        std::string shown;
        for (const TPrintRow& row : layout.PageRows(page)) {
            if (!shown.empty())
                shown += ' ';
            shown += std::to_string(row.Line + 1);
            if (!row.First)
                shown += "+" + std::to_string(row.FirstColumn) + ">" + std::to_string(row.Indent);
        }
        pages.push_back(shown);
    }
    return pages;
}

// The columns and rows per page go into the geometry; the expected pages use the notation of
// Pages.
struct TPaginationCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t columns;
    std::int32_t rowsPerPage;
    std::vector<std::string> pages;
};

TEST(PrintLayoutTest, LinesWrapAtThePageWidthAndFillPagesOfRows)
{
    // In "aaaa bbbb cc" at 6 columns, "bbbb" does not fit after the five cells of "aaaa ", so rows
    // start at columns 6 and 11. "  abcdefgh" breaks after its two blanks; the indent of 2 then
    // leaves four cells a row, giving starts at 3 and 7. Twelve letters at 4 columns start rows at
    // 1, 5 and 9, and the two-row page cuts between the first and second.
    const TPaginationCase cases[] = {
        {"no text is one empty page", {}, 10, 3, {""}},
        {"a page exactly full", {"a", "b", "c"}, 10, 3, {"1 2 3"}},
        {"one line more starts a page", {"a", "b", "c", "d"}, 10, 3, {"1 2 3", "4"}},
        {"a long line goes on in rows, broken after a blank", {"aaaa bbbb cc", "x"}, 6, 5, {"1 1+6>0 1+11>0 2"}},
        {"a row after the first is indented like the line", {"  abcdefgh"}, 6, 5, {"1 1+3>2 1+7>2"}},
        {"a wrapped line carries on at the top of the next page", {"a", "bbbbbbbbbbbb"}, 4, 2, {"1 2", "2+5>0 2+9>0"}},
        {"a tab takes its cells", {"abcdefgh", "a\tb"}, 8, 5, {"1 2 2+3>0"}},
    };
    for (const TPaginationCase& c : cases) {
        TVorEditStringList lines;
        Fill(lines, c.lines);
        TPrintGeometry geometry;
        geometry.Columns = c.columns;
        geometry.RowsPerPage = c.rowsPerPage;
        geometry.TabWidth = 8;
        TPrintLayout layout(lines, geometry);
        ASSERT_TRUE(layout.Paginate()) << c.name;
        EXPECT_EQ(Pages(layout), c.pages) << c.name;
    }
}

TEST(PrintLayoutTest, RowsTellWhereTheirTextAndTabStopsAre)
{
    TVorEditStringList lines;
    Fill(lines, {"ab\tcd efgh"});
    TPrintGeometry geometry;
    // The tab width is half the row here, so characters and cells differ: the first row holds six
    // characters in seven cells.
    geometry.Columns = 8;
    geometry.TabWidth = 4;
    TPrintLayout layout(lines, geometry);
    ASSERT_TRUE(layout.Paginate());
    const std::vector<TPrintRow> rows = layout.PageRows(0);
    ASSERT_EQ(rows.size(), 2U);
    // "ab", the tab to cell 4, "cd " to cell 7, "e" to 8: "efgh" goes on after the blank.
    EXPECT_EQ(rows[0].FirstColumn, 1);
    // EndColumn is one past the row's last character and equals the next row's FirstColumn, so no
    // character is lost or repeated at a break.
    EXPECT_EQ(rows[0].EndColumn, 7);
    EXPECT_EQ(rows[1].FirstColumn, 7);
    EXPECT_EQ(rows[1].EndColumn, 11);
    EXPECT_EQ(rows[1].Cells, 7) << "the cells before the row, the tab expanded";
}

// The rows' text, '#' before a row that carries its line's number.
std::string RowTexts(const TVorEditStringList& lines, const std::vector<TPrintRow>& rows)
{
    // The '#' also keeps an empty numbered row visible, so "#|#br" is an empty row followed by
    // "br".
    std::string shown;
    for (const TPrintRow& row : rows) {
        if (!shown.empty())
            shown += '|';
        if (row.First)
            shown += '#';
        // Columns count from 1 and the end is exclusive. A row starting at its line's end gives an
        // offset equal to the length, which substr accepts and returns as empty.
        shown += lines.LineView(row.Line).substr(static_cast<std::size_t>(row.FirstColumn - 1),
                                                 static_cast<std::size_t>(row.EndColumn - row.FirstColumn));
    }
    return shown;
}

TEST(PrintLayoutTest, ARangePrintsItsTextOnly)
{
    constexpr std::int32_t kEnd = std::numeric_limits<std::int32_t>::max();
    // A range is first line, first column, last line, end column and an optional block flag, with
    // lines from 0 and columns from 1. {1, 2, 1, 4} takes columns 2 and 3 of "bravo", "ra". As a
    // block, the same column limits apply to each line, so {0, 2, 3, 4} gives "lp", "ra", nothing
    // and "el".
    const struct {
        const char* name;
        TPrintRange range;
        const char* rows;
    } cases[] = {
        {"whole lines, an empty one included", {1, 1, 2, kEnd}, "#bravo|#"},
        {"from inside a line to inside another", {0, 3, 3, 3}, "#pha|#bravo|#|#de"},
        {"ending at a line's start leaves that line out", {0, 1, 1, 1}, "#alpha"},
        {"starting at a line's end gives an empty row", {0, 6, 1, 3}, "#|#br"},
        {"inside one line", {1, 2, 1, 4}, "#ra"},
        {"columns beyond the text", {1, 40, 3, 99}, "#|#|#delta"},
        {"a block", {0, 2, 3, 4, true}, "#lp|#ra|#|#el"},
        {"a block past some lines' ends", {0, 5, 1, 9, true}, "#a|#o"},
    };
    TVorEditStringList lines;
    Fill(lines, {"alpha", "bravo", "", "delta"});
    for (const auto& c : cases) {
        TPrintLayout layout(lines, TPrintGeometry{}, c.range);
        ASSERT_TRUE(layout.Paginate()) << c.name;
        EXPECT_EQ(RowTexts(lines, layout.PageRows(0)), c.rows) << c.name;
    }

    // A block's edges are display cells: a tab the edge cuts through goes with the block.
    TVorEditStringList tabbed;
    Fill(tabbed, {"a\tbc", "abcdefghij"});
    // In "a\tbc" the tab covers cells 2 to 8, 'b' is cell 9 and 'c' cell 10. The block from 9 to
    // 11 takes "bc"; the one from 4 to 10 cuts the tab, keeps it whole and stops before 'c'.
    const std::pair<TPrintRange, const char*> blocks[] = {
        {{0, 9, 1, 11, true}, "#bc|#ij"},
        {{0, 4, 0, 10, true}, "#\tb"},
    };
    for (const auto& [range, rows] : blocks) {
        TPrintLayout layout(tabbed, TPrintGeometry{}, range);
        ASSERT_TRUE(layout.Paginate());
        EXPECT_EQ(RowTexts(tabbed, layout.PageRows(0)), rows);
    }

    // A range starting inside a wrapped line: its first row from there at the left edge, the rows
    // after it where the whole line breaks, indented as ever.
    TVorEditStringList wrapped;
    Fill(wrapped, {"  aaaa bbbb cc"});
    TPrintGeometry narrow;
    narrow.Columns = 8;
    // Column 5 is the third 'a'. "aa bbbb" would fit into 8 columns, yet the row still ends after
    // column 7, where the whole line breaks. Cells is 4 because the skipped text counts.
    TPrintLayout layout(wrapped, narrow, TPrintRange{0, 5, 0, kEnd});
    ASSERT_TRUE(layout.Paginate());
    const std::vector<TPrintRow> rows = layout.PageRows(0);
    EXPECT_EQ(RowTexts(wrapped, rows), "#aa |bbbb |cc");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].Indent, 0);
    EXPECT_EQ(rows[0].Cells, 4);
    EXPECT_EQ(rows[1].Indent, 2);
}

TEST(PrintLayoutTest, PagesOfARangeAndAStoppedLayout)
{
    TVorEditStringList lines;
    Fill(lines, {"a", "b", "c", "d", "e"});
    TPrintGeometry geometry;
    geometry.RowsPerPage = 2;
    TPrintLayout layout(lines, geometry, TPrintRange{1, 1, 3});
    ASSERT_TRUE(layout.Paginate());
    EXPECT_EQ(Pages(layout), (std::vector<std::string>{"2 3", "4"}));
    // Pages count from 0, so 2 is one past the last and yields no rows.
    EXPECT_TRUE(layout.PageRows(2).empty());

    std::int32_t asked = 0;
    // The callback stores the progress and returns false once it reaches 1. Paginate then reports
    // failure, and the stored 1 shows that it did not ask again with a higher count.
    EXPECT_FALSE(layout.Paginate([&](std::int32_t done) { return (asked = done) < 1; }));
    EXPECT_EQ(asked, 1);
}

TEST(PrintLayoutTest, HeaderAndLineNumberWidth)
{
    EXPECT_EQ(PageHeaderText(2, 5), "Page 2 of 5");
    // The width is the number of digits plus one, but at least 3: 99 gives 3, 100 gives 4, 123456
    // gives 7, while 0 and 9 are raised from 2.
    const std::pair<std::int32_t, std::int32_t> widths[] = {{0, 3}, {9, 3}, {99, 3}, {100, 4}, {123456, 7}};
    for (const auto& [highest, cells] : widths)
        EXPECT_EQ(LineNumberCells(highest), cells) << highest;
}

// Tokens as "text:attribute" pieces.
std::string Dump(const TVorEditStringList& lines, std::int32_t line, const std::vector<TStyledToken>& tokens)
{
    // Start is an offset from 0, unlike the columns of a print row. A token without an attribute
    // shows as "-"; a blank token shows as itself, hence the two blanks before ":Space" in the
    // styler test.
    std::string shown;
    for (const TStyledToken& token : tokens) {
        if (!shown.empty())
            shown += ' ';
        shown += std::string(lines.LineView(line).substr(static_cast<std::size_t>(token.Start),
                                                         static_cast<std::size_t>(token.Length)));
        shown += ':' + (token.Attribute != nullptr ? token.Attribute->Name() : std::string("-"));
    }
    return shown;
}

TEST(LineStylerTest, StatesComeFromItsOwnScanWhateverTheLinesStore)
{
    TVorEditStringList lines;
    Fill(lines, {"begin { a", "comment }", "end"});
    // Stored states no scan gave: the styler must not read them.
    for (std::int32_t i = 0; i < lines.Count(); ++i)
        lines.SetLineRange(i, 12345);
    TPasHighlighter highlighter;
    TLineStyler styler(&highlighter, lines);
    const std::string first = Dump(lines, 0, styler.Tokens(0));
    EXPECT_EQ(first, "begin:Reserved word  :Space { a:Comment");
    // Someone else (the painter) uses the highlighter between two lines.
    highlighter.ResetRangeState();
    highlighter.StartLine("end", 0);
    EXPECT_EQ(Dump(lines, 1, styler.Tokens(1)), "comment }:Comment");
    EXPECT_EQ(Dump(lines, 2, styler.Tokens(2)), "end:Reserved word");
    // Asked again out of order, or skipping lines: the same tokens.
    EXPECT_EQ(Dump(lines, 1, styler.Tokens(1)), "comment }:Comment");
    TLineStyler skipping(&highlighter, lines);
    EXPECT_EQ(Dump(lines, 2, skipping.Tokens(2)), "end:Reserved word");
    EXPECT_EQ(Dump(lines, 0, skipping.Tokens(0)), first);

    // With the highlighter disabled, the line comes back as one token without an attribute, even
    // though it starts inside a comment.
    highlighter.SetEnabled(false);
    TLineStyler plain(&highlighter, lines);
    EXPECT_EQ(Dump(lines, 1, plain.Tokens(1)), "comment }:-");
}

}  // namespace
}  // namespace vor
