/*
 * Walks a folder for regular files, reads each one whole into a reusable buffer and reports the
 * lines that match a pattern. FilesIn gathers the paths first; SearchFilesInParallel then deals
 * them out to threads, each with its own TFileSearcher, because the buffer and the compiled
 * patterns of a searcher are not shared. For one file the path leads from ReadWholeFile through
 * LooksBinary and the choice of encoding to SearchText, which asks RegexFor for the pattern in
 * that encoding. A hit's bytes point into the buffer, so a sink must copy what it wants to keep.
 */
#include "app/filesearch.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/encodedtext.h"
#include "base/utf8.h"
#include "search/matchinglines.h"

namespace vor {

namespace {

constexpr std::size_t kBinaryProbe = 8 * 1024;
// A line is shown up to this many bytes: enough to read the match in its place.
constexpr std::size_t kShownLine = 400;

// Both kinds of search run through the one regex engine, with plain text turned into a pattern by
// LiteralPattern. The text must already be in the encoding the pattern is compiled for.
std::string PatternOf(const TFileSearchQuery& query, std::string_view text)
{
    return query.RegularExpression ? std::string(text) : LiteralPattern(text);
}


constexpr std::size_t kLargeFile = 1024 * 1024;
// Beyond this a file is not read: a sparse or endless file must not take all memory.
constexpr std::size_t kLargestFile = std::size_t{1} << 30;

}  // namespace

TFileSearcher::TReadBuffer::~TReadBuffer()
{
    if (large_ != nullptr)
        ::munmap(large_, largeSize_);
}

// Sizes from 1 MiB up get the mapping, smaller ones the string. Each is replaced or enlarged only
// when too small: a 2 MiB file after a 3 MiB one reuses the mapping. Contents are not preserved,
// so a view into the buffer must not be used after the next call.
char* TFileSearcher::TReadBuffer::Reserve(std::size_t size)
{
    if (size < kLargeFile) {
        if (small_.size() < size)
            small_.resize(size);
        return small_.data();
    }
    if (size > largeSize_) {
        // The old mapping goes before the new one is made, so that the two never take memory
        // together.
        if (large_ != nullptr)
            ::munmap(large_, largeSize_);
        void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        large_ = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
        // After a failed mapping the size is 0 too, so the next large file tries again and the
        // destructor has nothing to unmap.
        largeSize_ = large_ != nullptr ? size : 0;
    }
    return large_;
}

namespace {

// The whole file, or none when it cannot be read (or is no regular file). A file that grows or
// shrinks while it is read is taken as far as the read went.
std::optional<std::string_view> ReadWholeFile(const std::string& path, TFileSearcher::TReadBuffer& buffer)
{
    // O_NONBLOCK keeps the open of a named pipe that has no writer from waiting; what kind of file
    // it is shows only in the fstat that follows.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string_view> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<std::size_t>(info.st_size);
        if (size > kLargestFile) {
            ::close(fd);
            return std::nullopt;
        }
        char* data = buffer.Reserve(size);
        std::size_t done = 0;
        bool failed = data == nullptr && size > 0;
        while (!failed && done < size) {
            // One read may give less than was asked for, so the loop goes on from done. A result
            // of 0 means the file has become shorter, and what was read stands; a negative one,
            // unless merely interrupted by a signal, makes the file unreadable.
            const ssize_t n = ::read(fd, data + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            failed = n < 0;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // Lines broken by CR alone are lines to the loader too: searched as if broken by LF.
        if (!failed && done > 0 && std::memchr(data, '\n', done) == nullptr)
            std::replace(data, data + done, '\r', '\n');
        if (!failed)
            bytes = std::string_view(data == nullptr ? "" : data, done);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

std::string ShownLine(const TFileSearchHit& hit)
{
    std::string_view line = hit.Bytes;
    if (line.size() > kShownLine)
        line = line.substr(0, kShownLine);
    if (hit.Encoding == TTextEncoding::Utf8)
        return std::string(line);
    // The cut is made in the file's own bytes, before the conversion, so the UTF-8 text can be
    // longer than the limit: 400 bytes of é in Windows-1252 become 800.
    return EncodeText(DecodeText(line, hit.Encoding), TTextEncoding::Utf8).value_or(std::string());
}

std::vector<std::string> SplitNamePatterns(std::string_view text)
{
    std::vector<std::string> patterns;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further separator find_first_of gives npos, which min turns into the end of
        // the text. In "*.c, *.h" the comma ends the first pattern at 3; the blank at 4 then gives
        // end == start, an empty piece that is skipped, and "*.h" starts at 5.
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
    // Without flags fnmatch compares the whole name and minds the case: "*.c" takes main.c but
    // neither main.cpp nor MAIN.C.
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
    // The folder is listed completely before the first visit, so that the order comes from the
    // sort and not from the file system. Files come before subfolders, and the listing is closed
    // again before the recursion goes deeper. An error ends the listing, but what it had gathered
    // is still visited.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && !stop; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.'))
            continue;
        // The kind the folder listing gave, without a look at each file; a link is never followed.
        std::error_code kindError;
        if (it->is_symlink(kindError) || kindError)
            continue;
        // is_directory follows links, which is why they were dropped above: one pointing to a
        // parent folder would lead the recursion round in circles.
        if (it->is_directory(kindError))
            folders.push_back(it->path());
        else if (!kindError && it->is_regular_file(kindError) && NameMatches(namePatterns, name))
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

std::vector<std::string> FilesIn(const std::string& folder, const std::vector<std::string>& namePatterns,
                                 const std::atomic<bool>& stop)
{
    std::vector<std::string> files;
    ForEachFileIn(folder, namePatterns, stop, [&](const std::string& path) { files.push_back(path); });
    return files;
}

void SearchFilesInParallel(const std::vector<std::string>& files, const TFileSearchQuery& query,
                           const std::atomic<bool>& stop,
                           const std::function<void(std::size_t, const TFileSearchHit&)>& onHit,
                           const std::function<void(std::size_t, TFileSearchOutcome)>& onDone)
{
    // Reading and matching both gain from more threads up to a handful; beyond, the disk and
    // the memory bus are the limit.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min<std::size_t>(8, files.size()));
    // The index of the next file to take. The atomic increment hands each index to exactly one
    // thread, and a thread that gets small files simply takes more of them.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        TFileSearcher searcher(query);
        // A stop is seen between files: a file already begun is finished and reported, while those
        // not yet taken get no onDone.
        for (std::size_t file = next++; file < files.size() && !stop; file = next++) {
            const TFileSearchOutcome outcome =
                searcher.SearchFile(files[file], [&](const TFileSearchHit& hit) { onHit(file, hit); });
            onDone(file, outcome);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    // The calling thread works too, hence one helper fewer than threads: 16 cores and 3 files make
    // two helpers. All are joined before the return, as they use this call's locals.
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

TFileSearcher::TFileSearcher(TFileSearchQuery query) : query_(std::move(query))
{
    // Compiled at once, so that Error() can tell of a bad pattern before any file is read.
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
    // Compiled at the first text that needs it. The flag is set before the attempt, so that a
    // failure is remembered too and not repeated for each further file.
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
    // No pattern in this encoding means no hits, which counts as a completed search, not as one
    // that was too complex.
    if (regex == nullptr)
        return true;
    const TVorRegexStatus status = ForEachMatchingLine(*regex, bytes, [&](const TVorLineHit& hit) {
        TFileSearchHit found;
        found.Line = hit.Line;
        // With LineStart 100 and a match from 104 to 107, Column is 5 and Length 3. A match that
        // runs on past the end of the line is cut there, so the selection stays within one line.
        found.Column = static_cast<std::int32_t>(hit.Match.Start - hit.LineStart) + 1;
        found.Length = static_cast<std::int32_t>(std::min(hit.Match.End, hit.LineEnd) - hit.Match.Start);
        found.Bytes = bytes.substr(hit.LineStart, hit.LineEnd - hit.LineStart);
        found.Encoding = encoding;
        sink(found);
        return true;
    });
    // Hits found before the engine gave up have already gone to the sink and are not taken back.
    return status != TVorRegexStatus::rsTooComplex;
}

TFileSearchOutcome TFileSearcher::SearchFile(const std::string& path, const THitSink& sink)
{
    const std::optional<std::string_view> bytes = ReadWholeFile(path, buffer_);
    if (!bytes)
        return TFileSearchOutcome::fsUnreadable;
    if (LooksBinary(*bytes))
        return TFileSearchOutcome::fsBinary;
    // Plain ASCII is valid UTF-8 as well, so the Windows-1252 pattern is compiled only once a file
    // with other bytes turns up.
    const TTextEncoding encoding = utf8::IsValid(*bytes) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    return SearchText(*bytes, encoding, sink) ? TFileSearchOutcome::fsSearched : TFileSearchOutcome::fsTooComplex;
}

}  // namespace vor
