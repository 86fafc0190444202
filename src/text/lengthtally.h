// How many lines have each display length, so the longest is known without scanning the lines.
#pragma once

#include <cstdint>
#include <map>

namespace vor {

class TLengthTally {
public:
    // Until counting starts (after one pass over all lines) and again after Forget, nothing is known.
    [[nodiscard]] bool Known() const noexcept { return known_; }
    void Start() noexcept
    {
        counts_.clear();
        known_ = true;
    }
    void Forget() noexcept
    {
        counts_.clear();
        known_ = false;
    }
    void Add(std::int32_t length, std::int32_t lines = 1) { counts_[length] += lines; }
    void Remove(std::int32_t length, std::int32_t lines = 1)
    {
        const auto it = counts_.find(length);
        if (it != counts_.end() && (it->second -= lines) <= 0)
            counts_.erase(it);
    }
    [[nodiscard]] std::int32_t Longest() const noexcept { return counts_.empty() ? 0 : counts_.rbegin()->first; }

private:
    std::map<std::int32_t, std::int32_t> counts_;
    bool known_ = false;
};

}  // namespace vor
