// Highlighting throughput: every line of a file scanned and its tokens walked, with the range
// state stored per line and carried over as the editor does. Files are named on the command line
// after the benchmark flags; the counters give the peak memory the highlighting passes add.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "highlight/lang/pascal.h"
#include "text/stringlist.h"

namespace vor {
namespace {

double PeakRssBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void HighlightFile(benchmark::State& state, const std::string& file)
{
    TVorEditStringList lines;
    lines.LoadFromFile(file);
    const double fileSize = static_cast<double>(std::filesystem::file_size(file));
    TPasHighlighter highlighter;
    const double peakBefore = PeakRssBytes();
    std::uint64_t tokens = 0;
    for (auto _ : state) {
        highlighter.ResetRangeState();
        for (std::int32_t i = 0; i < lines.Count(); ++i) {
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
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["added_peak_MB"] = (PeakRssBytes() - peakBefore) / 1e6;
    state.counters["added_peak_per_file"] = (PeakRssBytes() - peakBefore) / fileSize;
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_highlight [benchmark flags] PASCAL_FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        benchmark::RegisterBenchmark(("PascalLineByLine/" + std::filesystem::path(file).filename().string()).c_str(),
                                     [file](benchmark::State& state) { vor::HighlightFile(state, file); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
