// Dialog services for benchmarks: nothing is ever asked, errors go to the standard error.
#pragma once

#include <cstdio>
#include <string>

#include <QDialog>

#include "app/appdialogs.h"

namespace vor::bench {

class TSilentDialogs final : public IAppDialogs {
public:
    TModalResult MessageBox(const std::string&, const std::string&, TMsgDlgType, TMsgDlgButtons, TMsgDlgBtn) override
    {
        return TModalResult::mrNo;
    }
    bool OpenFile(TFileDialogRequest&) override { return false; }
    bool SaveFile(TFileDialogRequest&) override { return false; }
    void ShowError(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
    void MessageBeep(TBeepKind) override {}
    int ExecModal(QDialog&) override { return QDialog::Rejected; }
};

}  // namespace vor::bench
