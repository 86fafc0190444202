/*
 * Shows a set of preferences in a dialog and hands the edited set to a callback on OK or Apply.
 * The constructor builds the controls, then Show fills them; Chosen reads them back on top of the
 * set last shown or applied. Font family and size are compared with what the controls first
 * displayed, so a value the user left alone is not overwritten by what a control made of it.
 */
#include "app/preferencesdialog.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/editorlook.h"

namespace vor {

namespace {

// The box carries its own caption and so takes a whole row; the form hands it to the group box as
// parent.
QCheckBox* AddCheck(QFormLayout& form, const char* caption, const char* name)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QString::fromLatin1(name));
    form.addRow(box);
    return box;
}

// The range also limits values set by code: a stored tab width of 300 would show, and be read
// back, as 256.
QSpinBox* AddSpin(QFormLayout& form, const char* caption, const char* name, int minimum, int maximum)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    form.addRow(QString::fromUtf8(caption), spin);
    return spin;
}

// The position of an item is its meaning: Show and Chosen work with the index, so the order of the
// items must not change on its own.
QComboBox* AddChoice(QFormLayout& form, const char* caption, const char* name, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    form.addRow(QString::fromUtf8(caption), combo);
    return combo;
}

// The group owns the returned form, and rows added to it land inside the group.
QFormLayout* AddGroup(QGridLayout& grid, const char* title, int row, int column)
{
    auto* group = new QGroupBox(QString::fromUtf8(title));
    auto* form = new QFormLayout(group);
    grid.addWidget(group, row, column);
    return form;
}

}  // namespace

TPreferencesDialog::TPreferencesDialog(const TPreferences& shown, std::function<void(const TPreferences&)> apply,
                                       QWidget* parent)
    : QDialog(parent), shown_(shown), apply_(std::move(apply))
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    // The controls must exist before Show writes to them.
    CreateControls();
    Show(shown);
}

// Every control has its own mnemonic; Tab goes down each column, left column first.
void TPreferencesDialog::CreateControls()
{
    auto* grid = new QGridLayout;

    QFormLayout* look = AddGroup(*grid, "Font and colours", 0, 0);
    font_ = new QFontComboBox;
    font_->setObjectName(QStringLiteral("font"));
    font_->setFontFilters(QFontComboBox::MonospacedFonts);
    look->addRow(QStringLiteral("&Font:"), font_);
    fontSize_ = AddSpin(*look, "Si&ze:", "fontSize", 4, 96);
    // The index is cast to and from TColourScheme, so these items have to follow the order of its
    // values.
    colourScheme_ = AddChoice(*look, "Colour sc&heme:", "colourScheme", {"Follow the desktop", "Light", "Dark"});

    QFormLayout* indent = AddGroup(*grid, "Indentation", 1, 0);
    tabWidth_ = AddSpin(*indent, "&Tab width:", "tabWidth", 1, 256);
    indentWith_ = AddChoice(*indent, "&Indent with:", "indentWith", {"Blanks", "Tabs"});
    indentWidth_ = AddSpin(*indent, "Indent &width:", "indentWidth", 0, 256);
    // A spin box shows this text in place of its minimum, here 0.
    indentWidth_->setSpecialValueText(QStringLiteral("As the tab width"));
    detectIndent_ = AddCheck(*indent, "&Detect from the file", "detectIndent");

    QFormLayout* saving = AddGroup(*grid, "Saving", 2, 0);
    stripBlanks_ = AddCheck(*saving, "&Strip trailing blanks on save", "stripBlanks");
    finalBreak_ = AddCheck(*saving, "Ensure a final line brea&k", "finalBreak");

    QFormLayout* display = AddGroup(*grid, "Display", 0, 1);
    lineNumbers_ = AddCheck(*display, "Show line &numbers", "lineNumbers");
    wordWrap_ = AddCheck(*display, "Word w&rap", "wordWrap");
    currentLine_ = AddCheck(*display, "Highlight the &current line", "currentLine");
    brackets_ = AddCheck(*display, "Highlight matching &brackets", "brackets");
    blanks_ = AddCheck(*display, "Show b&lanks and tabs", "blanks");
    rightEdge_ = AddCheck(*display, "Show the right &edge", "rightEdge");
    rightEdgeColumn_ = AddSpin(*display, "Edge colu&mn:", "rightEdgeColumn", 1, kMaxRightEdge);
    // Keeps the column editable only while the edge is shown. The signal comes only on a change,
    // so Show sets the first state itself.
    connect(rightEdge_, &QCheckBox::toggled, rightEdgeColumn_, &QWidget::setEnabled);

    QFormLayout* files = AddGroup(*grid, "Files", 1, 1);
    watchFiles_ = AddCheck(*files, "Watch files &on disk", "watchFiles");
    crashRecovery_ = AddCheck(*files, "Keep unsaved work for crash reco&very", "crashRecovery");
    recoveryInterval_ = AddSpin(*files, "Recover&y interval:", "recoveryInterval", kMinRecoveryInterval,
                                kMaxRecoveryInterval);
    recoveryInterval_->setSuffix(QStringLiteral(" s"));
    connect(crashRecovery_, &QCheckBox::toggled, recoveryInterval_, &QWidget::setEnabled);
    auto* nextStart = new QLabel(QStringLiteral("Crash recovery changes take effect at the next start."));
    nextStart->setWordWrap(true);
    files->addRow(nextStart);
    reopenSession_ = AddCheck(*files, "Reo&pen the last session on start", "reopenSession");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Apply)->setText(QStringLiteral("&Apply"));
    // OK applies first and closes after; Apply runs the same step and leaves the dialog open.
    // Cancel only closes, so it does not take back what Apply already handed over.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        ApplyChosen();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &TPreferencesDialog::ApplyChosen);

    auto* layout = new QVBoxLayout(this);
    // The grid had no parent widget until now; adding it makes the groups children of the dialog.
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // Tab order can only link widgets of one window, so this comes after the layouts are in place.
    // A new control needs its entry here too.
    QWidget* const order[] = {font_,          fontSize_,    colourScheme_, tabWidth_,    indentWith_,
                              indentWidth_,   detectIndent_, stripBlanks_,  finalBreak_,  lineNumbers_,
                              wordWrap_,      currentLine_, brackets_,     blanks_,      rightEdge_,
                              rightEdgeColumn_, watchFiles_, crashRecovery_, recoveryInterval_, reopenSession_};
    // Links each control to the one before it: 20 entries make 19 links, and the buttons follow
    // the last.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(reopenSession_, buttons);
}

