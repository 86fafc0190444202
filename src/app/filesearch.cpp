#include "app/filesearch.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/encodedtext.h"
#include "base/utf8.h"
#include "search/matchinglines.h"

namespace vor {

namespace {

constexpr std::size_t kBinaryProbe = 8 * 1024;
// A line is shown up to this many bytes: enough to read the match in its place.
constexpr std::size_t kShownLine = 400;

std::string PatternOf(const TFileSearchQuery& query, std::string_view text)
{
    return query.RegularExpression ? std::string(text) : LiteralPattern(text);
}

// The shown part of a line, from a little before the match, in UTF-8.
std::string ShownLine(std::string_view line, TTextEncoding encoding)
{
    if (line.size() > kShownLine)
        line = line.substr(0, kShownLine);
    if (encoding == TTextEncoding::Utf8)
        return std::string(line);
    return EncodeText(DecodeText(line, encoding), TTextEncoding::Utf8).value_or(std::string());
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // A file that shrank while it was read is searched as far as it went.
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::vector<std::string> SplitNamePatterns(std::string_view text)
{
    std::vector<std::string> patterns;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(";, ", start), text.size());
        if (end > start)
            patterns.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return patterns;
}

bool NameMatches(const std::vector<std::string>& patterns, const std::string& name)
{
    if (patterns.empty())
        return true;
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

bool LooksBinary(std::string_view bytes) noexcept
{
    return bytes.substr(0, kBinaryProbe).find('\0') != std::string_view::npos;
}

void ForEachFileIn(const std::string& folder, const std::vector<std::string>& namePatterns,
                   const std::atomic<bool>& stop, const std::function<void(const std::string&)>& visit)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && !stop; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.'))
            continue;
        std::error_code kindError;
        const fs::file_status status = it->symlink_status(kindError);
        if (kindError)
            continue;
        if (fs::is_directory(status))
            folders.push_back(it->path());
        else if (fs::is_regular_file(status) && NameMatches(namePatterns, name))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files) {
        if (stop)
            return;
        visit(file.string());
    }
    for (const fs::path& sub : folders) {
        if (stop)
            return;
        ForEachFileIn(sub.string(), namePatterns, stop, visit);
    }
}

TFileSearcher::TFileSearcher(TFileSearchQuery query) : query_(std::move(query))
{
    utf8_ = std::make_unique<TVorRegexSearch>();
    if (!utf8_->Compile(PatternOf(query_, query_.Text), query_.CaseSensitive, query_.WholeWords,
                        TTextEncoding::Utf8))
        error_ = utf8_->Error();
}

TVorRegexSearch* TFileSearcher::RegexFor(TTextEncoding encoding)
{
    if (error_)
        return nullptr;
    if (encoding == TTextEncoding::Utf8)
        return utf8_.get();
    if (!windows1252Tried_) {
        windows1252Tried_ = true;
        const std::optional<std::string> text =
            EncodeText(DecodeText(query_.Text, TTextEncoding::Utf8), TTextEncoding::Windows1252);
        auto regex = std::make_unique<TVorRegexSearch>();
        // A text the code page cannot hold is in no such file; a pattern it cannot compile as
        // bytes (a character beyond the code page named by number, say) likewise.
        if (text && regex->Compile(PatternOf(query_, *text), query_.CaseSensitive, query_.WholeWords,
                                   TTextEncoding::Windows1252))
            windows1252_ = std::move(regex);
    }
    return windows1252_.get();
}

bool TFileSearcher::SearchText(std::string_view bytes, TTextEncoding encoding, const THitSink& sink)
{
    TVorRegexSearch* regex = RegexFor(encoding);
    if (regex == nullptr)
        return true;
    const TVorRegexStatus status = ForEachMatchingLine(*regex, bytes, [&](const TVorLineHit& hit) {
        TFileSearchHit found;
        found.Line = hit.Line;
        found.Column = static_cast<std::int32_t>(hit.Match.Start - hit.LineStart) + 1;
        found.Length = static_cast<std::int32_t>(std::min(hit.Match.End, hit.LineEnd) - hit.Match.Start);
        found.Text = ShownLine(bytes.substr(hit.LineStart, hit.LineEnd - hit.LineStart), encoding);
        sink(std::move(found));
        return true;
    });
    return status != TVorRegexStatus::rsTooComplex;
}

TFileSearchOutcome TFileSearcher::SearchFile(const std::string& path, const THitSink& sink)
{
    if (!ReadWholeFile(path, buffer_))
        return TFileSearchOutcome::fsUnreadable;
    if (LooksBinary(buffer_))
        return TFileSearchOutcome::fsBinary;
    const TTextEncoding encoding = utf8::IsValid(buffer_) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    return SearchText(buffer_, encoding, sink) ? TFileSearchOutcome::fsSearched : TFileSearchOutcome::fsTooComplex;
}

}  // namespace vor
