/*
 * Supplies the time and one-shot timers from Qt and the C library until another clock is put in.
 * RecoveryClock hands out the installed clock or, while none is set, one system clock made on
 * first use.
 */
#include "app/recoveryclock.h"

#include <ctime>

#include <QElapsedTimer>
#include <QTimer>

namespace vor {

namespace {

class TSystemTimer : public TRecoveryClock::TTimer {
public:
    explicit TSystemTimer(std::function<void()> due)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [due = std::move(due)] { due(); });
    }
    void Start(std::int64_t milliseconds) override { timer_.start(static_cast<int>(milliseconds)); }
    void Stop() override { timer_.stop(); }
    [[nodiscard]] bool Active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// NowMs counts from construction on an elapsed timer, so setting the system's time does not shift
// intervals; WallSeconds follows such settings.
class TSystemClock : public TRecoveryClock {
public:
    TSystemClock() { started_.start(); }
    [[nodiscard]] std::int64_t NowMs() const override { return started_.elapsed(); }
    [[nodiscard]] std::int64_t WallSeconds() const override { return std::time(nullptr); }
    [[nodiscard]] std::unique_ptr<TTimer> NewTimer(std::function<void()> due) override
    {
        return std::make_unique<TSystemTimer>(std::move(due));
    }

private:
    QElapsedTimer started_;
};

// Not owned: the caller keeps the clock alive.
TRecoveryClock* installed = nullptr;

}  // namespace

TRecoveryClock& RecoveryClock()
{
    static TSystemClock system;
    return installed ? *installed : system;
}

void UseRecoveryClock(TRecoveryClock* clock) { installed = clock; }

}  // namespace vor
