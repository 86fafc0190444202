// The workers that read the checksums of documents' files, under the test's control: readings
// run at once by default, or are held until the test lets them go.
#pragma once

#include <functional>
#include <vector>

#include "app/diskchecksum.h"

namespace vor::testing {

class ChecksumGate {
public:
    ChecksumGate()
    {
        TDiskChecksum::SetStarter([this](std::function<void()> job) {
            if (holding_ && runFirst_-- <= 0)
                held_.push_back(std::move(job));
            else
                job();
        });
    }
    ~ChecksumGate()
    {
        RunHeld();
        TDiskChecksum::SetStarter({});
    }
    ChecksumGate(const ChecksumGate&) = delete;
    ChecksumGate& operator=(const ChecksumGate&) = delete;

    // Holds the readings started from now on, after letting the first few run.
    void Hold(int runFirst = 0)
    {
        holding_ = true;
        runFirst_ = runFirst;
    }
    [[nodiscard]] std::size_t Held() const { return held_.size(); }
    // Lets the held readings run (their results land with the next events) and holds no more.
    void RunHeld()
    {
        holding_ = false;
        std::vector<std::function<void()>> jobs;
        jobs.swap(held_);
        for (const std::function<void()>& job : jobs)
            job();
    }

private:
    bool holding_ = false;
    int runFirst_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace vor::testing
