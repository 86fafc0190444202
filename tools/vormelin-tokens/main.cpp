// vormelin-tokens: prints the tokens of a file as the editor's highlighter sees them, line by line
// with the range state carried over, or with --summary the count per attribute and the speed.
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
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "highlight/tokendump.h"
#include "text/stringlist.h"

namespace vor {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vormelin-tokens [--language NAME] [--summary] FILE\n"
    "  Prints one token per line: line, start column, length, kind, attribute, text.\n"
    "  --language NAME  the highlighter by language name (default: by the file's extension)\n"
    "  --summary        tokens and bytes per attribute, and the highlighting speed\n";

struct Options {
    std::string language;
    std::string file;
    bool summary = false;
};

struct UsageError {
    std::string message;
};

Options ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
    const auto bar = filter.find('|');
    if (bar == std::string_view::npos || extension.empty())
        return false;
    std::string patterns = AsciiLower(filter.substr(bar + 1));
    std::string wanted("*");
    wanted += AsciiLower(extension);
    std::string_view rest = patterns;
    while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        if (rest.substr(0, semicolon) == wanted)
            return true;
        rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
    }
    return false;
}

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
        known.append("\n  ").append(highlighter->LanguageName());
    }
    if (options.language.empty())
        throw UsageError{"no highlighter for the extension '" + extension + "'; choose one with --language:" + known};
    throw UsageError{"unknown language '" + options.language + "'; known languages:" + known};
}

void LoadLines(const std::string& file, TVorEditStringList& lines)
{
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw UsageError{"'" + file + "' is a directory"};
    if (!std::filesystem::exists(file, ec))
        throw UsageError{"'" + file + "' does not exist"};
    try {
        lines.LoadFromFile(file);
    } catch (const EFileError& e) {
        throw UsageError{e.what()};
    }
}

// Runs the highlighter over every line the way the editor does: each line's start state is stored
// with it, and the line is scanned from the state the previous one ended in.
template <class Sink>
void HighlightLines(TCustomHighlighter& highlighter, TVorEditStringList& lines, Sink&& sink)
{
    highlighter.ResetRangeState();
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        lines.SetLineRange(i, highlighter.RangeState());
        highlighter.StartLine(lines.LineView(i), i);
        for (; !highlighter.AtLineEnd(); highlighter.NextToken())
            sink(i, highlighter);
    }
}

void PrintTokens(TCustomHighlighter& highlighter, TVorEditStringList& lines)
{
    HighlightLines(highlighter, lines, [](std::int32_t line, TCustomHighlighter& h) {
        const std::string text =
            FormatToken(line + 1, h.TokenStart(), h.TokenText(), h.TokenKind(), AttributeNameOf(h.TokenAttribute()));
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    });
}

struct AttributeCount {
    const THighlighterAttributes* attribute;
    std::uint64_t tokens = 0;
    std::uint64_t bytes = 0;
};

void PrintSummary(TCustomHighlighter& highlighter, TVorEditStringList& lines, const std::string& file)
{
    std::vector<AttributeCount> counts;
    std::uint64_t tokens = 0;
    const auto start = std::chrono::steady_clock::now();
    HighlightLines(highlighter, lines, [&](std::int32_t, TCustomHighlighter& h) {
        const THighlighterAttributes* attribute = h.TokenAttribute();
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

    std::error_code ec;
    const auto bytes = static_cast<std::uint64_t>(std::filesystem::file_size(file, ec));
    std::printf("file        %s\nlanguage    %s\nlines       %d\nbytes       %llu\ntokens      %llu\n", file.c_str(),
                highlighter.LanguageName().c_str(), lines.Count(), static_cast<unsigned long long>(bytes),
                static_cast<unsigned long long>(tokens));
    std::printf("%-24s %12s %14s\n", "attribute", "tokens", "bytes");
    for (const AttributeCount& c : counts)
        std::printf("%-24s %12llu %14llu\n", std::string(AttributeNameOf(c.attribute)).c_str(),
                    static_cast<unsigned long long>(c.tokens), static_cast<unsigned long long>(c.bytes));
    std::printf("highlighting %.3f s, %.1f MB/s\n", seconds,
                seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0);
}

int Run(int argc, char** argv)
{
    try {
        const Options options = ParseArguments(argc, argv);
        TVorEditStringList lines;
        LoadLines(options.file, lines);
        const auto highlighter = ChooseHighlighter(options);
        if (options.summary)
            PrintSummary(*highlighter, lines, options.file);
        else
            PrintTokens(*highlighter, lines);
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
