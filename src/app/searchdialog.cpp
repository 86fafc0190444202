/*
 * Builds the search window in code and carries its answers between the widgets and the callers.
 * The constructor creates the controls and leaves their placement to PlaceOptions, which the
 * derived dialog calls again with its own top. The encoding has to be set before texts or
 * histories are passed in or read, because each conversion uses textEncoding_ as it is at that
 * moment. OK, Find All and Cancel all end in done, which checks a regular expression, then updates
 * the histories, and then lets QDialog close. The free history functions are not tied to the
 * search field, so the replacement field uses them too.
 */
#include "app/searchdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/qtstrings.h"
#include "search/regexsearch.h"

namespace vor {

namespace {

// Bounds what ComboHistory hands out, not the combo box: PushComboHistory adds without trimming,
// so the list on screen can grow past this while the dialog lives.
constexpr int kHistoryLength = 10;

// Rows of a group box below its title, which takes more room here than the design assumed.
template <class Button>
Button* GroupRow(const char* caption, int row, QGroupBox* group)
{
    // The group box owns the button as its parent, and sharing that parent is also what makes the
    // radio buttons of one group exclude each other.
    auto* button = new Button(QString::fromLatin1(caption), group);
    // Rows are 22 pixels apart, counted from 2 below the top of the contents area, so row 3 starts
    // 68 below it.
    button->setGeometry(8, group->contentsRect().top() + 2 + row * 22, 140, 19);
    return button;
}

}  // namespace

QComboBox* CreateHistoryCombo(QWidget* parent, const QRect& place)
{
    auto* combo = new QComboBox(parent);
    // Has to come before setCompleter, which acts on the line edit that this call creates.
    combo->setEditable(true);
    // The history is kept on OK, not whenever Enter is pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is what is searched: no completion from the history, which would take
    // over an entry's letter case, and no matching of the typed text against the entries.
    combo->setCompleter(nullptr);
    combo->setGeometry(place);
    return combo;
}

void PushComboHistory(QComboBox& combo)
{
    // Copied first, because removing and inserting items can change the edit text; it is put back
    // at the end.
    const QString text = combo.currentText();
    if (text.isEmpty())
        return;
    // MatchFixedString compares whole texts without regard to case. With the items "bar" and
    // "foo", pushing "Foo" removes "foo" and leaves "Foo", "bar": the newest spelling wins.
    const int found = combo.findText(text, Qt::MatchFixedString);
    if (found >= 0)
        combo.removeItem(found);
    combo.insertItem(0, text);
    combo.setEditText(text);
}

std::string ComboHistory(const QComboBox& combo, TTextEncoding encoding)
{
    std::string history;
    for (int i = 0; i < combo.count() && i < kHistoryLength; ++i) {
        // The separator goes before each item but the first, so the result has no final line break
        // and an empty list gives an empty string.
        if (i > 0)
            history += "\r\n";
        history += QStringToText(combo.itemText(i), encoding);
    }
    return history;
}

void SetComboHistory(QComboBox& combo, const std::string& history, TTextEncoding encoding)
{
    // Both clear and addItems touch the edit field, the latter by selecting the first item added
    // to an empty list, so the text is saved here and restored last.
    const QString text = combo.currentText();
    combo.clear();
    // Splitting at LF and then cutting a CR accepts both kinds of line break. An empty history
    // splits into one empty piece, which is removed below, so no item is added.
    QStringList lines = TextToQString(history, encoding).split(QStringLiteral("\n"));
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // As a text of lines: a final line break adds no empty line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    combo.addItems(lines);
    combo.setEditText(text);
}

TTextSearchDialog::TTextSearchDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Search Text"));
    setFixedSize(332, 180);

    cbSearchText = CreateHistoryCombo(this, QRect(96, 8, 228, 21));
    Label1 = new QLabel(QStringLiteral("&Search for:"), this);
    Label1->move(8, 12);
    Label1->setBuddy(cbSearchText);

    gbSearchOptions = new QGroupBox(QStringLiteral("Options"), this);
    gbSearchOptions->resize(154, 109);
    cbSearchCaseSensitive = GroupRow<QCheckBox>("C&ase sensitivity", 0, gbSearchOptions);
    cbSearchWholeWords = GroupRow<QCheckBox>("&Whole words only", 1, gbSearchOptions);
    cbSearchFromCursor = GroupRow<QCheckBox>("Search from &caret", 2, gbSearchOptions);
    cbSearchSelectedOnly = GroupRow<QCheckBox>("&Selected text only", 3, gbSearchOptions);

    rgSearchDirection = new QGroupBox(QStringLiteral("Direction"), this);
    rgSearchDirection->resize(154, 65);
    rbForward = GroupRow<QRadioButton>("&Forward", 0, rgSearchDirection);
    rbBackward = GroupRow<QRadioButton>("&Backward", 1, rgSearchDirection);
    rbForward->setChecked(true);
    // The letters of these and of Find All are ones the dialogs' other captions leave free.
    cbRegularExpression = new QCheckBox(QStringLiteral("Re&gular expression"), this);
    cbWrapAround = new QCheckBox(QStringLiteral("Wra&p around"), this);
    lblPatternError = new QLabel(this);
    lblPatternError->setWordWrap(true);
    lblPatternError->setStyleSheet(QStringLiteral("color: #b00000"));
    // Whatever is typed into the pattern makes an earlier complaint stale.
    connect(cbSearchText, &QComboBox::editTextChanged, lblPatternError, &QLabel::clear);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnFindAll = new QPushButton(QStringLiteral("Find A&ll"), this);
    connect(btnFindAll, &QPushButton::clicked, this, [this] { done(kFindAll); });
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Has to follow the creation of the buttons and the error label, since it uses them all. It
    // also replaces the size set at the top: with 40 the dialog becomes 212 high.
    PlaceOptions(40);
}

