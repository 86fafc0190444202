/*
 * Wraps Qt's event delivery so that an exception derived from std::exception ends at ShowError;
 * the event then counts as unhandled and the loop continues.
 */
#include "app/application.h"

#include <exception>

#include "platform/dialogs.h"

namespace vor {

TVorApplication::TVorApplication(int& argc, char** argv, IDialogServices& dialogs)
    : QApplication(argc, argv), dialogs_(dialogs)
{
}

bool TVorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        dialogs_.ShowError(e.what());
    }
    return false;
}

}  // namespace vor
