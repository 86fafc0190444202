// The application's door to every dialog it shows: the standard ones and its own modal forms,
// so that tests can answer them from a script.
#pragma once

#include "platform/dialogs.h"

class QDialog;

namespace vor {

class IAppDialogs : public IDialogServices {
public:
    // Shows one of the application's own dialogs modally and returns its result code.
    virtual int ExecModal(QDialog& dialog) = 0;
};

}  // namespace vor
