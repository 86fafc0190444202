// The time as crash recovery sees it: when a text is due to be kept, and when it was. The
// program uses the system's clock and timers; tests put in one that they move by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vor {

class TRecoveryClock {
public:
    // Calls its function once, a while after Start, unless stopped or started again first.
    class TTimer {
    public:
        virtual ~TTimer() = default;
        virtual void Start(std::int64_t milliseconds) = 0;
        virtual void Stop() = 0;
        [[nodiscard]] virtual bool Active() const = 0;
    };

    virtual ~TRecoveryClock() = default;
    // Milliseconds on a clock that never goes back.
    [[nodiscard]] virtual std::int64_t NowMs() const = 0;
    // Seconds since the epoch.
    [[nodiscard]] virtual std::int64_t WallSeconds() const = 0;
    // A timer run from the event loop of the thread that makes it.
    [[nodiscard]] virtual std::unique_ptr<TTimer> NewTimer(std::function<void()> due) = 0;
};

// The clock in use: the system's, unless another was put in.
[[nodiscard]] TRecoveryClock& RecoveryClock();
// Puts in another clock (nullptr: the system's again). It must outlive every store that uses it.
void UseRecoveryClock(TRecoveryClock* clock);

}  // namespace vor
