// Times the search pass over every line of a file, as the editor's search-and-replace walks it.
// Usage: search_bench FILE FLAGS PATTERN [FLAGS PATTERN ...]
// FLAGS: i ignore case, w whole word, b last line first, - none.
// Prints per case: flags, pattern, best time in ms of 5 passes, occurrences, lines with occurrences.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "search/editsearch.h"
#include "text/stringlist.h"

namespace {

struct PassResult {
    std::int64_t occurrences = 0;
    std::int64_t lines = 0;
    std::int64_t positionSum = 0;
};

// Lines in the order of the search, and the matches of each in that order too.
PassResult SearchPass(const vor::TVorEditStringList& lines, vor::TVorEditSearch& engine, bool backwards)
{
    PassResult result;
    const std::int32_t count = lines.Count();
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t line = backwards ? count - 1 - k : k;
        const std::int32_t n = engine.FindAllInLine(lines.LineView(line));
        if (n == 0)
            continue;
        ++result.lines;
        result.occurrences += n;
        for (std::int32_t i = 0; i < n; ++i)
            result.positionSum += engine.MatchAt(backwards ? n - 1 - i : i);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s FILE FLAGS PATTERN [FLAGS PATTERN ...]\n", argv[0]);
        return 2;
    }
    vor::TVorEditStringList lines;
    lines.LoadFromFile(argv[1]);
    for (int arg = 2; arg + 1 < argc; arg += 2) {
        const std::string_view flags = argv[arg];
        vor::TVorEditSearch engine;
        engine.SetPattern(argv[arg + 1]);
        engine.SetCaseSensitive(flags.find('i') == std::string_view::npos);
        engine.SetWholeWordOnly(flags.find('w') != std::string_view::npos);
        const bool backwards = flags.find('b') != std::string_view::npos;
        double bestMs = 1e300;
        PassResult result;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            result = SearchPass(lines, engine, backwards);
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
            bestMs = elapsed.count() < bestMs ? elapsed.count() : bestMs;
        }
        std::printf("%s %s %.0f %lld %lld\n", argv[arg], argv[arg + 1], bestMs,
                    static_cast<long long>(result.occurrences), static_cast<long long>(result.lines));
    }
    return 0;
}
