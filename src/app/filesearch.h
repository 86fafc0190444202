// Find in Files without a window: the files of a folder that are searched, and the lines of a
// file or a document's text that hold a match. Files are read with the loader's rules: valid
// UTF-8 is UTF-8, anything else Windows-1252, and the pattern is matched in each file's encoding.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/textencoding.h"
#include "search/regexsearch.h"

namespace vor {

struct TFileSearchQuery {
    // As typed, in UTF-8.
    std::string Text;
    bool RegularExpression = false;
    bool CaseSensitive = false;
    bool WholeWords = false;
};

// One line with a match. Column and Length are bytes of the file as it is, 1-based, so that the
// document opened from it selects the match; Text is the line in UTF-8 for showing, cut short.
struct TFileSearchHit {
    std::int64_t Line = 0;
    std::int32_t Column = 0;
    std::int32_t Length = 0;
    std::string Text;
};

enum class TFileSearchOutcome : std::uint8_t { fsSearched, fsBinary, fsUnreadable, fsTooComplex };

// "*.c;*.h" (also with commas or blanks between) as its patterns; none for an empty text.
[[nodiscard]] std::vector<std::string> SplitNamePatterns(std::string_view text);
// Whether a file name matches one of the patterns (shell wildcards); every name for no patterns.
[[nodiscard]] bool NameMatches(const std::vector<std::string>& patterns, const std::string& name);
// A file whose first 8 KiB hold a NUL byte.
[[nodiscard]] bool LooksBinary(std::string_view bytes) noexcept;

// Calls visit(path) for each regular file under folder whose name matches, in a stable order,
// until stop is set. Hidden files and folders (names starting with '.') and symbolic links are
// passed over, as are folders that cannot be read.
void ForEachFileIn(const std::string& folder, const std::vector<std::string>& namePatterns,
                   const std::atomic<bool>& stop, const std::function<void(const std::string&)>& visit);

class TFileSearcher {
public:
    using THitSink = std::function<void(TFileSearchHit&&)>;

    explicit TFileSearcher(TFileSearchQuery query);
    TFileSearcher(const TFileSearcher&) = delete;
    TFileSearcher& operator=(const TFileSearcher&) = delete;

    // The reason the pattern is no valid regular expression, or none.
    [[nodiscard]] const std::optional<TVorRegexError>& Error() const noexcept { return error_; }

    // The lines of one text that hold a match. False when the pattern was too complex for it.
    bool SearchText(std::string_view bytes, TTextEncoding encoding, const THitSink& sink);
    // Reads the file and searches it, unless it is binary or cannot be read.
    TFileSearchOutcome SearchFile(const std::string& path, const THitSink& sink);

private:
    // The pattern for texts in that encoding; none when the text cannot be written in it.
    TVorRegexSearch* RegexFor(TTextEncoding encoding);

    TFileSearchQuery query_;
    std::optional<TVorRegexError> error_;
    std::unique_ptr<TVorRegexSearch> utf8_;
    std::unique_ptr<TVorRegexSearch> windows1252_;
    bool windows1252Tried_ = false;
    std::string buffer_;
};

}  // namespace vor
