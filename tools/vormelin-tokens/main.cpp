// vormelin-tokens: prints the tokens of a file as the editor's highlighter sees them, line by line
// with the range state carried over, or with --summary the count per attribute and the speed.
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "highlight/tokendump.h"
#include "text/miscprocs.h"

namespace vor {
namespace {

// Exit code for every failure that Run handles, including an unreadable file and lack of memory.
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vormelin-tokens [--language NAME] [--summary] FILE\n"
    "  Prints one token per line: line, start column, length, kind, attribute, text.\n"
    "  --language NAME  the highlighter by language name (default: by the file's extension)\n"
    "  --summary        tokens and bytes per attribute, and the highlighting speed\n";

// An empty language means that the file's extension decides.
struct Options {
    std::string language;
    std::string file;
    bool summary = false;
};

// Carries a message that Run prints together with the usage text. File errors are turned into it
// too, so the functions below need no output of their own.
struct UsageError {
    std::string message;
};

// Accepts the options before or after the file. Throws UsageError for an unknown option, a second
// file or a missing one.
Options ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The order of these tests matters. "--language" as the last argument has no value, fails
        // the second test and ends up as an unexpected argument. The prefix "--language=" is 11
        // characters long, and with nothing after it the language stays empty.
        if (arg == "--summary")
            options.summary = true;
        else if (arg == "--language" && i + 1 < argc)
            options.language = argv[++i];
        else if (arg.starts_with("--language="))
            options.language = arg.substr(11);
        else if (arg.starts_with("-") || !options.file.empty())
            throw UsageError{"unexpected argument '" + std::string(arg) + "'"};
        else
            options.file = arg;
    }
    if (options.file.empty())
        throw UsageError{"no file given"};
    return options;
}

// Changes A to Z only and leaves other bytes alone, so the result does not depend on the locale
// and UTF-8 sequences stay whole.
std::string AsciiLower(std::string_view s)
{
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Does one of the filter's patterns ("Pascal Files (*.pas)|*.pas;*.inc") name this extension?
bool FilterListsExtension(std::string_view filter, std::string_view extension)
{
    // The part before the bar is the description for people. A filter without a bar names no
    // patterns, and a file without an extension can match none.
    const auto bar = filter.find('|');
    if (bar == std::string_view::npos || extension.empty())
        return false;
    // Has to be a named string, because rest below is a view into it.
    std::string patterns = AsciiLower(filter.substr(bar + 1));
    // The extension brings its own dot, so ".PAS" becomes "*.pas".
    std::string wanted("*");
    wanted += AsciiLower(extension);
    std::string_view rest = patterns;
    // Takes one pattern per round. For "*.pas;*.inc" and ".inc", the first round compares "*.pas"
    // and drops six characters with the semicolon, and the second finds "*.inc". Without a further
    // semicolon rest becomes empty and the loop ends.
    while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        if (rest.substr(0, semicolon) == wanted)
            return true;
        rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
    }
    return false;
}

// Returns the first highlighter that fits, by language name if one was given and otherwise by
// extension; the result is not null, as a failed search throws UsageError.
std::unique_ptr<TCustomHighlighter> ChooseHighlighter(const Options& options)
{
    const std::string extension = std::filesystem::path(options.file).extension().string();
    std::string known;
    const THighlighterList& classes = HighlighterClasses();
    for (int i = 0; i < classes.Count(); ++i) {
        auto highlighter = classes.Items(i).Create();
        const bool chosen = options.language.empty()
                                ? FilterListsExtension(highlighter->DefaultFilter(), extension)
                                : codepage::AnsiSameText(highlighter->LanguageName(), options.language);
        if (chosen)
            return highlighter;
        // Collects the rejected names. If the loop runs to its end, all were rejected, so the
        // message lists every available language.
        known.append("\n  ").append(highlighter->LanguageName());
    }
    if (options.language.empty())
        throw UsageError{"no highlighter for the extension '" + extension + "'; choose one with --language:" + known};
    throw UsageError{"unknown language '" + options.language + "'; known languages:" + known};
}

// The file mapped into memory: mapping spares the copy a read would make of a large file.
class FileLines {
public:
    FileLines() = default;
    // A copy would hold the same address, and the mapping would be released twice.
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    ~FileLines()
    {
        // text_ still has the length the mapping was made with, which munmap needs. For an empty
        // file mapped_ is null and there is nothing to release.
        if (mapped_ != nullptr)
            ::munmap(mapped_, text_.size());
    }

    // Call it once per object, as a second mapping would overwrite the address of the first.
    // Throws EFileError if the file cannot be mapped.
    void Load(const std::string& file)
    {
        struct stat st {};
        const TFileDescriptor fd = OpenRegularFileForReading(file, "open file", st);
        const auto size = static_cast<std::size_t>(st.st_size);
        // mmap refuses a length of 0, so an empty file keeps the default empty view.
        if (size > 0) {
            // MAP_POPULATE reads the pages in ahead, which keeps most of the disk time out of the
            // speed measured later. The mapping stays valid after the descriptor is closed, so fd
            // can be local.
            mapped_ = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd.Get(), 0);
            // mmap reports failure by MAP_FAILED, not by null. Resetting the pointer keeps the
            // destructor from unmapping that value.
            if (mapped_ == MAP_FAILED) {
                mapped_ = nullptr;
                throw EFileError(FileErrorText("read file", file, errno));
            }
            text_ = std::string_view(static_cast<const char*>(mapped_), size);
        }
    }

    // The view points into the mapping and must not outlive this object.
    [[nodiscard]] std::string_view Text() const noexcept { return text_; }

