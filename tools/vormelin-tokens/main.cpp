// vormelin-tokens: prints the tokens of a file as the editor's highlighter sees them, line by line
// with the range state carried over, or with --summary the count per attribute and the speed. It
// chooses the highlighter as the editor does; --explain says which rule chose it.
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

#include "app/highlightercomponents.h"
#include "app/highlighterprocs.h"
#include "app/modulelanguages.h"
#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterchoice.h"
#include "highlight/highlighterlist.h"
#include "highlight/tokendump.h"
#include "text/miscprocs.h"

namespace vor {
namespace {

// Exit status for each failure that Run catches, out of memory included; a successful run returns
// 0.
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vormelin-tokens [--language NAME] [--explain] [--summary] FILE\n"
    "  Prints one token per line: line, start column, length, kind, attribute, text.\n"
    "  --language NAME  the highlighter by language name (default: the one the editor chooses)\n"
    "  --explain        first the language and the rule that chose it\n"
    "  --summary        tokens and bytes per attribute, and the highlighting speed\n";

// An empty language means that none was named, so --language= with nothing after it also leaves
// the choice to the editor's rules.
struct Options {
    std::string language;
    std::string file;
    bool summary = false;
    bool explain = false;
};

// Carries every failure the user is told about, from a bad argument to an unreadable file or
// unknown language. It has no std::exception base, so only a handler that names it, such as the
// one in Run, catches it.
struct UsageError {
    std::string message;
};

Options ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The order of the tests matters. A --language without a following value fails its own
        // test and falls through to the one for a leading dash, which rejects it. The same test
        // rejects a file name such as -x, which has to be given as ./-x. When an option is
        // repeated, the last value wins; a second file is an error.
        if (arg == "--summary")
            options.summary = true;
        else if (arg == "--explain")
            options.explain = true;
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

// The file mapped into memory: mapping spares the copy a read would make of a large file.
class FileLines {
public:
    FileLines() = default;
    // The destructor unmaps the pages, so a copy would unmap them twice. Deleting the copy
    // operations also leaves the class without a move, which is why LoadLines fills an object its
    // caller owns.
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    ~FileLines()
    {
        // mapped_ is non-null only once text_ covers the whole mapping, so text_.size() is the
        // length that was mapped.
        if (mapped_ != nullptr)
            ::munmap(mapped_, text_.size());
    }

    // Call it once per object: a second call would overwrite mapped_ without releasing the first
    // mapping. Throws EFileError when the mapping fails.
    void Load(const std::string& file)
    {
        struct stat st {};
        const TFileDescriptor fd = OpenRegularFileForReading(file, "open file", st);
        const auto size = static_cast<std::size_t>(st.st_size);
        // mmap rejects a length of zero, so an empty file gets no mapping and Text() stays an
        // empty view.
        if (size > 0) {
            // The mapping outlives the descriptor, so fd may close when Load returns. MAP_POPULATE
            // reads the pages in up front, which keeps most of the disk reading out of the time
            // PrintSummary measures.
            mapped_ = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd.Get(), 0);
            if (mapped_ == MAP_FAILED) {
                // MAP_FAILED is not a null pointer; without this reset the destructor would try to
                // unmap it.
                mapped_ = nullptr;
                throw EFileError(FileErrorText("read file", file, errno));
            }
            text_ = std::string_view(static_cast<const char*>(mapped_), size);
        }
    }

    // The view points into the mapping and must not be used after this object is gone.
    [[nodiscard]] std::string_view Text() const noexcept { return text_; }

private:
    void* mapped_ = nullptr;
    std::string_view text_;
};

void LoadLines(const std::string& file, FileLines& loaded)
{
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw UsageError{"'" + file + "' is a directory"};
    if (!std::filesystem::exists(file, ec))
        throw UsageError{"'" + file + "' does not exist"};
    // Run does not catch EFileError, so the error is turned into a UsageError that keeps its text.
    try {
        loaded.Load(file);
    } catch (const EFileError& e) {
        throw UsageError{e.what()};
    }
}

// The module's highlighters, as the application holds them.
class ModuleHighlighters {
public:
    // components_ is built first and owns the highlighters; list_ is then filled from it. The
    // members have to stay declared in this order.
    ModuleHighlighters() : components_(CreateHighlighterComponents()) { CollectHighlighters(components_, list_, false); }

