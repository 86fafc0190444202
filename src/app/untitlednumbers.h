// The pool of numbers for untitled documents: the lowest free number is handed out first.
#pragma once

#include <cstdint>
#include <vector>

namespace vor {

class TUntitledNumbers {
public:
    // Numbers start at 1.
    [[nodiscard]] std::int32_t Take();
    // Numbers never taken are ignored.
    void Release(std::int32_t number);

private:
    // Grows by 32 bits at a time.
    std::vector<bool> used_;
};

}  // namespace vor
