// A recovery clock that moves only when the test says so, running each timer that falls due on
// the way: waits of seconds take no time.
#pragma once

#include <algorithm>
#include <optional>
#include <set>

#include "app/recoveryclock.h"

namespace vor::testing {

// Keeps time as a plain number that only Advance moves, calling each timer's callback at its own
// due time along the way. Timers enter the clock's set when built and leave it when destroyed, so
// the clock must outlive them.
class ManualClock : public TRecoveryClock {
public:
    [[nodiscard]] std::int64_t NowMs() const override { return now_; }
    [[nodiscard]] std::int64_t WallSeconds() const override { return 1'700'000'000 + now_ / 1000; }
    [[nodiscard]] std::unique_ptr<TTimer> NewTimer(std::function<void()> due) override
    {
        return std::make_unique<Timer>(*this, std::move(due));
    }

    void Advance(std::int64_t milliseconds)
    {
        const std::int64_t end = now_ + milliseconds;
        for (;;) {
            // Picked afresh each round, since a callback may start, stop or create timers. Stopped
            // ones rank last. A timer of 200 ms that restarts itself runs at 200 and 400 within
            // Advance(500).
            const auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer* a, const Timer* b) {
                return a->at.value_or(INT64_MAX) < b->at.value_or(INT64_MAX);
            });
            if (next == timers_.end() || !(*next)->at || *(*next)->at > end)
                break;
            Timer& timer = **next;
            now_ = *timer.at;
            // Cleared before the call, so that a Start inside the callback is kept.
            timer.at.reset();
            timer.due();
        }
        now_ = end;
    }

private:
    struct Timer : TTimer {
        Timer(ManualClock& clock, std::function<void()> run) : owner(clock), due(std::move(run))
        {
            owner.timers_.insert(this);
        }
        ~Timer() override { owner.timers_.erase(this); }
        void Start(std::int64_t milliseconds) override { at = owner.now_ + milliseconds; }
        void Stop() override { at.reset(); }
        [[nodiscard]] bool Active() const override { return at.has_value(); }

        ManualClock& owner;
        std::function<void()> due;
        std::optional<std::int64_t> at;
    };

    std::int64_t now_ = 0;
    std::set<Timer*> timers_;
};

}  // namespace vor::testing
