// Printing and exporting throughput on one file (the argument after the benchmark flags): the HTML
// page written with the file's language (chosen by its name), and the pages laid out at 80 cells
// by 60 rows. Bytes per second are of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "highlight/highlighter.h"
#include "highlight/highlighterchoice.h"
#include "highlight/highlighterlist.h"
#include "render/htmlexport.h"
#include "render/printlayout.h"
#include "text/stringlist.h"

namespace vor {
namespace {

// Set once by main before any benchmark runs; both benchmark functions read it, as they are
// registered with no argument but the state.
std::string fileName;

// Creates a highlighter of each class in list order and returns the first whose default filter
// holds the file's extension, so the list order decides between several matches. Null means no
// class matched, and the caller then labels the run "plain".
std::unique_ptr<TCustomHighlighter> HighlighterFor(const std::string& file)
{
    const THighlighterList& classes = HighlighterClasses();
    const std::string extension = std::filesystem::path(file).extension().string();
    for (int i = 0; i < classes.Count(); ++i)
        if (auto h = classes.Items(i).Create(); h->DefaultFilter().find("*" + extension) != std::string::npos)
            return h;
    return nullptr;
}

void ExportHtmlPage(benchmark::State& state)
{
    TVorEditStringList lines;
    lines.LoadFromFile(fileName);
    const auto highlighter = HighlighterFor(fileName);
    THtmlExportOptions options;
    options.Title = fileName;
    options.LineNumbers = true;
    // Known only after LoadFromFile, so the load has to come first.
    options.Encoding = lines.LoadedEncoding();
    std::size_t written = 0;
    for (auto _ : state) {
        // Reset on each pass so that page_bytes is the size of one page, not the sum over all
        // iterations.
        written = 0;
        // The sink only adds up sizes, which keeps disk writes out of the measured time.
        ExportHtml(lines, highlighter.get(), options, [&](std::string_view piece) { written += piece.size(); });
    }
    // Ten iterations over a 2,000,000-byte file count as 20,000,000 bytes, whatever the size of
    // the page written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(fileName)));
    state.counters["page_bytes"] = static_cast<double>(written);
    state.SetLabel(highlighter ? highlighter->LanguageName() : "plain");
}

void PaginatePages(benchmark::State& state)
{
    TVorEditStringList lines;
    lines.LoadFromFile(fileName);
    TPrintGeometry geometry;
    geometry.Columns = 80;
    geometry.RowsPerPage = 60;
    std::int32_t pages = 0;
    for (auto _ : state) {
        // Built anew inside the loop, so every iteration paginates from scratch and the time
        // includes constructing the layout.
        TPrintLayout layout(lines, geometry);
        layout.Paginate();
        pages = layout.PageCount();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(fileName)));
    state.counters["pages"] = pages;
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    // Removes the benchmark flags it recognises from argv, so the check below expects just the
    // program name and the file.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_print [benchmark flags] FILE\n");
        return 2;
    }
    vor::fileName = argv[1];
    benchmark::RegisterBenchmark("ExportHtml", vor::ExportHtmlPage)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Paginate", vor::PaginatePages)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
