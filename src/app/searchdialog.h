// The Search dialog: text, history, options and direction; the Replace dialog derives from it.
#pragma once

#include <string>

#include <QDialog>

#include "base/textencoding.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRect;
class QRadioButton;

namespace vor {

// An editable combo box whose items are a history.
[[nodiscard]] QComboBox* CreateHistoryCombo(QWidget* parent, const QRect& place);
// Keeps a combo box's history: the edit text moves to the top, once, letter case ignored.
void PushComboHistory(QComboBox& combo);
// The first 10 items, CR LF between them.
[[nodiscard]] std::string ComboHistory(const QComboBox& combo, TTextEncoding encoding = TTextEncoding::Windows1252);
// Replaces the items by the lines of the history; the edit text stays.
void SetComboHistory(QComboBox& combo, const std::string& history,
                     TTextEncoding encoding = TTextEncoding::Windows1252);

class TTextSearchDialog : public QDialog {
public:
    // The result of the Search dialog's Find All button: like OK, every match counted and marked.
    static constexpr int kFindAll = 100;

    explicit TTextSearchDialog(QWidget* parent);

    [[nodiscard]] bool Backwards() const;
    void SetBackwards(bool value);
    [[nodiscard]] bool CaseSensitive() const;
    void SetCaseSensitive(bool value);
    [[nodiscard]] bool FromCaret() const;
    void SetFromCaret(bool value);
    [[nodiscard]] bool SelectionOnly() const;
    void SetSelectionOnly(bool value);
    [[nodiscard]] bool WholeWords() const;
    void SetWholeWords(bool value);
    [[nodiscard]] bool RegularExpression() const;
    void SetRegularExpression(bool value);
    // Going on from the other end of the text when nothing more is found.
    [[nodiscard]] bool WrapAround() const;
    void SetWrapAround(bool value);
    // Why OK did not close the dialog: the pattern's fault, or empty.
    [[nodiscard]] QString PatternError() const;
    // The encoding of the texts and histories handed in and out; the code page unless set.
    void SetTextEncoding(TTextEncoding value) noexcept { textEncoding_ = value; }
    [[nodiscard]] std::string SearchFor() const;
    void SetSearchFor(const std::string& value);
    [[nodiscard]] std::string SearchForHistory() const { return ComboHistory(*cbSearchText, textEncoding_); }
    void SetSearchForHistory(const std::string& value) { SetComboHistory(*cbSearchText, value, textEncoding_); }

    // Closing with OK keeps the histories. A regular expression that does not compile keeps the
    // dialog open with the reason and the place shown below the options.
    void done(int result) override;

protected:
    virtual void UpdateHistories();
    // The replace dialog moves the options down to make room for its own row; the dialog's height
    // follows.
    void PlaceOptions(int top);

    TTextEncoding textEncoding_ = TTextEncoding::Windows1252;

    QLabel* Label1;
    QComboBox* cbSearchText;
    QGroupBox* gbSearchOptions;
    QCheckBox* cbSearchCaseSensitive;
    QCheckBox* cbSearchWholeWords;
    QCheckBox* cbSearchFromCursor;
    QCheckBox* cbSearchSelectedOnly;
    QCheckBox* cbRegularExpression;
    QCheckBox* cbWrapAround;
    QLabel* lblPatternError;
    QGroupBox* rgSearchDirection;
    QRadioButton* rbForward;
    QRadioButton* rbBackward;
    QPushButton* btnOK;
    QPushButton* btnFindAll = nullptr;
    QPushButton* btnCancel;
};

}  // namespace vor
