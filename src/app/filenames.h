// File-name parts and comparisons as the application uses them.
#pragma once

#include <string>
#include <string_view>

namespace vor {

// From the last dot after the last folder separator, dot included; empty when there is none.
[[nodiscard]] std::string ExtractFileExt(std::string_view name);
// The part after the last folder separator.
[[nodiscard]] std::string ExtractFileName(std::string_view name);
// The part before the last folder separator; empty when there is none.
[[nodiscard]] std::string ExtractFileDir(std::string_view name);
// A full, normalised path relative to the current folder; an empty name stays empty.
[[nodiscard]] std::string ExpandFileName(std::string_view name);

// Only the letters A to Z are folded; every other byte compares exactly.
[[nodiscard]] std::string LowerCaseAscii(std::string_view text);
[[nodiscard]] bool SameTextAscii(std::string_view a, std::string_view b) noexcept;

}  // namespace vor
