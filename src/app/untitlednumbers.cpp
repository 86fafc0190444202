/*
 * Keeps one flag per number, with number n at index n - 1; released numbers are found again by
 * searching from the front.
 */
#include "app/untitlednumbers.h"

#include <algorithm>

namespace vor {

std::int32_t TUntitledNumbers::Take()
{
    const auto free = std::find(used_.begin(), used_.end(), false);
    const auto position = static_cast<std::size_t>(free - used_.begin());
    // No free flag was found: with 32 all taken, position is 32, the pool grows to 64 and 33 is
    // returned.
    if (position == used_.size())
        used_.resize(used_.size() + 32, false);
    used_[position] = true;
    return static_cast<std::int32_t>(position) + 1;
}

void TUntitledNumbers::Release(std::int32_t number)
{
    if (number >= 1 && static_cast<std::size_t>(number) <= used_.size())
        used_[static_cast<std::size_t>(number - 1)] = false;
}

}  // namespace vor
