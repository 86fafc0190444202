// The bar over a document's editor that says its file changed or went away on disk, with the
// user's choices as buttons. It asks nothing by itself: the form decides what a button does.
// The buttons have mnemonics; F6 (the form's) brings the keyboard to the bar, and Escape gives it
// back to the editor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace vor {

class TDiskChangeBar : public QFrame {
public:
    struct TChoice {
        std::string Caption;
        std::function<void()> Run;
    };

    // The keyboard goes back to editor on Escape and after a choice.
    TDiskChangeBar(QWidget* parent, QWidget* editor);

    // Replaces the message and the buttons, and shows the bar.
    void Present(const std::string& message, std::vector<TChoice> choices);
    [[nodiscard]] QString Message() const;
    // Presses the button with this caption (mnemonic marks left out); false when there is none.
    bool Choose(const std::string& caption);
    // Gives the keyboard to the first button, or back to the editor when the bar has it.
    void ToggleFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* editor_;
    QLabel* message_;
    QHBoxLayout* layout_;
    std::vector<QWidget*> buttons_;
};

}  // namespace vor
