// Tab expansion of a line: each tab grows to the next multiple of the tab width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vor {

// A tab at column c (0-based) becomes TabWidth - c mod TabWidth tab characters, so the next
// character lands on a stop; with a width below 2 every tab becomes one space. hasTabs tells
// whether the line held a tab.
[[nodiscard]] std::string ExpandTabs(std::string_view line, std::int32_t tabWidth, bool& hasTabs);
// The length ExpandTabs would give, without building the text.
[[nodiscard]] std::int64_t ExpandedLength(std::string_view line, std::int32_t tabWidth, bool& hasTabs) noexcept;

}  // namespace vor
