// A range value that carries a nesting depth beside a language's state, so that a line scanned on
// its own from its stored range continues a nested construct exactly: depth × 65536 + state.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vor {

// The deepest nesting a range value carries. Openers beyond it are not counted, so the packed value
// never runs into the sign bit or wraps into another state; such a construct closes early.
inline constexpr std::int32_t kMaxPackedDepth = 0x7FFF;

constexpr std::int32_t PackRange(std::int32_t state, std::int32_t depth) noexcept { return depth * 65536 + state; }

constexpr std::int32_t PackedState(std::int32_t value) noexcept { return value & 0xFF; }

constexpr std::int32_t PackedDepth(std::int32_t value) noexcept
{
    return static_cast<std::int32_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(value) >> 16, kMaxPackedDepth));
}

constexpr void RaiseDepth(std::int32_t& depth) noexcept
{
    if (depth < kMaxPackedDepth)
        ++depth;
}

}  // namespace vor
