/*
 * Turns typed text such as "12:5" into a caret position and runs the dialog that asks for it.
 * ParseLineColumn checks the form of the text but knows nothing of the document, so its result may
 * lie beyond the end. LineColumnPosition does the clamping against the editor's current lines, and
 * ShowLineColumn uses it to place the caret and scroll. The dialog parses when it is accepted and
 * stores the place for the caller to read after it closes.
 */
#include "app/gotoline.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/utf8.h"
#include "editor/customvoredit.h"

namespace vor {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Digits alone are accepted, so a sign, a decimal point or a blank between digits gives no number,
// and neither does zero ("0", "000").
std::optional<std::int32_t> PositiveNumber(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    // Capping at every digit keeps the value within 32 bits, so the next multiplication by ten
    // cannot overflow 64 bits, however long the text: "99999999999" ends as 2147483647.
    for (const char c : text)
        value = std::min<std::int64_t>(value * 10 + (c - '0'), std::numeric_limits<std::int32_t>::max());
    if (value == 0)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<TLineColumn> ParseLineColumn(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // Without a colon the count is npos, and substr takes the whole text.
    const std::optional<std::int32_t> line = PositiveNumber(text.substr(0, colon));
    if (!line)
        return std::nullopt;
    if (colon == std::string_view::npos)
        return TLineColumn{*line, 0};
    // A colon promises a column: "12:" fails on the empty rest, and "1:2:3" fails because "2:3" is
    // not all digits.
    const std::optional<std::int32_t> column = PositiveNumber(text.substr(colon + 1));
    if (!column)
        return std::nullopt;
    return TLineColumn{*line, *column};
}

TPoint LineColumnPosition(const TVorEdit& editor, TLineColumn place)
{
    const std::int32_t count = editor.Lines().Count();
    const std::int32_t line = std::clamp(place.Line, 1, std::max(count, 1));
    if (count == 0)
        return TPoint{1, 1};
    const std::string_view text = editor.Lines().LineView(line - 1);
    std::size_t offset = 0;
    if (editor.Encoding() == TTextEncoding::Utf8) {
        // A byte-order mark is no character of the line.
        if (line == 1 && text.starts_with(utf8::kByteOrderMark))
            offset = utf8::kByteOrderMark.size();
        // Columns count characters but the position counts bytes, so this steps over one sequence
        // at a time. In "äb", column 2 skips the two bytes of "ä" and gives X = 3.
        for (std::int32_t column = 1; column < place.Column && offset < text.size(); ++column)
            offset += static_cast<std::size_t>(utf8::SequenceLength(text, offset));
    } else {
        // One byte is one character here. The max keeps column 0 (none given) from becoming a huge
        // unsigned offset.
        offset = std::min<std::size_t>(static_cast<std::size_t>(std::max(place.Column - 1, 0)), text.size());
    }
    return TPoint{static_cast<std::int32_t>(offset) + 1, line};
}

void ShowLineColumn(TVorEdit& editor, TLineColumn place)
{
    const TPoint position = LineColumnPosition(editor, place);
    editor.SetCaretAndSelection(position, position, position);
    editor.SetTopLine(position.Y - (editor.VisibleLines() - 1) / 2);
    editor.EnsureCaretVisible();
}

TGoToLineDialog::TGoToLineDialog(QWidget* parent, std::int32_t lineCount, std::int32_t currentLine) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Go to Line"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Line (1 - %1), or line:column:").arg(lineCount), this);
    edLine_ = new QLineEdit(QString::number(currentLine), this);
    edLine_->selectAll();
    label->setBuddy(edLine_);
    lblComplaint_ = new QLabel(this);
    lblComplaint_->setStyleSheet(QStringLiteral("color: #b00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textEdited reports the user's typing but not setText, so SetText leaves a complaint
    // standing.
    connect(edLine_, &QLineEdit::textEdited, lblComplaint_, &QLabel::clear);
    layout->addWidget(label);
    layout->addWidget(edLine_);
    layout->addWidget(lblComplaint_);
    layout->addWidget(buttons);
    setFixedWidth(280);
}

void TGoToLineDialog::SetText(const QString& text) { edLine_->setText(text); }

QString TGoToLineDialog::Complaint() const { return lblComplaint_->text(); }

// Both accept and reject end here. Cancel skips the parsing, so it closes the dialog whatever the
// text is and leaves place_ untouched.
void TGoToLineDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const std::optional<TLineColumn> place = ParseLineColumn(edLine_->text().toStdString());
        if (!place) {
            lblComplaint_->setText(QStringLiteral("Type a line number, or line:column such as 12:5."));
            edLine_->setFocus();
            edLine_->selectAll();
            return;
        }
        // Stored before the base call, which emits the closing signals, so their handlers already
        // see the new place.
        place_ = *place;
    }
    QDialog::done(result);
}

}  // namespace vor
