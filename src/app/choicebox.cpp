/*
 * Builds a message box with one button per caption, runs it through the dialog door and maps the
 * clicked button back to its index in the list.
 */
#include "app/choicebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/appdialogs.h"
#include "app/apptexts.h"

namespace vor {

int AskChoice(IAppDialogs& dialogs, const std::string& text, const std::vector<std::string>& buttons,
              const std::string& details)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(apptext::ApplicationTitle),
                    QString::fromStdString(text), QMessageBox::NoButton, QApplication::activeWindow());
    if (!details.empty())
        box.setInformativeText(QString::fromStdString(details));
    std::vector<QPushButton*> added;
    for (const std::string& caption : buttons)
        added.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::ActionRole));
    // An empty list has to leave here, since front() and back() below need at least one element.
    if (added.empty())
        return -1;
    box.setDefaultButton(added.front());
    box.setEscapeButton(added.back());
    // The result code is ignored: a door that never shows the box leaves clickedButton() null, no
    // entry matches, and the answer is -1.
    dialogs.ExecModal(box);
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace vor
