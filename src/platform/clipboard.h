// The desktop clipboard as the editor uses it: plain 8-bit text and the private block-type format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vor {

enum class TClipboardFormat : std::uint8_t {
    // The platform's standard 8-bit text: the text followed by a NUL.
    cfText = 0,
    // One byte of selection mode (0 normal, 1 line, 2 column), then the text and a NUL, so a line or
    // column block pasted in an editor that knows the format stays a block of its kind.
    cfVorEditBlockType = 1,
};

// The name the private format is registered under with the platform.
inline constexpr std::string_view VorEditBlockTypeFormatName = "VorEdit Control Block Type";

// The data of every format is handed over and read back as the bytes laid out above, NUL included;
// an implementation converts plain text to and from the platform's own text as it must.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    // The clipboard is shared with other programs: every operation opens it and closes it again
    // before it returns. Open raises the platform's own error when another program holds it.
    virtual void Open() = 0;
    virtual void Close() = 0;

    // Empties the clipboard; the formats put afterwards, until Close, belong together.
    virtual void Clear() = 0;
    // Hands data over in a format; false when the platform refused it.
    [[nodiscard]] virtual bool SetData(TClipboardFormat format, std::string_view data) = 0;

    [[nodiscard]] virtual bool HasFormat(TClipboardFormat format) const = 0;
    // The data held in a format while open; nothing when it is absent or cannot be had.
    [[nodiscard]] virtual std::optional<std::string> Data(TClipboardFormat format) const = 0;
};

}  // namespace vor
