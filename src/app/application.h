// The application object: an error that escapes an event handler is shown and the program goes on.
#pragma once

#include <QApplication>

namespace vor {

class IDialogServices;

class TVorApplication : public QApplication {
public:
    TVorApplication(int& argc, char** argv, IDialogServices& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    IDialogServices& dialogs_;
};

}  // namespace vor
