/*
 * Converts whole texts between bytes and Unicode characters, choosing the UTF-8 or the code-page
 * routines by the encoding given. Decoding always yields a text, while encoding gives up at the
 * first character that does not fit.
 */
#include "base/encodedtext.h"

#include "base/codepage.h"
#include "base/utf8.h"

namespace vor {

const char* EncodingName(TTextEncoding encoding) noexcept
{
    return encoding == TTextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::optional<TTextEncoding> EncodingNamed(std::string_view name) noexcept
{
    // Comparing against EncodingName keeps both directions in step; the match is exact, including
    // case.
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1252})
        if (name == EncodingName(encoding))
            return encoding;
    return std::nullopt;
}

std::u32string DecodeText(std::string_view bytes, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Windows1252)
        return codepage::ToUnicode(bytes);
    std::u32string text;
    // A character takes at least one byte, so the byte count is enough room.
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        int length = 1;
        text.push_back(utf8::DecodeAt(bytes, pos, length));
        // The step must be at least 1, or the loop would not end.
        pos += static_cast<std::size_t>(length);
    }
    return text;
}

std::optional<std::string> EncodeText(std::u32string_view text, TTextEncoding encoding)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        if (encoding == TTextEncoding::Utf8) {
            utf8::AppendEncoded(c, bytes);
            continue;
        }
        unsigned char byte = 0;
        if (!codepage::FromUnicode(c, byte))
            return std::nullopt;
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

}  // namespace vor
