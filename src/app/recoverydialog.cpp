/*
 * Shows the recoverable entries in a list and carries out the user's choice for some or all of
 * them. The buttons gather row numbers; Decide calls the recover or discard callback for each row,
 * then removes the rows that were dealt with. The entries themselves stay in their vector until
 * the dialog goes, and each list item carries its entry's index, which links the two however the
 * rows move.
 */
#include "app/recoverydialog.h"

#include <algorithm>
#include <ctime>
#include <string>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/disktexts.h"

namespace vor {

namespace {

// What the list says of an entry that does not come back as the file's text.
const char* Mark(const TRecoveryEntry& entry)
{
    if (entry.Damaged)
        return entry.Changes ? apptext::DamagedChangesMark : apptext::DamagedMark;
    return entry.SourceChanged ? apptext::SourceChangedMark : "";
}

// A document without a file name is listed by its title. If the time cannot be turned into local
// time, the parentheses stay empty.
std::string DescribeEntry(const TRecoveryEntry& entry)
{
    const std::time_t saved = static_cast<std::time_t>(entry.SavedAt);
    std::tm local{};
    char when[64] = "";
    if (::localtime_r(&saved, &local))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const std::string& name = entry.FileName.empty() ? entry.Title : entry.FileName;
    return name + "  (" + when + ")" + Mark(entry);
}

QPushButton* AddButton(QBoxLayout* row, const char* caption, QDialog* dialog)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), dialog);
    // Qt makes a dialog's push buttons auto-default, so Enter would press the focused one; with
    // that off, Enter goes to the one default button set in the constructor.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

}  // namespace

TRecoveryDialog::TRecoveryDialog(QWidget* parent, std::vector<TRecoveryEntry> entries,
                                 std::function<bool(const TRecoveryEntry&)> recover,
                                 std::function<void(const TRecoveryEntry&)> discard)
    : QDialog(parent), entries_(std::move(entries)), recover_(std::move(recover)), discard_(std::move(discard)),
      list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Vormelin"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QString::fromUtf8(apptext::RecoveryPrompt), this);
    prompt->setBuddy(list_);
    layout->addWidget(prompt);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(DescribeEntry(entries_[i])), list_);
        // Rows shift as entries leave the list, so the item keeps the index into entries_.
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    list_->setCurrentRow(0);
    layout->addWidget(list_, 1);

    auto* chosen = new QHBoxLayout;
    auto* recoverChosen = AddButton(chosen, apptext::RecoverChosen, this);
    auto* discardChosen = AddButton(chosen, apptext::DiscardChosen, this);
    chosen->addStretch(1);
    layout->addLayout(chosen);
    auto* all = new QHBoxLayout;
    auto* recoverAll = AddButton(all, apptext::RecoverAll, this);
    auto* discardAll = AddButton(all, apptext::DiscardAll, this);
    all->addStretch(1);
    auto* later = AddButton(all, apptext::Later, this);
    layout->addLayout(all);
    // Enter recovers everything, as the one question of earlier versions did; Escape is Later.
    recoverAll->setDefault(true);
    connect(recoverChosen, &QPushButton::clicked, this, [this] { Decide(ChosenRows(), true); });
    connect(discardChosen, &QPushButton::clicked, this, [this] { Decide(ChosenRows(), false); });
    connect(recoverAll, &QPushButton::clicked, this, [this] { Decide(AllRows(), true); });
    connect(discardAll, &QPushButton::clicked, this, [this] { Decide(AllRows(), false); });
    connect(later, &QPushButton::clicked, this, &QDialog::reject);

    // However many entries there are, the dialog fits the screen: the list scrolls.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() : QSize(1024, 768);
    // At most 640 by 420: a 600 by 400 screen gives 540 by 300.
    resize(std::min(640, room.width() * 9 / 10), std::min(420, room.height() * 3 / 4));
    list_->setFocus();
}

std::vector<int> TRecoveryDialog::ChosenRows() const
{
    std::vector<int> rows;
    for (const QListWidgetItem* item : list_->selectedItems())
        rows.push_back(list_->row(item));
    // With nothing selected the current row counts as chosen; an empty list has current row -1 and
    // gives no rows.
    if (rows.empty() && list_->currentRow() >= 0)
        rows.push_back(list_->currentRow());
    return rows;
}

std::vector<int> TRecoveryDialog::AllRows() const
{
    std::vector<int> rows(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i)
        rows[static_cast<std::size_t>(i)] = i;
    return rows;
}

// A recover callback that gives false leaves its row in place; a discarded row goes. Rows are only
// noted while the callbacks run and deleted afterwards, so the numbers in rows stay valid
// throughout the loop.
void TRecoveryDialog::Decide(const std::vector<int>& rows, bool recover)
{
    std::vector<int> done;
    for (const int row : rows) {
        const TRecoveryEntry& entry = entries_[static_cast<std::size_t>(list_->item(row)->data(Qt::UserRole).toInt())];
        if (recover && !recover_(entry))
            continue;
        if (!recover)
            discard_(entry);
        done.push_back(row);
    }
    // From the bottom, so that the rows still to go keep their numbers.
    std::sort(done.rbegin(), done.rend());
    // takeItem hands the item over to the caller, hence the delete. With rows 1 and 3 done, 3 goes
    // first; taking 1 first would turn 3 into 2.
    for (const int row : done)
        delete list_->takeItem(row);
    if (list_->count() == 0)
        accept();
    else if (list_->currentRow() >= 0)
        list_->setCurrentRow(list_->currentRow(), QItemSelectionModel::ClearAndSelect);
}

}  // namespace vor
