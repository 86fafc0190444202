// While a search passes over a long text: how far it has come in the status bar, Escape to stop
// it, and the window kept painting.
#pragma once

#include <cstdint>

#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QMainWindow;
class QProgressBar;

namespace vor {

class TEditorForm;
class TVorEdit;

// Lives for one search on a form: hears its editor's progress while it exists.
class TSearchProgress : public QObject {
public:
    // A search shorter than this shows nothing.
    static constexpr int kShowAfterMilliseconds = 300;

    explicit TSearchProgress(TEditorForm& form);
    ~TSearchProgress() override;
    TSearchProgress(const TSearchProgress&) = delete;
    TSearchProgress& operator=(const TSearchProgress&) = delete;

protected:
    // While events are let through in the middle of a search: input other than Escape, and
    // closing the window, wait until the search is over (they are dropped).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report(std::int64_t done, std::int64_t total, bool& stop);

    TEditorForm& form_;
    QMainWindow* window_;
    TVorEdit& editor_;
    QElapsedTimer clock_;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool stopAsked_ = false;
};

}  // namespace vor
