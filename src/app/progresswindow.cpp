#include "app/progresswindow.h"

#include <algorithm>

#include <QCoreApplication>

namespace vor {

namespace {

constexpr int kSteps = 1000;
// Between two looks at the window's events: short enough for Cancel to answer at once, long
// enough to cost the job nothing.
constexpr qint64 kReportMs = 40;
constexpr int kShowAfterMs = 400;

}  // namespace

TProgressWindow::TProgressWindow(QWidget* parent, const QString& label)
    : dialog_(label, QStringLiteral("Cancel"), 0, kSteps, parent)
{
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShowAfterMs);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
    sinceShown_.start();
}

bool TProgressWindow::Report(std::int64_t done, std::int64_t total)
{
    if (sinceShown_.elapsed() >= kReportMs) {
        sinceShown_.restart();
        const auto step = total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done * kSteps / total, 0, kSteps - 1)) : 0;
        dialog_.setValue(step);
        // Cancel must answer while the value stands still too; the window's modality keeps the
        // rest of the program from input meanwhile.
        if (dialog_.isVisible())
            QCoreApplication::processEvents();
    }
    return !dialog_.wasCanceled();
}

}  // namespace vor
