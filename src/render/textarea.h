// One paint of the text area: each line's tokens merged into runs of one look, the selection laid
// over them, special characters and the right edge.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/fontstyle.h"
#include "base/types.h"
#include "editor/customvoredit.h"

namespace vor {

class ICanvas;
class THighlighterAttributes;
class TheTextDrawer;

class TTextAreaPainter {
public:
    // Columns are display columns; lastColumn may lie beyond the window, the canvas clips.
    TTextAreaPainter(TCustomVorEdit& edit, ICanvas& canvas, TheTextDrawer& drawer, std::int32_t firstColumn,
                     std::int32_t lastColumn);

    void Paint(TRect area, std::int32_t firstLine, std::int32_t lastLine);
    // Word wrap: the window's rows from row firstRow on, each a part of its line.
    void PaintRows(TRect area, const std::vector<TCustomVorEdit::TScreenRow>& rows, std::int32_t firstRow);

private:
    struct TSelectionSpan {
        bool Exists = false;
        TPoint Start;  // display columns, the end exclusive
        TPoint End;
    };

    std::int32_t FillLeftMargin(TRect& area);
    // Where the right-margin line goes (columnOneX: the left of column 1) and whether the area holds it.
    void PlaceRightEdge(const TRect& area, std::int32_t columnOneX);
    void DrawRightEdge(std::int32_t top, std::int32_t bottom);
    [[nodiscard]] TSelectionSpan SelectionSpan(std::int32_t firstLine, std::int32_t lastLine) const;
    void PaintLines(std::int32_t firstLine, std::int32_t lastLine);
    void ComputeLineSelection(std::int32_t line);
    void ComputeLineColors(std::int32_t line);
    // Fills the cell tables when the line is UTF-8 with characters beyond ASCII.
    void PrepareCells(const std::string& text);
    void PaintPlainLine(std::string& text);
    void PaintHighlightedLine(const std::string& text, std::int32_t line);
    void CollectTokens(const std::string& text, std::int32_t line, std::int32_t first, std::int32_t last);
    void PaintTokens(const std::string& text);
    void AddToRun(std::string_view token, std::int32_t charsBefore, TColor foreground, TColor background,
                  TFontStyles style);
    void FlushRun(bool fill);
    void FillLineEnd();
    // The marked matches of the line, over what its runs drew; the selection stays as it is.
    void PaintMatchMarks(const std::string& text, std::int32_t line);
    // The matched bracket pair's cells on the line, over what the line's runs drew.
    void PaintBrackets(const std::string& text, std::int32_t line);
    // An attribute's colours as drawn: the dark scheme's counterparts when it is on.
    void AttributeColors(TColor& foreground, TColor& background);
    void DrawRun(std::string_view text, std::int32_t charsBefore, std::int32_t first, std::int32_t last);
    // DrawRun's output for a line of cells: its characters as Unicode, each over its cells.
    std::int32_t CellOutput(std::string_view text, std::int32_t charsBefore, std::int32_t from, std::int32_t to,
                            bool& tabs);
    void AppendCellCharacter(std::size_t cell);
    void DrawTabMarks(std::string_view text, std::int32_t charsBefore, std::int32_t from, std::int32_t last);
    void Fill(std::int32_t right, bool selected);
    void UseColors(bool selected);
    [[nodiscard]] std::int32_t ColumnToX(std::int32_t column) const noexcept;

    TCustomVorEdit& edit_;
    ICanvas& canvas_;
    TheTextDrawer& drawer_;
    // The window onto the line being painted; a wrapped row moves it for each row.
    std::int32_t firstColumn_;
    std::int32_t lastColumn_;
    const std::int32_t charWidth_;
    std::int32_t textOffset_;
    const TColor background_;
    const TColor fontColor_;
    const TFontStyles fontStyle_;
    const bool showSpecialChars_;
    const bool specialLineDefaultFg_;
    const bool darkAttributes_;
    const TColor activeLineColor_;
    const TColor bracketMatchColor_;
    const std::array<TPoint, 2> brackets_;
    const TColor matchMarkColor_;
    std::vector<std::pair<std::int32_t, std::int32_t>> marks_;
    TSelectionSpan span_;
    bool drawRightEdge_ = false;
    std::int32_t rightEdgeX_ = 0;

    // The line being painted.
    TRect lineRect_;
    TRect runRect_;
    // The line's own background: the editor's, or the current line's.
    TColor lineBase_ = 0;
    TColor lineForeground_ = 0;
    TColor lineBackground_ = 0;
    TColor selectedForeground_ = 0;
    TColor selectedBackground_ = 0;
    bool special_ = false;
    std::int32_t selStart_ = 0;
    std::int32_t selEnd_ = 0;
    bool complex_ = false;
    bool lineSelected_ = false;

    // The line's tokens, in the units of the runs.
    struct TToken {
        std::int32_t Start;
        std::int32_t Length;
        const THighlighterAttributes* Attribute;
    };
    std::vector<TToken> tokens_;
    std::int32_t tokensEnd_ = 0;  // where the last walked token ends

    // The pending run: adjacent tokens drawn with one output.
    std::string run_;
    std::int32_t runCharsBefore_ = 0;
    TColor runForeground_ = 0;
    TColor runBackground_ = 0;
    TFontStyles runStyle_;
    // The dark scheme's colours of the attributes met in this paint: {foreground, background, base} to the look.
    struct TDarkLook {
        TColor Foreground;
        TColor Background;
        TColor Base;
        TColor DrawnForeground;
        TColor DrawnBackground;
    };
    std::vector<TDarkLook> darkLooks_;
    // The characters of one output, with special characters put in.
    std::string output_;

    // A UTF-8 line with characters beyond ASCII is painted as cells: one byte per display cell
    // stands in for the line in the runs (the ASCII byte itself, else a placeholder), and the
    // tables lead from the expanded line's bytes to cells and back.
    struct TCellCharacter {
        std::uint32_t Offset = 0;  // in the expanded line
        std::uint16_t Length = 0;  // 0 on the second cell of a wide character
        std::uint16_t Cells = 0;
    };
    const bool utf8_;
    bool cellLine_ = false;
    std::string_view lineBytes_;
    std::string cells_;
    std::vector<std::int32_t> cellOfByte_;  // a byte inside a character leads to the next character's cell
    std::vector<TCellCharacter> cellCharacters_;
    std::u32string unicode_;
    std::vector<std::int32_t> unicodeCells_;
};

}  // namespace vor
