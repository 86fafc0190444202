// Highlighting throughput: every line of a file scanned and its tokens walked, with the range
// state stored per line and carried over as the editor does. Each argument after the benchmark
// flags is LANGUAGE=FILE, the language by its highlighter's language name; the counters give the
// peak memory the highlighting passes add.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "text/stringlist.h"

namespace vor {
namespace {

// ru_maxrss counts KiB on Linux, hence the factor 1024. It is a high-water mark for the whole
// process and never falls, so a difference of two readings shows only growth beyond the earlier
// peak.
double PeakRssBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

// The language name is asked of an instance, so a highlighter is created for each class in turn
// and dropped again unless it matches. The first match is handed to the caller; null means that no
// class has this name.
std::unique_ptr<TCustomHighlighter> HighlighterFor(const std::string& language)
{
    const THighlighterList& classes = HighlighterClasses();
    for (int i = 0; i < classes.Count(); ++i)
        if (auto h = classes.Items(i).Create(); codepage::AnsiSameText(h->LanguageName(), language))
            return h;
    return nullptr;
}

void HighlightFile(benchmark::State& state, TCustomHighlighter& highlighter, const std::string& file)
{
    TVorEditStringList lines;
    lines.LoadFromFile(file);
    const double fileSize = static_cast<double>(std::filesystem::file_size(file));
    // Read after the file is loaded, so the line buffer's own text is not counted as memory added
    // by highlighting.
    const double peakBefore = PeakRssBytes();
    std::uint64_t tokens = 0;
    for (auto _ : state) {
        // Without the reset, a comment left open at the end of the file would carry into the next
        // pass and change its tokens.
        highlighter.ResetRangeState();
        for (std::int32_t i = 0; i < lines.Count(); ++i) {
            // What is stored for a line is the state at its start, as left by the line before. It
            // must be read before the tokens are walked, since walking them can change it.
            lines.SetLineRange(i, highlighter.RangeState());
            highlighter.StartLine(lines.LineView(i), i);
            for (; !highlighter.AtLineEnd(); highlighter.NextToken()) {
                benchmark::DoNotOptimize(highlighter.TokenAttribute());
                benchmark::DoNotOptimize(highlighter.TokenStart());
                ++tokens;
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(fileSize) * state.iterations());
    // The count runs over all iterations, so dividing by them gives the tokens of one pass.
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["added_peak_MB"] = (PeakRssBytes() - peakBefore) / 1e6;
    state.counters["added_peak_per_file"] = (PeakRssBytes() - peakBefore) / fileSize;
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    // This takes the benchmark flags it knows out of argv, so the loop below sees just the
    // LANGUAGE=FILE arguments.
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_highlight [benchmark flags] LANGUAGE=FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The first equals sign splits the argument, so a file name may contain further ones.
        // Without any, language becomes the whole argument and the check below rejects it.
        const auto equals = arg.find('=');
        const std::string language = arg.substr(0, equals);
        // Shared ownership, because the registered lambda is copyable and runs in
        // RunSpecifiedBenchmarks, long after this loop's variables are gone.
        std::shared_ptr<vor::TCustomHighlighter> h = vor::HighlighterFor(language);
        if (equals == std::string::npos || !h) {
            std::fprintf(stderr, "bench_highlight: '%s' is not LANGUAGE=FILE with a known language\n", arg.c_str());
            return 2;
        }
        const std::string file = arg.substr(equals + 1);
        const std::string name = "LineByLine/" + language + "/" + std::filesystem::path(file).filename().string();
        benchmark::RegisterBenchmark(name.c_str(), [h, file](benchmark::State& state) { vor::HighlightFile(state, *h, file); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