void TTextSearchDialog::PlaceOptions(int top)
{
    gbSearchOptions->setGeometry(8, top, 154, 109);
    rgSearchDirection->setGeometry(170, top, 154, 65);
    cbRegularExpression->setGeometry(178, top + 68, 146, 19);
    cbWrapAround->setGeometry(178, top + 88, 146, 19);
    btnFindAll->setGeometry(91, top + 109, 75, 23);
    btnOK->setGeometry(170, top + 109, 75, 23);
    btnCancel->setGeometry(249, top + 109, 75, 23);
    lblPatternError->setGeometry(8, top + 136, 316, 32);
    // The error label ends at top + 168, which leaves 4 pixels below it. The replace dialog's top
    // of 70 gives a height of 242.
    setFixedSize(332, top + 172);
    // After the direction, in the order they are shown.
    setTabOrder(rbBackward, cbRegularExpression);
    setTabOrder(cbRegularExpression, cbWrapAround);
    setTabOrder(cbWrapAround, btnFindAll);
    setTabOrder(btnFindAll, btnOK);
}

bool TTextSearchDialog::Backwards() const { return rbBackward->isChecked(); }

// Checks the wanted button rather than unchecking the other one: Qt ignores setChecked(false) on
// the checked button of an exclusive group.
void TTextSearchDialog::SetBackwards(bool value) { (value ? rbBackward : rbForward)->setChecked(true); }

bool TTextSearchDialog::CaseSensitive() const { return cbSearchCaseSensitive->isChecked(); }

void TTextSearchDialog::SetCaseSensitive(bool value) { cbSearchCaseSensitive->setChecked(value); }

bool TTextSearchDialog::FromCaret() const { return cbSearchFromCursor->isChecked(); }

void TTextSearchDialog::SetFromCaret(bool value) { cbSearchFromCursor->setChecked(value); }

bool TTextSearchDialog::SelectionOnly() const { return cbSearchSelectedOnly->isChecked(); }

void TTextSearchDialog::SetSelectionOnly(bool value) { cbSearchSelectedOnly->setChecked(value); }

bool TTextSearchDialog::WholeWords() const { return cbSearchWholeWords->isChecked(); }

void TTextSearchDialog::SetWholeWords(bool value) { cbSearchWholeWords->setChecked(value); }

bool TTextSearchDialog::RegularExpression() const { return cbRegularExpression->isChecked(); }

void TTextSearchDialog::SetRegularExpression(bool value) { cbRegularExpression->setChecked(value); }

bool TTextSearchDialog::WrapAround() const { return cbWrapAround->isChecked(); }

void TTextSearchDialog::SetWrapAround(bool value) { cbWrapAround->setChecked(value); }

QString TTextSearchDialog::PatternError() const { return lblPatternError->text(); }

std::string TTextSearchDialog::SearchFor() const { return QStringToText(cbSearchText->currentText(), textEncoding_); }

void TTextSearchDialog::SetSearchFor(const std::string& value)
{
    cbSearchText->setEditText(TextToQString(value, textEncoding_));
}

void TTextSearchDialog::done(int result)
{
    const bool accepted = result == QDialog::Accepted || result == kFindAll;
    if (accepted && RegularExpression()) {
        TVorRegexSearch regex;
        // The compiled pattern serves this check alone and goes away with the block. It is
        // compiled as UTF-8 whatever textEncoding_ says, which is why the offset is measured in
        // UTF-8 below.
        if (!regex.Compile(QStringToText(cbSearchText->currentText(), TTextEncoding::Utf8), CaseSensitive(),
                           WholeWords(), TTextEncoding::Utf8)) {
            // The place counts characters, as the user sees them in the edit field.
            const QByteArray pattern = cbSearchText->currentText().toUtf8();
            // The error offset counts bytes, so the bytes before it are decoded and their length
            // taken, plus one to count from 1. If the fault is at offset 2 after a single "é",
            // which takes two bytes, the place shown is 2.
            const int place = QString::fromUtf8(pattern.left(regex.Error().Offset)).size() + 1;
            lblPatternError->setText(QStringLiteral("Invalid regular expression at character %1: %2")
                                         .arg(place)
                                         .arg(QString::fromStdString(regex.Error().Message)));
            cbSearchText->setFocus();
            // Leaving without calling QDialog::done keeps the dialog open, and the rejected
            // pattern does not enter the history.
            return;
        }
    }
    // Virtual call: in the replace dialog it stores the replacement text as well. Cancel skips it.
    if (accepted)
        UpdateHistories();
    QDialog::done(result);
}

void TTextSearchDialog::UpdateHistories() { PushComboHistory(*cbSearchText); }

}  // namespace vor
