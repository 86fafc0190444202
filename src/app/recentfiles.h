// The most recently closed files, most recent first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vor {

class TRecentFiles {
public:
    static constexpr int kMaxCount = 5;

    // Moves the name to the top (in the letter case given), dropping the oldest beyond the limit.
    void Add(std::string_view name);
    // Drops every entry equal to the name, the letters A to Z compared without regard to case.
    void Remove(std::string_view name);
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(files_.size()); }
    // Empty outside 0..Count()-1.
    [[nodiscard]] std::string Item(int index) const;

private:
    std::vector<std::string> files_;
};

}  // namespace vor
