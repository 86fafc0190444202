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
// document opened from it selects the match; Bytes is the line as it stands in the file, valid
// only while the hit is handed over.
struct TFileSearchHit {
    std::int64_t Line = 0;
    std::int32_t Column = 0;
    std::int32_t Length = 0;
    std::string_view Bytes;
    TTextEncoding Encoding = TTextEncoding::Utf8;
};

// The line of a hit in UTF-8 for showing, cut short after a few hundred bytes.
[[nodiscard]] std::string ShownLine(const TFileSearchHit& hit);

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

// The files under folder that ForEachFileIn visits, in its order.
[[nodiscard]] std::vector<std::string> FilesIn(const std::string& folder, const std::vector<std::string>& namePatterns,
                                               const std::atomic<bool>& stop);

class TFileSearcher;

// Searches the files on a few threads at once, each thread with a searcher of its own, until
// stop is set. onHit(file, hit) and onDone(file, outcome) run on those threads: for different
// files at the same time, for one file always on one thread, onDone after the file's last hit.
void SearchFilesInParallel(const std::vector<std::string>& files, const TFileSearchQuery& query,
                           const std::atomic<bool>& stop,
                           const std::function<void(std::size_t, const TFileSearchHit&)>& onHit,
                           const std::function<void(std::size_t, TFileSearchOutcome)>& onDone);

class TFileSearcher {
public:
    using THitSink = std::function<void(const TFileSearchHit&)>;

    explicit TFileSearcher(TFileSearchQuery query);
    TFileSearcher(const TFileSearcher&) = delete;
    TFileSearcher& operator=(const TFileSearcher&) = delete;

    // The reason the pattern is no valid regular expression, or none.
    [[nodiscard]] const std::optional<TVorRegexError>& Error() const noexcept { return error_; }

    // The lines of one text that hold a match. False when the pattern was too complex for it.
    bool SearchText(std::string_view bytes, TTextEncoding encoding, const THitSink& sink);
    // Reads the file and searches it, unless it is binary or cannot be read (a file over 1 GiB
    // counts as unreadable).
    TFileSearchOutcome SearchFile(const std::string& path, const THitSink& sink);

private:
    // The pattern for texts in that encoding; none when the text cannot be written in it.
    TVorRegexSearch* RegexFor(TTextEncoding encoding);

    TFileSearchQuery query_;
    std::optional<TVorRegexError> error_;
    std::unique_ptr<TVorRegexSearch> utf8_;
    std::unique_ptr<TVorRegexSearch> windows1252_;
    bool windows1252Tried_ = false;
public:
    // Where files are read to: small ones into a string kept between files, large ones into a
    // mapping that is filled in advance, as faulting in each page while reading costs more than
    // the search itself.
    class TReadBuffer {
    public:
        TReadBuffer() = default;
        TReadBuffer(const TReadBuffer&) = delete;
        TReadBuffer& operator=(const TReadBuffer&) = delete;
        ~TReadBuffer();
        // Room for size bytes; null when there is not that much memory.
        char* Reserve(std::size_t size);

    private:
        std::string small_;
        char* large_ = nullptr;
        std::size_t largeSize_ = 0;
    };

private:
    TReadBuffer buffer_;
};

}  // namespace vor
