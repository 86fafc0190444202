// One paint of the text area: each line's tokens merged into runs of one look, the selection laid
// over them, special characters and the right edge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/fontstyle.h"
#include "base/types.h"

namespace vor {

class ICanvas;
class TCustomVorEdit;
class TheTextDrawer;

class TTextAreaPainter {
public:
    // Columns are display columns; lastColumn may lie beyond the window, the canvas clips.
    TTextAreaPainter(TCustomVorEdit& edit, ICanvas& canvas, TheTextDrawer& drawer, std::int32_t firstColumn,
                     std::int32_t lastColumn);

    void Paint(TRect area, std::int32_t firstLine, std::int32_t lastLine);

private:
    struct TSelectionSpan {
        bool Exists = false;
        TPoint Start;  // display columns, the end exclusive
        TPoint End;
    };

    [[nodiscard]] TSelectionSpan SelectionSpan(std::int32_t firstLine, std::int32_t lastLine) const;
    void PaintLines(std::int32_t firstLine, std::int32_t lastLine);
    void ComputeLineSelection(std::int32_t line);
    void ComputeLineColors(std::int32_t line);
    void PaintPlainLine(std::string& text);
    void PaintHighlightedLine(const std::string& text, std::int32_t line);
    void AddToRun(std::string_view token, std::int32_t charsBefore, TColor foreground, TColor background,
                  TFontStyles style);
    void FlushRun(bool fill);
    void FillLineEnd();
    void DrawRun(std::string_view text, std::int32_t charsBefore, std::int32_t first, std::int32_t last);
    void DrawTabMarks(std::string_view text, std::int32_t charsBefore, std::int32_t from, std::int32_t last);
    void Fill(std::int32_t right, bool selected);
    void UseColors(bool selected);
    [[nodiscard]] std::int32_t ColumnToX(std::int32_t column) const noexcept;

    TCustomVorEdit& edit_;
    ICanvas& canvas_;
    TheTextDrawer& drawer_;
    const std::int32_t firstColumn_;
    const std::int32_t lastColumn_;
    const std::int32_t charWidth_;
    const std::int32_t textOffset_;
    const TColor background_;
    const TColor fontColor_;
    const TFontStyles fontStyle_;
    const bool showSpecialChars_;
    const bool specialLineDefaultFg_;
    TSelectionSpan span_;
    bool drawRightEdge_ = false;
    std::int32_t rightEdgeX_ = 0;

    // The line being painted.
    TRect lineRect_;
    TRect runRect_;
    TColor lineForeground_ = 0;
    TColor lineBackground_ = 0;
    TColor selectedForeground_ = 0;
    TColor selectedBackground_ = 0;
    bool special_ = false;
    std::int32_t selStart_ = 0;
    std::int32_t selEnd_ = 0;
    bool complex_ = false;
    bool lineSelected_ = false;

    // The pending run: adjacent tokens drawn with one output.
    std::string run_;
    std::int32_t runCharsBefore_ = 0;
    TColor runForeground_ = 0;
    TColor runBackground_ = 0;
    TFontStyles runStyle_;
    // The characters of one output, with special characters put in.
    std::string output_;
};

}  // namespace vor
