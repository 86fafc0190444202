// The bar over a document's editor that says its file changed or went away on disk, with the
// user's choices as buttons. It asks nothing by itself: the form decides what a button does.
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

    explicit TDiskChangeBar(QWidget* parent);

    // Replaces the message and the buttons, and shows the bar.
    void Present(const std::string& message, std::vector<TChoice> choices);
    [[nodiscard]] QString Message() const;
    // Presses the button with this caption; false when there is none.
    bool Choose(const std::string& caption);

private:
    QLabel* message_;
    QHBoxLayout* layout_;
    std::vector<QWidget*> buttons_;
};

}  // namespace vor
