// Storing a property value only when it differs, so setters can notify just real changes.
#pragma once

#include <utility>

namespace vor {

// Stores value in field and returns true when they differed; otherwise leaves field alone.
template <class T>
[[nodiscard]] bool AssignChanged(T& field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

}  // namespace vor
