// The dialogs on the desktop: message boxes, file dialogs and modal forms shown for real.
#pragma once

#include "app/appdialogs.h"

class QWidget;

namespace vor {

class TQtDialogServices final : public IAppDialogs {
public:
    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                            TMsgDlgButtons buttons, TMsgDlgBtn defaultButton) override;
    bool OpenFile(TFileDialogRequest& request) override;
    bool SaveFile(TFileDialogRequest& request) override;
    void ShowError(const std::string& message) override;
    void MessageBeep(TBeepKind kind) override;
    int ExecModal(QDialog& dialog) override;
};

}  // namespace vor
