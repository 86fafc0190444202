// Go to Line: what the user typed (LINE or LINE:COLUMN), where that is in the text, and the dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QDialog>

#include "base/types.h"

class QLabel;
class QLineEdit;

namespace vor {

class TVorEdit;

// A line and, when given, a column, both counted from 1 as the status bar shows them.
struct TLineColumn {
    std::int32_t Line = 0;
    std::int32_t Column = 0;  // 0: none given
};

// None unless the text is a positive number, optionally followed by ':' and another; blanks
// around the numbers are allowed, and numbers too large to hold are taken as the largest.
[[nodiscard]] std::optional<TLineColumn> ParseLineColumn(std::string_view text);

// The buffer position of that place, clamped to the text: the last line for a line beyond it,
// the end of the line for a column beyond it; a column counts characters.
[[nodiscard]] TPoint LineColumnPosition(const TVorEdit& editor, TLineColumn place);

// The caret at that place, its line in the middle of the window.
void ShowLineColumn(TVorEdit& editor, TLineColumn place);

class TGoToLineDialog : public QDialog {
public:
    TGoToLineDialog(QWidget* parent, std::int32_t lineCount, std::int32_t currentLine);

    void SetText(const QString& text);
    // Valid once the dialog closed with OK.
    [[nodiscard]] TLineColumn Place() const noexcept { return place_; }
    [[nodiscard]] QString Complaint() const;

    // OK with a text that names no place keeps the dialog open and says what is expected.
    void done(int result) override;

private:
    QLineEdit* edLine_;
    QLabel* lblComplaint_;
    TLineColumn place_;
};

}  // namespace vor
