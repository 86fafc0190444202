// A long job's progress, shown in a window with a Cancel button once the job has run a moment.
#pragma once

#include <cstdint>

#include <QElapsedTimer>
#include <QProgressDialog>

class QWidget;

namespace vor {

class TProgressWindow {
public:
    TProgressWindow(QWidget* parent, const QString& label);

    // Shows the share done and lets the window answer now and then; false once Cancel was pressed.
    [[nodiscard]] bool Report(std::int64_t done, std::int64_t total);

private:
    QProgressDialog dialog_;
    QElapsedTimer sinceShown_;
};

}  // namespace vor
