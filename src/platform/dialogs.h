// What the application asks of the desktop's standard dialogs: message boxes, file dialogs, errors.
#pragma once

#include <cstdint>
#include <string>

#include "base/enumset.h"

namespace vor {

enum class TMsgDlgType : std::uint8_t { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };

enum class TMsgDlgBtn : std::uint8_t { mbYes = 0, mbNo = 1, mbOK = 2, mbCancel = 3 };
using TMsgDlgButtons = TEnumSet<TMsgDlgBtn>;

// Modal results, with the desktop's values.
enum class TModalResult : std::int32_t {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
    mrYesToAll = 10,
};

enum class TBeepKind : std::uint8_t { bkQuestion = 0, bkInformation = 1 };

// A file dialog's question and, once accepted, its answer in FileName.
struct TFileDialogRequest {
    // Pairs of description and semicolon-separated patterns, each followed by '|'.
    std::string Filter;
    // The description of the pair shown first; empty or unknown: the first pair.
    std::string SelectedFilter;
    std::string InitialDir;
    std::string FileName;
};

class IDialogServices {
public:
    virtual ~IDialogServices() = default;

    // The button pressed; mrCancel when the box was closed without one. Enter presses the default.
    virtual TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                                    TMsgDlgButtons buttons, TMsgDlgBtn defaultButton = TMsgDlgBtn::mbYes) = 0;
    // Both return false when cancelled; an existing file must be chosen to open one.
    virtual bool OpenFile(TFileDialogRequest& request) = 0;
    virtual bool SaveFile(TFileDialogRequest& request) = 0;
    // The standard display of an error that ended an operation.
    virtual void ShowError(const std::string& message) = 0;
    virtual void MessageBeep(TBeepKind kind) = 0;
};

}  // namespace vor
