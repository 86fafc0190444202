/*
 * Builds one dump line from a token's numbers, attribute name and escaped text. The caller passes
 * the name as plain text, which AttributeNameOf can supply, and nothing is kept between calls.
 */
#include "highlight/tokendump.h"

#include "base/exceptions.h"
#include "highlight/attributes.h"

namespace vor {

namespace {

// Wide enough for the longest of the common attribute names, so the texts line up.
constexpr std::size_t kNameColumn = 14;

std::string Escaped(std::string_view text)
{
    // Empty text ends here too, so FormatToken then adds neither padding nor text.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return {};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so a byte such as 0xE9 prints as \xE9 and not as a sign-extended number.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c >= 0x7F || (c == ' ' && i + 1 == text.size()))
            out += Format("\\x%02X", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

std::string FormatToken(std::int32_t lineNumber, std::int32_t start, std::string_view text, int kind,
                        std::string_view attributeName)
{
    std::string line = Format("%d %d %zu %d ", lineNumber, start, text.size(), kind);
    line += attributeName;
    const std::string shown = Escaped(text);
    if (!shown.empty()) {
        // A name of 3 characters gets 11 blanks; one of 14 or more still gets one.
        line.append(attributeName.size() < kNameColumn ? kNameColumn - attributeName.size() : 1, ' ');
        line += shown;
    }
    return line;
}

std::string_view AttributeNameOf(const THighlighterAttributes* attribute) noexcept
{
    return attribute ? std::string_view(attribute->Name()) : std::string_view("-");
}

}  // namespace vor
