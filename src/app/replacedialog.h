// The Replace dialog: the Search dialog with a replacement text and its history.
#pragma once

#include "app/searchdialog.h"

namespace vor {

class TTextReplaceDialog : public TTextSearchDialog {
public:
    explicit TTextReplaceDialog(QWidget* parent);

    [[nodiscard]] std::string ReplaceWith() const;
    void SetReplaceWith(const std::string& value);
    [[nodiscard]] std::string ReplaceWithHistory() const { return ComboHistory(*cbReplaceText, textEncoding_); }
    void SetReplaceWithHistory(const std::string& value) { SetComboHistory(*cbReplaceText, value, textEncoding_); }

protected:
    void UpdateHistories() override;

private:
    QLabel* Label2;
    QComboBox* cbReplaceText;
};

}  // namespace vor
