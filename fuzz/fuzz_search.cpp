// The search engines over one text: the first byte chooses the engine and the options, the second
// the pattern's length, the pattern and then the text follow. The plain engine's matches are
// compared with a search that tries every start left to right, folding bytes as the engine's
// tables say, and goes on behind each hit. The regular-expression engine must compile or give an
// error inside the pattern, and walk its matches forward inside the text, each replaced without
// harm; a quoted literal pattern in 8-bit text, letter case counting, must find what the plain
// search finds.
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "fuzzsupport.h"
#include "search/editsearch.h"
#include "search/regexsearch.h"
#include "search/searchtables.h"

namespace vor::fuzz {
namespace {

enum TSearchMode : std::uint8_t { smPlain, smRegex };
constexpr int kSearchModes = 2;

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

// 1-based starts of the matches, walked as Find Next walks them.
std::vector<std::int32_t> RegexMatches(TVorRegexSearch& regex, std::string_view text, std::string_view replacement)
{
    std::vector<std::int32_t> found;
    TVorRegexStatus status = regex.Find(text, 0);
    std::size_t previousEnd = 0;
    for (; status == TVorRegexStatus::rsFound; status = regex.FindNext(text)) {
        const TVorRegexMatch& match = regex.Match();
        Check(match.Start <= match.End && match.End <= text.size(), "a match lies inside the text");
        Check(found.empty() || match.Start >= previousEnd, "each match lies behind the one before");
        // At most an empty and a longer match at each position.
        Check(found.size() <= 2 * (text.size() + 1), "the walk over the matches ends");
        (void)regex.Expand(replacement, text);
        found.push_back(static_cast<std::int32_t>(match.Start + 1));
        previousEnd = match.End;
    }
    return found;
}

void CheckRegex(std::string_view pattern, std::string_view text, const TOptions& options)
{
    TVorRegexSearch regex;
    if (!regex.Compile(pattern, options.caseSensitive, options.wholeWord, options.encoding)) {
        Check(!regex.Compiled(), "a refused pattern leaves nothing compiled");
        Check(regex.Error().Offset >= 0 && static_cast<std::size_t>(regex.Error().Offset) <= pattern.size(),
              "a pattern's error lies inside it");
    } else {
        (void)RegexMatches(regex, text, pattern);
    }
    // The pattern as a literal: \Q...\E quotes everything but a "\E" of its own.
    const bool literal = !pattern.empty() && options.caseSensitive && options.encoding == TTextEncoding::Windows1252 &&
                         pattern.find("\\E") == std::string_view::npos && pattern.find_first_of("\r\n") == std::string_view::npos;
    if (!literal)
        return;
    Check(regex.Compile("\\Q" + std::string(pattern) + "\\E", true, options.wholeWord, options.encoding),
          "a quoted literal compiles");
    Check(RegexMatches(regex, text, "") == PlainMatches(text, pattern, options),
          "a quoted literal finds what a plain search finds");
}

void CheckPlain(const std::string& pattern, const std::string& text, const TOptions& options)
{
    TVorEditSearch search;
    search.SetCaseSensitive(options.caseSensitive);
    search.SetWholeWordOnly(options.wholeWord);
    search.SetEncoding(options.encoding);
    search.SetPattern(pattern);
    if (pattern.empty()) {
        bool refused = false;
        try {
            (void)search.FindAllInLine(text);
        } catch (const EVorSearchError&) {
            refused = true;
        }
        Check(refused, "an empty pattern is refused");
        return;
    }
    Check(EngineMatches(search, text) == PlainMatches(text, pattern, options),
          "the engine finds what a plain search finds");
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

    switch (options.mode) {
    case smPlain:
        CheckPlain(pattern, text, options);
        break;
    case smRegex:
        CheckRegex(pattern, text, options);
        break;
    }
    return 0;
}
