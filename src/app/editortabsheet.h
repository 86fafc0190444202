// A tab page of the main window that holds one editor form and frees itself once that form closed.
#pragma once

#include <QWidget>

namespace vor {

class TEditorForm;

class TEditorTabSheet : public QWidget {
public:
    explicit TEditorTabSheet(QWidget* parent = nullptr);

    [[nodiscard]] TEditorForm* Form() const noexcept { return form_; }
    // Takes the form as the page's only content.
    void SetForm(TEditorForm* form);
    // Frees the page, and with it the form, after the caller (the form's close) has returned.
    void PostFree();

private:
    TEditorForm* form_ = nullptr;
};

}  // namespace vor
