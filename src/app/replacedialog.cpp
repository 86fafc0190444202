#include "app/replacedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/qtstrings.h"

namespace vor {

TTextReplaceDialog::TTextReplaceDialog(QWidget* parent) : TTextSearchDialog(parent)
{
    setWindowTitle(QStringLiteral("Replace text"));
    // Counting belongs to finding; replacing goes through every match anyway.
    btnFindAll->hide();
    cbReplaceText = CreateHistoryCombo(this, QRect(96, 37, 228, 21));
    Label2 = new QLabel(QStringLiteral("&Replace with:"), this);
    Label2->move(8, 41);
    Label2->setBuddy(cbReplaceText);
    // Tab goes from the search text to the replacement, then on to the options.
    setTabOrder(cbSearchText, cbReplaceText);
    setTabOrder(cbReplaceText, cbSearchCaseSensitive);
    PlaceOptions(70);
}

std::string TTextReplaceDialog::ReplaceWith() const
{
    return QStringToText(cbReplaceText->currentText(), textEncoding_);
}

void TTextReplaceDialog::SetReplaceWith(const std::string& value)
{
    cbReplaceText->setEditText(TextToQString(value, textEncoding_));
}

void TTextReplaceDialog::UpdateHistories()
{
    TTextSearchDialog::UpdateHistories();
    PushComboHistory(*cbReplaceText);
}

}  // namespace vor
