// Dialog services answered from a script, recording what was asked.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDialog>

#include "app/appdialogs.h"

namespace vor::testing {

// Stands in for the application's dialogs so that tests run without a user. A test queues answers
// in advance; each question takes the next one from the front of the queue for its kind, and what
// was asked is recorded for later checks. A question that finds its queue empty adds a test
// failure and returns the cancelling result, so the code under test carries on instead of
// blocking. Errors and beeps need no answer and are only recorded.
class ScriptedDialogs final : public IAppDialogs {
public:
    // Answers, used in order; a question without an answer left fails the test and cancels.
    std::deque<TModalResult> messageAnswers;
    // A name accepts the file dialog, none cancels it.
    std::deque<std::optional<std::string>> fileAnswers;
    // Fills in a dialog of the application and returns its result.
    std::deque<std::function<int(QDialog&)>> modalAnswers;

    std::vector<std::string> messages;
    std::vector<TMsgDlgBtn> messageDefaults;
    std::vector<std::string> errors;
    std::vector<TFileDialogRequest> fileRequests;
    // Runs inside ShowError, after the message is recorded, so a test can act at the very moment
    // an error is shown.
    std::function<void()> onError;
    int beeps = 0;
    // Counts unexpected dialogs too, because it goes up before the queue is checked.
    int modalCount = 0;

    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType,
                            TMsgDlgButtons, TMsgDlgBtn defaultButton) override
    {
        messages.push_back(caption + ": " + text);
        messageDefaults.push_back(defaultButton);
        if (messageAnswers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << text;
            return TModalResult::mrCancel;
        }
        const TModalResult answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    bool OpenFile(TFileDialogRequest& request) override { return AnswerFile(request); }
    bool SaveFile(TFileDialogRequest& request) override { return AnswerFile(request); }
    void ShowError(const std::string& message) override
    {
        errors.push_back(message);
        if (onError)
            onError();
    }
    void MessageBeep(TBeepKind) override { ++beeps; }
    int ExecModal(QDialog& dialog) override
    {
        ++modalCount;
        if (modalAnswers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        // Taken off the queue before it runs: an answer may process events and so raise another
        // dialog, which must then find the next answer in front.
        const auto answer = std::move(modalAnswers.front());
        modalAnswers.pop_front();
        return answer(dialog);
    }

private:
    bool AnswerFile(TFileDialogRequest& request)
    {
        // A copy made before the answer is filled in, so it keeps the file name the application
        // proposed.
        fileRequests.push_back(request);
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> answer = fileAnswers.front();
        fileAnswers.pop_front();
        // An entry without a name is a planned cancel: it is used up and reports no failure,
        // unlike an empty queue.
        if (!answer)
            return false;
        request.FileName = *answer;
        return true;
    }
};

}  // namespace vor::testing