void TPreferencesDialog::Show(const TPreferences& p)
{
    // The font in effect for these view settings, which can differ from the stored name and size.
    const TFont font = EditorFont(p.View);
    font_->setCurrentFont(QFont(QString::fromStdString(font.Name)));
    fontSize_->setValue(font.Size());
    // A family the list lacks shows as another one: only a choice the user makes changes it.
    familyShown_ = font_->currentFont().family();
    // Read back from the box, not taken from the font, because the box limits it: a size of 120
    // shows as 96, and 96 is then what counts as untouched.
    sizeShown_ = fontSize_->value();
    colourScheme_->setCurrentIndex(static_cast<int>(p.View.ColourScheme));
    tabWidth_->setValue(p.Indent.TabWidth);
    indentWith_->setCurrentIndex(p.Indent.IndentWithTabs ? 1 : 0);
    indentWidth_->setValue(p.Indent.IndentWidth);
    detectIndent_->setChecked(p.Indent.DetectFromFile);
    stripBlanks_->setChecked(p.Save.StripTrailingBlanks);
    finalBreak_->setChecked(p.Save.EnsureFinalLineBreak);
    lineNumbers_->setChecked(p.ShowLineNumbers);
    wordWrap_->setChecked(p.View.WordWrap);
    currentLine_->setChecked(p.View.HighlightCurrentLine);
    brackets_->setChecked(p.View.HighlightBrackets);
    blanks_->setChecked(p.View.ShowBlanks);
    rightEdge_->setChecked(p.View.ShowRightEdge);
    rightEdgeColumn_->setValue(p.View.RightEdge);
    // A new check box is already unchecked, so setting it to false sends no signal and the column
    // would stay enabled without this line.
    rightEdgeColumn_->setEnabled(p.View.ShowRightEdge);
    watchFiles_->setChecked(p.Safety.WatchFiles);
    crashRecovery_->setChecked(p.Safety.CrashRecovery);
    recoveryInterval_->setValue(p.Safety.RecoveryInterval);
    // Set directly for the same reason as the edge column.
    recoveryInterval_->setEnabled(p.Safety.CrashRecovery);
    reopenSession_->setChecked(p.ReopenSession);
}

TPreferences TPreferencesDialog::Chosen() const
{
    // Starts from the known set, so settings without a control here pass through unchanged.
    TPreferences p = shown_;
    // An untouched font stays as it is stored: the system's font where none is named, the zoom kept.
    // A name typed into the box counts only as one of the fixed-pitch families it lists.
    const QString family = font_->currentFont().family();
    // The search ignores letter case, and the list's own spelling is what gets stored. A family
    // that is not listed gives -1 and the old name stays.
    if (const int listed = font_->findText(family, Qt::MatchFixedString); family != familyShown_ && listed >= 0)
        p.View.FontName = font_->itemText(listed).toStdString();
    // A size the user picked is meant as it reads, so the zoom is cleared along with it.
    if (fontSize_->value() != sizeShown_) {
        p.View.FontSize = fontSize_->value();
        p.View.Zoom = 0;
    }
    p.View.ColourScheme = static_cast<TColourScheme>(colourScheme_->currentIndex());
    p.Indent.TabWidth = tabWidth_->value();
    p.Indent.IndentWithTabs = indentWith_->currentIndex() == 1;
    p.Indent.IndentWidth = indentWidth_->value();
    p.Indent.DetectFromFile = detectIndent_->isChecked();
    p.Save.StripTrailingBlanks = stripBlanks_->isChecked();
    p.Save.EnsureFinalLineBreak = finalBreak_->isChecked();
    p.ShowLineNumbers = lineNumbers_->isChecked();
    p.View.WordWrap = wordWrap_->isChecked();
    p.View.HighlightCurrentLine = currentLine_->isChecked();
    p.View.HighlightBrackets = brackets_->isChecked();
    p.View.ShowBlanks = blanks_->isChecked();
    p.View.ShowRightEdge = rightEdge_->isChecked();
    p.View.RightEdge = rightEdgeColumn_->value();
    p.Safety.WatchFiles = watchFiles_->isChecked();
    p.Safety.CrashRecovery = crashRecovery_->isChecked();
    p.Safety.RecoveryInterval = recoveryInterval_->value();
    p.ReopenSession = reopenSession_->isChecked();
    return p;
}

void TPreferencesDialog::ApplyChosen()
{
    // Must come before the two lines below: Chosen compares with the old family and size, and
    // would miss a font change if they were renewed first.
    shown_ = Chosen();
    familyShown_ = font_->currentFont().family();
    // Moves the point of comparison. After 12 is changed to 14 and applied, going back to 12 must
    // count as a change; measured against the old 12 it would be ignored and 14 kept.
    sizeShown_ = fontSize_->value();
    apply_(shown_);
}

}  // namespace vor
