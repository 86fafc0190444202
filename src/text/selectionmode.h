// The three ways a selection covers text.
#pragma once

#include <cstdint>

namespace vor {

enum class TVorSelectionMode : std::uint8_t { smNormal = 0, smLine = 1, smColumn = 2 };

}  // namespace vor
