/*
 * Shows the program's message boxes and file dialogs with Qt, translating its button, icon and
 * result types to Qt's and back. Both file dialogs run through RunFileDialog, which reads its
 * starting point from the request and writes the picked name back into it. The boxes and file
 * dialogs ask DialogParent for their window at the moment they open, as the active window changes
 * between calls.
 */
#include "app/qtdialogservices.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>

#include "app/apptexts.h"
#include "app/filedialogfilter.h"
#include "app/qtstrings.h"

namespace vor {

namespace {

// A confirmation leaves the switch and gets the question icon, as would a value outside the
// enumeration.
QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        break;
    }
    return QMessageBox::Question;
}

// One row ties a button of the program to Qt's button and to the result it gives. MessageBox reads
// the table both ways, so a new button needs only a new row here.
struct TButtonMap {
    TMsgDlgBtn button;
    QMessageBox::StandardButton qt;
    TModalResult result;
};

constexpr TButtonMap kButtons[] = {
    {TMsgDlgBtn::mbYes, QMessageBox::Yes, TModalResult::mrYes},
    {TMsgDlgBtn::mbNo, QMessageBox::No, TModalResult::mrNo},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok, TModalResult::mrOk},
    {TMsgDlgBtn::mbCancel, QMessageBox::Cancel, TModalResult::mrCancel},
};

// The window a box belongs to, so that it stands over it: the active window, or while none is
// active (a dialog just closed, the program starting) the main window once it shows.
QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible())
            return widget;
    return nullptr;
}

// Where the dialog starts: the folder alone, the name alone, or both joined as they stand, so that
// "/home/docs" and "a.txt" give "/home/docs/a.txt". With neither, the result is empty.
QString InitialPath(const TFileDialogRequest& request)
{
    if (request.FileName.empty())
        return FileNameToQString(request.InitialDir);
    if (request.InitialDir.empty())
        return FileNameToQString(request.FileName);
    return FileNameToQString(request.InitialDir + "/" + request.FileName);
}

// Returns true with the picked name in request.FileName; a cancelled dialog leaves the request as
// it was.
bool RunFileDialog(TFileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt then does not ask before an existing file is picked for saving; whether to replace it is
    // left to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = ToNameFilters(request.Filter);
    dialog.setNameFilters(filters);
    // The bracket that opens the patterns is part of the comparison, so that a filter named "C"
    // selects "C (*.c)" and not "C++ (*.cpp)".
    const QString selected = TextToQString(request.SelectedFilter) + " (";
    for (const QString& filter : filters)
        if (!request.SelectedFilter.empty() && filter.startsWith(selected)) {
            dialog.selectNameFilter(filter);
            break;
        }
    const QString initial = InitialPath(request);
    // A name must be selected, which also opens its folder; a folder alone is only opened. With
    // neither, Qt chooses where to start.
    if (!request.FileName.empty())
        dialog.selectFile(initial);
    else if (!initial.isEmpty())
        dialog.setDirectory(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // PickedFileName, not a plain conversion, so that a file whose name is not valid UTF-8 can
    // still be opened.
    request.FileName = PickedFileName(dialog.selectedFiles().constFirst());
    return true;
}

}  // namespace

TModalResult TQtDialogServices::MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                                           TMsgDlgButtons buttons, TMsgDlgBtn defaultButton)
{
    // Created without buttons, so that the loop below adds just those asked for.
    QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, DialogParent());
    for (const TButtonMap& map : kButtons) {
        if (!buttons.Contains(map.button))
            continue;
        box.addButton(map.qt);
        // Reached only for a button that is shown; a default that is not among the buttons is
        // ignored.
        if (map.button == defaultButton)
            box.setDefaultButton(map.qt);
    }
    const int pressed = box.exec();
    for (const TButtonMap& map : kButtons)
        if (pressed == map.qt)
            return map.result;
    // An answer that matches no row of the table counts as Cancel.
    return TModalResult::mrCancel;
}

bool TQtDialogServices::OpenFile(TFileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

bool TQtDialogServices::SaveFile(TFileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

void TQtDialogServices::ShowError(const std::string& message)
{
    QMessageBox::critical(DialogParent(), QString::fromLatin1(apptext::ApplicationTitle),
                          QString::fromStdString(message));
}

// Every kind gives the same sound, the desktop's own beep.
void TQtDialogServices::MessageBeep(TBeepKind) { QApplication::beep(); }

int TQtDialogServices::ExecModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace vor
