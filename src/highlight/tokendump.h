// One token as a line of plain text, the form of the reference dumps and of the token tool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vor {

class THighlighterAttributes;

// "line start length kind attribute text": the line 1-based, the start 0-based. Bytes outside
// printable ASCII, the backslash and a final blank are escaped (\xHH, \\), so a dump is plain
// ASCII without trailing blanks; a token of blanks only shows no text.
[[nodiscard]] std::string FormatToken(std::int32_t lineNumber, std::int32_t start, std::string_view text, int kind,
                                      std::string_view attributeName);

// The attribute's name, or "-" for a token without one.
[[nodiscard]] std::string_view AttributeNameOf(const THighlighterAttributes* attribute) noexcept;

}  // namespace vor
