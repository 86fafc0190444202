// Which languages can scan on from a place inside a line (TCustomHighlighter::ResumeLine): those
// whose whole state at a token boundary is their range state.
#pragma once

#include <string_view>

namespace vor {

[[nodiscard]] bool ResumesInLine(std::string_view languageName) noexcept;

}  // namespace vor
