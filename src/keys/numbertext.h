// Reading the unsigned 16-bit numbers that command and shortcut texts may hold.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vor {

// Plain decimal digits only, within 0..65535; anything else gives none.
[[nodiscard]] inline std::optional<std::uint16_t> TextToUInt16(std::string_view text) noexcept
{
    std::uint16_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}  // namespace vor
