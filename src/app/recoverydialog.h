// The offer of the documents a program that ended abnormally kept: a scrolling list with Recover
// and Discard for the chosen entries and for all, and Later for what is left. Each choice is
// carried out at once; the dialog closes when nothing is left to decide.
#pragma once

#include <functional>
#include <vector>

#include <QDialog>

#include "app/recoverystore.h"

class QListWidget;

namespace vor {

class TRecoveryDialog : public QDialog {
public:
    // recover gives false when the entry could not be brought back: it stays in the list.
    TRecoveryDialog(QWidget* parent, std::vector<TRecoveryEntry> entries,
                    std::function<bool(const TRecoveryEntry&)> recover,
                    std::function<void(const TRecoveryEntry&)> discard);

    [[nodiscard]] QListWidget* List() const noexcept { return list_; }

private:
    // Carries out act for the entries of the rows, and closes once the list is empty.
    void Decide(const std::vector<int>& rows, bool recover);
    [[nodiscard]] std::vector<int> ChosenRows() const;
    [[nodiscard]] std::vector<int> AllRows() const;

    std::vector<TRecoveryEntry> entries_;
    std::function<bool(const TRecoveryEntry&)> recover_;
    std::function<void(const TRecoveryEntry&)> discard_;
    QListWidget* list_;
};

}  // namespace vor
