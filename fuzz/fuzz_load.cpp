// The file loader on any bytes: the lines must be the pieces between the breaks (CR LF, LF or CR;
// a final break gives no empty last line), the encoding UTF-8 exactly when every byte belongs to
// a well-formed sequence, and what is saved must load as the same lines. The loader reads in
// large chunks, so the first byte places the input across a chunk boundary behind filler lines,
// where a CR LF pair or a UTF-8 sequence may be cut in two.
#include <algorithm>
#include <sstream>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzsupport.h"
#include "text/stringlist.h"

namespace vor::fuzz {
namespace {

// The loader's read size.
constexpr std::size_t kChunkSize = 256 * 1024;
// Long filler lines keep the count of lines, and so the time per input, small.
constexpr std::size_t kFillerLine = 8192;

std::vector<std::string> ExpectedLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::vector<std::string> LinesOf(const TVorEditStringList& list)
{
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        lines.emplace_back(list.LineView(i));
    return lines;
}

}  // namespace
}  // namespace vor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vor::fuzz;
    TFuzzInput input(data, size);
    const std::uint8_t placement = input.Byte();
    // The oracles look at the input only: the filler is ASCII and ends with a line break.
    std::vector<std::string> expected;
    std::string bytes;
    if ((placement & 1) != 0 && !input.Rest().empty()) {
        const std::size_t into = (placement >> 1) % input.Rest().size();
        for (std::size_t left = kChunkSize - into; left > 0;) {
            const std::size_t line = std::min(left, kFillerLine);
            expected.emplace_back(line - 1, 'x');
            bytes += expected.back() + '\n';
            left -= line;
        }
    }
    for (std::string& line : ExpectedLines(input.Rest()))
        expected.push_back(std::move(line));
    bytes += input.Rest();
    const vor::TTextEncoding encoding =
        IsWellFormedUtf8(input.Rest()) ? vor::TTextEncoding::Utf8 : vor::TTextEncoding::Windows1252;

    WritePrivateFile(bytes);
    vor::TVorEditStringList fromFile;
    fromFile.LoadFromFile(PrivateFileName());
    Check(LinesOf(fromFile) == expected, "a file loads as the pieces between its line breaks");
    Check(fromFile.LoadedEncoding() == encoding, "a file reads as UTF-8 exactly when it is well-formed UTF-8");

    std::istringstream stream(bytes);
    vor::TVorEditStringList fromStream;
    fromStream.LoadFromStream(stream);
    Check(LinesOf(fromStream) == expected, "a stream loads as a file does");
    Check(fromStream.LoadedEncoding() == encoding, "a stream's encoding is decided as a file's is");

    std::ostringstream saved;
    fromFile.SaveToStream(saved);
    std::istringstream savedStream(saved.str());
    vor::TVorEditStringList reloaded;
    reloaded.LoadFromStream(savedStream);
    Check(LinesOf(reloaded) == expected, "what is saved loads as the same lines");
    return 0;
}
