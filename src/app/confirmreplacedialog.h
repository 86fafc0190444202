// The question asked before each replacement, placed beside the occurrence it is about.
#pragma once

#include <string>

#include <QDialog>

#include "base/types.h"

class QLabel;

namespace vor {

// Where a dialog of the given outer size goes for a match at x whose line spans y1..y2 in an
// editor rectangle: centred over a narrow editor, else kept inside its right edge; above the
// line in the lowest third, else below it.
[[nodiscard]] TPoint ConfirmationPosition(const TRect& editor, std::int32_t x, std::int32_t y1, std::int32_t y2,
                                          std::int32_t width, std::int32_t height);

class TConfirmReplaceDialog : public QDialog {
public:
    explicit TConfirmReplaceDialog(QWidget* parent);
    ~TConfirmReplaceDialog() override;

    // searchText in UTF-8.
    void PrepareConfirmation(const TRect& editor, std::int32_t x, std::int32_t y1, std::int32_t y2,
                             const std::string& searchText);
    [[nodiscard]] QString Question() const;

private:
    QLabel* lblConfirmation;
};

// The dialog of the current replace run, or none.
extern TConfirmReplaceDialog* ConfirmReplaceDialog;

}  // namespace vor