    [[nodiscard]] const THighlighterItems& List() const noexcept { return list_; }

private:
    std::vector<std::unique_ptr<TCustomHighlighter>> components_;
    THighlighterItems list_;
};

// Each class is instantiated just to ask for its language name. The result starts with a line
// break, so it can follow a colon directly.
std::string KnownLanguages()
{
    std::string known;
    const THighlighterList& classes = HighlighterClasses();
    for (int i = 0; i < classes.Count(); ++i)
        known.append("\n  ").append(classes.Items(i).Create()->LanguageName());
    return known;
}

// --language names a class, with its own defaults.
std::unique_ptr<TCustomHighlighter> HighlighterOfLanguage(const std::string& language)
{
    const THighlighterList& classes = HighlighterClasses();
    for (int i = 0; i < classes.Count(); ++i) {
        auto highlighter = classes.Items(i).Create();
        if (codepage::AnsiSameText(highlighter->LanguageName(), language))
            return highlighter;
    }
    throw UsageError{"unknown language '" + language + "'; known languages:" + KnownLanguages()};
}

// The language the application would highlight the file in, and why.
THighlighterChoice ChooseAsTheApplication(const ModuleHighlighters& module, const std::string& file,
                                          const FileLines& loaded)
{
    TChoiceFile choiceFile;
    choiceFile.FileName = file;
    TakeChoiceLines(loaded.Text(), choiceFile);
    return ChooseHighlighter(choiceFile, ChoiceLanguages(module.List()));
}

// Runs the highlighter over every line the way the editor does: lines are cut at CR LF, LF or CR
// (a final break makes no empty line), and each is scanned from the range state the previous one
// ended in. Gives the number of lines.
template <class Sink>
std::int32_t HighlightLines(TCustomHighlighter& highlighter, const FileLines& loaded, Sink&& sink)
{
    // Clears the state an earlier run may have left; from here on the highlighter itself carries
    // it from line to line.
    highlighter.ResetRangeState();
    std::string_view rest = loaded.Text();
    std::int32_t line = 0;
    // Line numbers passed to the sink count from 0. For "a\r\nb\n" the first cut removes 1 + 2
    // bytes and the second 1 + 1, which leaves nothing, so the result is 2. An empty file gives 0.
    for (; !rest.empty(); ++line) {
        const TLineCut cut = CutLine(rest);
        highlighter.StartLine(rest.substr(0, cut.length), line);
        // Every token is stepped through to the line's end, so that the next line starts in the
        // right state. An empty line calls the sink not once but still goes through StartLine.
        for (; !highlighter.AtLineEnd(); highlighter.NextToken())
            sink(line, highlighter);
        rest.remove_prefix(cut.length + cut.breakLength);
    }
    return line;
}

void PrintTokens(TCustomHighlighter& highlighter, const FileLines& loaded)
{
    HighlightLines(highlighter, loaded, [](std::int32_t line, TCustomHighlighter& h) {
        const std::string text =
            FormatToken(line + 1, h.TokenStart(), h.TokenText(), h.TokenKind(), AttributeNameOf(h.TokenAttribute()));
        // Written by length, so a zero byte in the text would not cut the output short.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    });
}

// One row of the summary, identified by the attribute's address and not its name.
struct AttributeCount {
    const THighlighterAttributes* attribute;
    std::uint64_t tokens = 0;
    std::uint64_t bytes = 0;
};

void PrintSummary(TCustomHighlighter& highlighter, const FileLines& loaded, const std::string& file)
{
    std::vector<AttributeCount> counts;
    std::uint64_t tokens = 0;
    // The measured time covers cutting the lines and the counting in the lambda as well as the
    // highlighter's own work.
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t lines = HighlightLines(highlighter, loaded, [&](std::int32_t, TCustomHighlighter& h) {
        const THighlighterAttributes* attribute = h.TokenAttribute();
        // A linear search that keeps the rows in the order in which the attributes first occur in
        // the file.
        auto it = counts.begin();
        while (it != counts.end() && it->attribute != attribute)
            ++it;
        if (it == counts.end())
            it = counts.insert(it, AttributeCount{attribute});
        ++it->tokens;
        it->bytes += h.TokenText().size();
        ++tokens;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The size of the whole file, line breaks included. The breaks are never passed to the
    // highlighter, so no attribute's row counts them.
    const auto bytes = static_cast<std::uint64_t>(loaded.Text().size());
    std::printf("file        %s\nlanguage    %s\nlines       %d\nbytes       %llu\ntokens      %llu\n", file.c_str(),
                highlighter.LanguageName().c_str(), lines, static_cast<unsigned long long>(bytes),
                static_cast<unsigned long long>(tokens));
    std::printf("%-24s %12s %14s\n", "attribute", "tokens", "bytes");
    for (const AttributeCount& c : counts)
        std::printf("%-24s %12llu %14llu\n", std::string(AttributeNameOf(c.attribute)).c_str(),
                    static_cast<unsigned long long>(c.tokens), static_cast<unsigned long long>(c.bytes));
    // A megabyte is 1e6 bytes here: 5,000,000 bytes in 0.25 s print as 20.0 MB/s. A clock
    // difference of zero prints 0.0 instead of dividing by zero.
    std::printf("highlighting %.3f s, %.1f MB/s\n", seconds,
                seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0);
}

int Run(int argc, char** argv)
{
    try {
        const Options options = ParseArguments(argc, argv);
        FileLines loaded;
        LoadLines(options.file, loaded);
        const ModuleHighlighters module;
        std::unique_ptr<TCustomHighlighter> named;
        // Does not own: it points into named or into module, both of which live until the end of
        // the try block.
        TCustomHighlighter* highlighter = nullptr;
        std::string explanation;
        if (!options.language.empty()) {
            named = HighlighterOfLanguage(options.language);
            highlighter = named.get();
            explanation = highlighter->LanguageName() + ": --language \"" + options.language + "\"";
        } else {
            const THighlighterChoice choice = ChooseAsTheApplication(module, options.file, loaded);
            // Null when the list has no highlighter for the chosen language; the file then counts
            // as plain text.
            highlighter = HighlighterNamed(module.List(), choice.LanguageName);
            explanation = (highlighter ? highlighter->LanguageName() : std::string("plain text")) + ": " +
                          ChoiceRuleText(choice);
            // Plain text is an error only without --explain. With it, the explanation is itself
            // the answer, and the run ends with 0 after printing it, even if --summary was given.
            if (!highlighter && !options.explain)
                throw UsageError{"'" + options.file + "' is plain text (" + ChoiceRuleText(choice) +
                                 "); choose a highlighter with --language:" + KnownLanguages()};
        }
        if (options.explain)
            std::printf("%s\n", explanation.c_str());
        if (!highlighter)
            return 0;
        if (options.summary)
            PrintSummary(*highlighter, loaded, options.file);
        else
            PrintTokens(*highlighter, loaded);
        return 0;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vormelin-tokens: %s\n%s", e.message.c_str(), kUsage);
        return kUsageError;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "vormelin-tokens: out of memory\n");
        return kUsageError;
    }
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv) { return vor::Run(argc, argv); }
