// The search engine over one line: the first byte chooses the options, the second the pattern's
// length, the pattern and then the text follow. Each mode's matches are compared with a plain
// search that tries every start left to right, folding bytes as the engine's tables say, and
// goes on behind each hit.
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "fuzzsupport.h"
#include "search/editsearch.h"
#include "search/searchtables.h"

namespace vor::fuzz {
namespace {

enum TSearchMode : std::uint8_t { smPlain };
constexpr int kSearchModes = 1;

struct TOptions {
    TSearchMode mode;
    bool caseSensitive;
    bool wholeWord;
    TTextEncoding encoding;
};

// The byte at i as the search compares it: in UTF-8 text with case ignored, its fold depends on
// whether the byte before it is 0xC3. Only bytes from `from` on count as before it: a pattern
// that begins inside a character is compared as it stands, whatever stands before its start.
unsigned char Folded(std::string_view s, std::size_t from, std::size_t i, const TOptions& options)
{
    const auto byte = static_cast<unsigned char>(s[i]);
    if (options.encoding == TTextEncoding::Utf8 && !options.caseSensitive)
        return Utf8FoldTable(i > from && static_cast<unsigned char>(s[i - 1]) == 0xC3)[byte];
    return CaseFoldTable(options.caseSensitive)[byte];
}

bool IsDelimiter(char c, const TOptions& options)
{
    const auto byte = static_cast<unsigned char>(c);
    return options.encoding == TTextEncoding::Utf8 ? IsUtf8WordDelimiter(byte) : IsWordDelimiter(byte);
}

bool MatchesAt(std::string_view text, std::string_view pattern, std::size_t start, const TOptions& options)
{
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (Folded(text, start, start + i, options) != Folded(pattern, 0, i, options))
            return false;
    if (!options.wholeWord)
        return true;
    const std::size_t after = start + pattern.size();
    return (start == 0 || IsDelimiter(text[start - 1], options)) &&
           (after == text.size() || IsDelimiter(text[after], options));
}

// 1-based positions, as the engine gives them.
std::vector<std::int32_t> PlainMatches(std::string_view text, std::string_view pattern, const TOptions& options)
{
    std::vector<std::int32_t> found;
    for (std::size_t start = 0; start + pattern.size() <= text.size();) {
        if (MatchesAt(text, pattern, start, options)) {
            found.push_back(static_cast<std::int32_t>(start + 1));
            start += pattern.size();
        } else {
            ++start;
        }
    }
    return found;
}

std::vector<std::int32_t> EngineMatches(TVorEditSearch& search, std::string_view text)
{
    const std::int32_t count = search.FindAllInLine(text);
    std::vector<std::int32_t> found;
    for (std::int32_t i = 0; i < count; ++i)
        found.push_back(search.MatchAt(i));
    Check(search.MatchAt(count) == 0 && search.MatchAt(-1) == 0, "no match outside the list");
    // The step-by-step form finds the same.
    std::vector<std::int32_t> stepped;
    for (std::int32_t position = search.FirstMatch(text); position != 0; position = search.NextMatch())
        stepped.push_back(position);
    Check(stepped == found, "FirstMatch and NextMatch find what FindAllInLine lists");
    return found;
}

}  // namespace
}  // namespace vor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vor::fuzz;
    TFuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const TOptions options{
        .mode = static_cast<TSearchMode>((flags >> 3) % kSearchModes),
        .caseSensitive = (flags & 1) != 0,
        .wholeWord = (flags & 2) != 0,
        .encoding = (flags & 4) != 0 ? vor::TTextEncoding::Utf8 : vor::TTextEncoding::Windows1252,
    };
    const std::string pattern(input.Take(input.Byte()));
    const std::string text(input.Rest());  // a copy of its own, so that reads past it are caught

    vor::TVorEditSearch search;
    search.SetCaseSensitive(options.caseSensitive);
    search.SetWholeWordOnly(options.wholeWord);
    search.SetEncoding(options.encoding);
    search.SetPattern(pattern);
    if (pattern.empty()) {
        bool refused = false;
        try {
            (void)search.FindAllInLine(text);
        } catch (const vor::EVorSearchError&) {
            refused = true;
        }
        Check(refused, "an empty pattern is refused");
        return 0;
    }
    switch (options.mode) {
    case smPlain:
        Check(EngineMatches(search, text) == PlainMatches(text, pattern, options),
              "the engine finds what a plain search finds");
        break;
    }
    return 0;
}
