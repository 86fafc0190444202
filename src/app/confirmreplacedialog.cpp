/*
 * Asks about one replacement in a fixed-size dialog and reports the answer as a TModalResult
 * through the dialog's result code. PrepareConfirmation sets the text and moves the dialog before
 * it is shown, leaving the arithmetic to ConfirmationPosition, which needs no widget.
 */
#include "app/confirmreplacedialog.h"

#include <cmath>

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/apptexts.h"
#include "app/qtstrings.h"
#include "base/exceptions.h"
#include "platform/dialogs.h"

namespace vor {

// The constructor does not set this; the destructor clears it if it still points to the dialog
// being destroyed.
TConfirmReplaceDialog* ConfirmReplaceDialog = nullptr;

namespace {

QPushButton* ResultButton(QDialog* dialog, const char* caption, int left, TModalResult result)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), dialog);
    button->setGeometry(left, 67, 75, 23);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(static_cast<int>(result)); });
    return button;
}

}  // namespace

TPoint ConfirmationPosition(const TRect& editor, std::int32_t x, std::int32_t y1, std::int32_t y2,
                            std::int32_t width, std::int32_t height)
{
    // With an editor from 100 to 400 and a width of 328, x becomes 100 - 28 / 2 = 86. With an
    // editor from 100 to 900 and a match at 700, the dialog would end at 1028, so x becomes 900 -
    // 328 = 572.
    const std::int32_t editorWidth = editor.Right - editor.Left;
    if (editorWidth <= width)
        x = editor.Left - (width - editorWidth) / 2;
    else if (x + width > editor.Right)
        x = editor.Right - width;
    // For an editor from 50 to 650 the limit is 50 + 400 = 450. A line at 444..460 lies past it,
    // so a dialog 98 high goes to 444 - 98 - 4 = 342; a line ending at 300 puts it at 304. A line
    // ending exactly on the limit still gets the dialog below.
    const auto limit = editor.Top + static_cast<std::int32_t>(std::lround((editor.Bottom - editor.Top) * 2.0 / 3.0));
    const std::int32_t y = y2 > limit ? y1 - height - 4 : y2 + 4;
    return TPoint{x, y};
}

TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Confirm replace"));
    setFixedSize(328, 98);
    lblConfirmation = new QLabel(this);
    lblConfirmation->setGeometry(60, 12, 261, 44);
    lblConfirmation->setWordWrap(true);
    lblConfirmation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* image = new QLabel(this);
    image->setGeometry(16, 16, 32, 32);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    // The left edges step by 79, the button width of 75 plus a gap of 4; the last button ends at
    // 320, which leaves the same margin of 8 as on the left.
    ResultButton(this, "&Yes", 8, TModalResult::mrYes)->setDefault(true);
    ResultButton(this, "&No", 87, TModalResult::mrNo);
    ResultButton(this, "Cancel", 166, TModalResult::mrCancel);
    ResultButton(this, "Yes to &all", 245, TModalResult::mrYesToAll);
}

TConfirmReplaceDialog::~TConfirmReplaceDialog()
{
    if (ConfirmReplaceDialog == this)
        ConfirmReplaceDialog = nullptr;
}

void TConfirmReplaceDialog::PrepareConfirmation(const TRect& editor, std::int32_t x, std::int32_t y1, std::int32_t y2,
                                                const std::string& searchText)
{
    // The label is plain text: an ampersand in the search text is shown, not taken as a mnemonic.
    lblConfirmation->setTextFormat(Qt::PlainText);
    lblConfirmation->setText(TextToQString(Format(apptext::ConfirmReplace, searchText.c_str()), TTextEncoding::Utf8));
    const QRect frame = frameGeometry();
    // A dialog is a window, so move() takes screen coordinates; the editor rectangle and the match
    // position must be given in them too.
    const TPoint place = ConfirmationPosition(editor, x, y1, y2, frame.width(), frame.height());
    move(place.X, place.Y);
}

QString TConfirmReplaceDialog::Question() const { return lblConfirmation->text(); }

}  // namespace vor
