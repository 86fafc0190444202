/*
 * Rewrites a line's bytes as UTF-8, decoding each character in the document's encoding and
 * replacing those that would not show before it is encoded again.
 */
#include "render/shownchars.h"

#include "base/codepage.h"
#include "base/utf8.h"

namespace vor {

namespace {

constexpr char32_t kControlPictures = 0x2400;
constexpr char32_t kDeletePicture = 0x2421;

char32_t Shown(char32_t c) noexcept
{
    // The pictures stand in the order of the controls, so 0x01 becomes U+2401.
    if (c < 0x20 && c != U'\t')
        return kControlPictures + c;
    if (c == 0x7F)
        return kDeletePicture;
    // Noncharacters that no markup may carry.
    if (c == 0xFFFE || c == 0xFFFF)
        return utf8::kReplacementCharacter;
    return c;
}

}  // namespace

void AppendShownUtf8(std::string_view bytes, TTextEncoding encoding, std::string& out)
{
    out.reserve(out.size() + bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        // Printable ASCII is copied without decoding.
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        // Stays 1 for a code page; DecodeAt sets it to the bytes a UTF-8 character takes.
        int length = 1;
        const char32_t c = encoding == TTextEncoding::Utf8 ? utf8::DecodeAt(bytes, pos, length) : codepage::ToUnicode(byte);
        utf8::AppendEncoded(Shown(c), out);
        pos += static_cast<std::size_t>(length);
    }
}

}  // namespace vor
