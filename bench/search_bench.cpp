// Times the search passes over every line of a loaded file: the engine line by line, the walk the
// editor's search makes (the block search naming the lines to give the engine), and the editor's
// count of every occurrence (Find All).
// Usage: search_bench FILE FLAGS PATTERN [FLAGS PATTERN ...]
// FLAGS: i ignore case, w whole word, b last line first, e every line edited first (each its own
// string, as after a replacement on every line; stays so for the later cases), - none.
// Prints per case: flags, pattern, best ms of 5 of the line-by-line pass, of the block pass and of
// the count, occurrences, lines with occurrences. The passes must agree, or it fails.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

#include "editor/customvoredit.h"
#include "editor/linebufferblocks.h"
#include "nullhost.h"
#include "platform/fontmetrics.h"
#include "search/blocksearch.h"
#include "search/editsearch.h"

namespace {

using namespace vor;

class CellMetrics : public IFontMetrics {
public:
    TCellSize CellSize(const TFont&, TFontStyles) const override { return TCellSize{8, 16}; }
    bool IsFixedPitch(const TFont&) const override { return true; }
};

struct PassResult {
    std::int64_t occurrences = 0;
    std::int64_t lines = 0;
    std::int64_t positionSum = 0;

    void Add(TVorEditSearch& engine, std::int32_t n, bool backwards)
    {
        if (n == 0)
            return;
        ++lines;
        occurrences += n;
        for (std::int32_t i = 0; i < n; ++i)
            positionSum += engine.MatchAt(backwards ? n - 1 - i : i);
    }
    bool operator==(const PassResult&) const = default;
};

// Lines in the order of the search, and the matches of each in that order too.
PassResult LinePass(const TVorEditStringList& lines, TVorEditSearch& engine, bool backwards)
{
    PassResult result;
    const std::int32_t count = lines.Count();
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t line = backwards ? count - 1 - k : k;
        result.Add(engine, engine.FindAllInLine(lines.LineView(line)), backwards);
    }
    return result;
}

PassResult BlockPass(const TVorEditStringList& lines, TVorEditSearch& engine, bool backwards)
{
    PassResult result;
    const TVorLineBufferBlocks blocks(lines);
    TVorBlockSearch search;
    if (!search.Prepare(engine.Pattern(), engine.WidestFold()))
        return LinePass(lines, engine, backwards);
    const std::int32_t last = lines.Count() - 1;
    if (backwards) {
        for (std::int32_t line = search.PreviousLine(blocks, 0, last); line >= 0;
             line = search.PreviousLine(blocks, 0, line - 1))
            result.Add(engine, engine.FindAllInLine(lines.LineView(line)), true);
    } else {
        for (std::int32_t line = search.NextLine(blocks, 0, last); line <= last;
             line = search.NextLine(blocks, line + 1, last))
            result.Add(engine, engine.FindAllInLine(lines.LineView(line)), false);
    }
    return result;
}

double BestMs(const std::function<void()>& pass)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s FILE FLAGS PATTERN [FLAGS PATTERN ...]\n", argv[0]);
        return 2;
    }
    CellMetrics metrics;
    bench::NullHost host;
    TVorEdit edit(metrics);
    edit.SetHost(&host);
    edit.Lines().LoadFromFile(argv[1]);
    edit.SetEncoding(edit.Lines().LoadedEncoding());
    const TVorEditStringList& lines = edit.Lines();
    bool everyLineEdited = false;
    for (int arg = 2; arg + 1 < argc; arg += 2) {
        const std::string_view flags = argv[arg];
        const std::string pattern = argv[arg + 1];
        TVorEditSearch engine;
        engine.SetPattern(pattern);
        engine.SetEncoding(edit.Encoding());
        engine.SetCaseSensitive(flags.find('i') == std::string_view::npos);
        engine.SetWholeWordOnly(flags.find('w') != std::string_view::npos);
        const bool backwards = flags.find('b') != std::string_view::npos;
        if (flags.find('e') != std::string_view::npos && !everyLineEdited) {
            TVorEditStringList& edited = edit.Lines();
            for (std::int32_t i = 0; i < edited.Count(); ++i)
                edited.Put(i, edited.Get(i));
            everyLineEdited = true;
        }
        PassResult byLine;
        PassResult byBlock;
        const double lineMs = BestMs([&] { byLine = LinePass(lines, engine, backwards); });
        const double blockMs = BestMs([&] { byBlock = BlockPass(lines, engine, backwards); });
        TVorSearchReplaceOptions options;
        if (engine.CaseSensitive())
            options.Include(TVorSearchReplaceOption::sroMatchCase);
        if (engine.WholeWordOnly())
            options.Include(TVorSearchReplaceOption::sroWholeWord);
        std::int64_t counted = 0;
        const double countMs = BestMs([&] { counted = edit.CountMatches(pattern, options); });
        if (!(byLine == byBlock)) {
            std::fprintf(stderr, "%s %s: the block pass found other occurrences\n", argv[arg], argv[arg + 1]);
            return 1;
        }
        std::printf("%s %s %.1f %.1f %.1f %lld %lld %lld\n", argv[arg], argv[arg + 1], lineMs, blockMs, countMs,
                    static_cast<long long>(byLine.occurrences), static_cast<long long>(byLine.lines),
                    static_cast<long long>(counted));
    }
    return 0;
}
