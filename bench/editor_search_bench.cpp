// Times the editor's search and replace over a whole file: find-next of a rare word from the top,
// then replace-all of a frequent word, without prompts and with the default undo limit.
// Usage: editor_search_bench FILE RARE FREQUENT REPLACEMENT
// Prints: "find <ms> <line>", "replace <ms> <count> <undo items> <rss growth MB> <lines>",
// "buffer <rss growth MB>" (the same lines rewritten in a bare line buffer).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "editor/customvoredit.h"
#include "nullhost.h"
#include "platform/fontmetrics.h"

namespace {

using namespace vor;

// A window of 80 × 25 cells that draws nothing, so the timing covers the editor alone.
class CellMetrics : public IFontMetrics {
public:
    TCellSize CellSize(const TFont&, TFontStyles) const override { return TCellSize{8, 16}; }
    bool IsFixedPitch(const TFont&) const override { return true; }
};

// Resident set size in MB, from /proc.
double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILE RARE FREQUENT REPLACEMENT\n", argv[0]);
        return 2;
    }
    CellMetrics metrics;
    bench::NullHost host;
    TVorEdit edit(metrics);
    edit.SetHost(&host);
    edit.Lines().LoadFromFile(argv[1]);

    double findMs = 1e300;
    for (int run = 0; run < 5; ++run) {
        edit.SetCaretXY(TPoint{1, 1});
        const auto start = std::chrono::steady_clock::now();
        edit.SearchReplaceText(argv[2], "", {});
        findMs = std::min(findMs, MsSince(start));
    }
    std::printf("find %.1f %d\n", findMs, edit.CaretY());

    const double before = ResidentMb();
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t count = edit.SearchReplaceText(
        argv[3], argv[4], {TVorSearchReplaceOption::sroReplaceAll, TVorSearchReplaceOption::sroEntireScope});
    const double replaceMs = MsSince(start);
    std::printf("replace %.0f %d %d %.1f %d\n", replaceMs, count, edit.UndoList().ItemCount(), ResidentMb() - before,
                edit.Lines().Count());

    // What the line buffer alone adds when every line with an occurrence is written anew: the
    // editor's growth beyond it would be something else that grows with the replacements.
    TVorEditStringList lines;
    lines.LoadFromFile(argv[1]);
    const double loaded = ResidentMb();
    const std::string frequent = argv[3];
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        std::string text(lines.LineView(i));
        bool changed = false;
        for (std::size_t at = text.find(frequent); at != std::string::npos; at = text.find(frequent, at)) {
            text.replace(at, frequent.size(), argv[4]);
            at += std::strlen(argv[4]);
            changed = true;
        }
        if (changed)
            lines.Put(i, std::move(text));
    }
    std::printf("buffer %.1f\n", ResidentMb() - loaded);
    return 0;
}