private:
    void* mapped_ = nullptr;
    std::string_view text_;
};

void LoadLines(const std::string& file, FileLines& loaded)
{
    // With an error code the file system queries do not throw. A failed query answers false, so a
    // path that cannot be examined may be reported as not existing.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw UsageError{"'" + file + "' is a directory"};
    if (!std::filesystem::exists(file, ec))
        throw UsageError{"'" + file + "' does not exist"};
    try {
        loaded.Load(file);
    } catch (const EFileError& e) {
        throw UsageError{e.what()};
    }
}

// Runs the highlighter over every line the way the editor does: lines are cut at CR LF, LF or CR
// (a final break makes no empty line), and each is scanned from the range state the previous one
// ended in. Gives the number of lines.
template <class Sink>
std::int32_t HighlightLines(TCustomHighlighter& highlighter, const FileLines& loaded, Sink&& sink)
{
    // Clears what an earlier run may have left, so that the first line starts from the initial
    // state.
    highlighter.ResetRangeState();
    std::string_view rest = loaded.Text();
    std::int32_t line = 0;
    // Each round removes a line with its break, so "a\n\nb" takes 2, 1 and 1 bytes and counts
    // three lines. An empty line still has a break to remove, which keeps the loop moving; empty
    // text gives 0 lines.
    for (; !rest.empty(); ++line) {
        const TLineCut cut = CutLine(rest);
        highlighter.StartLine(rest.substr(0, cut.length), line);
        // The sink sees the highlighter while it stands on the token, so it must take what it
        // needs before NextToken moves on.
        for (; !highlighter.AtLineEnd(); highlighter.NextToken())
            sink(line, highlighter);
        rest.remove_prefix(cut.length + cut.breakLength);
    }
    return line;
}

void PrintTokens(TCustomHighlighter& highlighter, const FileLines& loaded)
{
    HighlightLines(highlighter, loaded, [](std::int32_t line, TCustomHighlighter& h) {
        // Lines are counted from 0 inside and printed from 1.
        const std::string text =
            FormatToken(line + 1, h.TokenStart(), h.TokenText(), h.TokenKind(), AttributeNameOf(h.TokenAttribute()));
        // Writes by length, so a NUL byte in the text would not cut the output short.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    });
}

// One row of the summary, found by the address of the attribute, which the highlighter must keep
// alive until the table is printed.
struct AttributeCount {
    const THighlighterAttributes* attribute;
    std::uint64_t tokens = 0;
    std::uint64_t bytes = 0;
};

void PrintSummary(TCustomHighlighter& highlighter, const FileLines& loaded, const std::string& file)
{
    std::vector<AttributeCount> counts;
    std::uint64_t tokens = 0;
    // The clock starts after the file is loaded. The measured time includes the counting in the
    // sink, but not the printing.
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t lines = HighlightLines(highlighter, loaded, [&](std::int32_t, TCustomHighlighter& h) {
        const THighlighterAttributes* attribute = h.TokenAttribute();
        auto it = counts.begin();
        // A linear search suits the few attributes a highlighter has, and it keeps the rows in the
        // order of first appearance. The new row starts at zero and is counted just below like a
        // found one.
        while (it != counts.end() && it->attribute != attribute)
            ++it;
        if (it == counts.end())
            it = counts.insert(it, AttributeCount{attribute});
        ++it->tokens;
        it->bytes += h.TokenText().size();
        ++tokens;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // This is the size of the whole file. The rows below count token text, which leaves out line
    // breaks, so their sum can be smaller: "a\nb" has 3 bytes but at most 2 in tokens.
    const auto bytes = static_cast<std::uint64_t>(loaded.Text().size());
    std::printf("file        %s\nlanguage    %s\nlines       %d\nbytes       %llu\ntokens      %llu\n", file.c_str(),
                highlighter.LanguageName().c_str(), lines, static_cast<unsigned long long>(bytes),
                static_cast<unsigned long long>(tokens));
    std::printf("%-24s %12s %14s\n", "attribute", "tokens", "bytes");
    for (const AttributeCount& c : counts)
        std::printf("%-24s %12llu %14llu\n", std::string(AttributeNameOf(c.attribute)).c_str(),
                    static_cast<unsigned long long>(c.tokens), static_cast<unsigned long long>(c.bytes));
    // A megabyte is a million bytes here: 5,000,000 bytes in 0.5 s give 10.0 MB/s. The test avoids
    // a division by zero when the clock shows no elapsed time.
    std::printf("highlighting %.3f s, %.1f MB/s\n", seconds,
                seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0);
}

int Run(int argc, char** argv)
{
    try {
        const Options options = ParseArguments(argc, argv);
        // Declared before the highlighter and so destroyed after it, which keeps the text mapped
        // as long as the highlighter may refer to it.
        FileLines loaded;
        // Loading comes first, so a missing file is reported before an unknown language or
        // extension.
        LoadLines(options.file, loaded);
        const auto highlighter = ChooseHighlighter(options);
        if (options.summary)
            PrintSummary(*highlighter, loaded, options.file);
        else
            PrintTokens(*highlighter, loaded);
        return 0;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vormelin-tokens: %s\n%s", e.message.c_str(), kUsage);
        return kUsageError;
    } catch (const std::bad_alloc&) {
        // Prints a fixed text without building a string, as memory has just run out, and leaves
        // out the usage, which would not help.
        std::fprintf(stderr, "vormelin-tokens: out of memory\n");
        return kUsageError;
    }
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv) { return vor::Run(argc, argv); }
