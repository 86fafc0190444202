// Highlighting speed on hostile single lines: every registered highlighter over one long line of
// each shape that has made a scanner look back or ahead once per character (runs of one
// punctuation character, the same alternating with a letter, opening brackets without closers,
// quotes with backslashes, comment openers without closers). A line is scanned from the start
// state and from every range state the highlighter can carry, since a line continuing a comment
// or string takes other routines. The editor rescans a line on every change, so the slowest cell
// decides whether typing into such a line freezes the window. Target: 50 MB/s in every cell.
//
// usage: bench_pathological [--size BYTES] [--only LANGUAGE|CLASS] [--shape NAME] [--min-mbs N] [--csv FILE]
// Prints one row per highlighter: the slowest shape and its speed, then every cell below the
// target; --csv writes every cell (highlighter, shape, slowest state's MB/s). The exit status is 1
// when any cell misses the target.
#include <time.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"

namespace vor {
namespace {

struct TShape {
    std::string name;
    std::string unit;  // repeated to the line's length
};

std::vector<TShape> PathologicalShapes()
{
    std::vector<TShape> shapes;
    for (int c = 33; c < 127; ++c) {
        if (std::isalnum(c))
            continue;
        const std::string ch(1, static_cast<char>(c));
        shapes.push_back({"run " + ch, ch});
        shapes.push_back({"alternating " + ch + "a", ch + "a"});
        shapes.push_back({"spaced " + ch + " ", ch + " "});
    }
    for (const char* unit : {"\\\"", "\\'", "\\`", "\"\\", "'\\", "`\\", "(*", "/*", "{*", "<!--", "--[[", "<?", "<%",
                             "${", "$(", "#{", "@\"", "r\"", "0x", "1.", "1e", "&#", "[[", "((", "{{", "\\\\\"", "''\"",
                             "a.", "a_", "#a", "$a", "%a", "&a", "@a", "a\t", "\xE4", "\xC3\xA4", "\x81\x40"})
        shapes.push_back({std::string("unit ") + unit, unit});
    shapes.push_back({"spaces", " "});
    shapes.push_back({"letters", "a"});
    shapes.push_back({"digits", "1"});
    shapes.push_back({"NULs", std::string(1, '\0')});
    return shapes;
}

std::string LineOf(const std::string& unit, std::size_t size)
{
    std::string line = unit;
    while (line.size() < size)
        line += line;
    line.resize(size);
    return line;
}

// The range states a highlighter reaches on short lines of the shapes, line after line from the
// start state: the states a long line can begin in (at most kMaxStates of them).
std::set<std::int32_t> ReachableStates(TCustomHighlighter& h, const std::vector<TShape>& shapes)
{
    constexpr std::size_t kMaxStates = 16;
    h.ResetRangeState();
    std::set<std::int32_t> states{h.RangeState()};
    std::vector<std::int32_t> pending{h.RangeState()};
    while (!pending.empty() && states.size() < kMaxStates) {
        const std::int32_t from = pending.back();
        pending.pop_back();
        for (const TShape& shape : shapes) {
            for (std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
                h.SetRangeState(from);
                h.StartLine(LineOf(shape.unit, length), 0);
                h.SkipToLineEnd();
                if (states.insert(h.RangeState()).second)
                    pending.push_back(h.RangeState());
            }
        }
    }
    return states;
}

// The scanning thread's own time: on a shared machine the wall clock also counts the waits for a
// core, which have nothing to do with the scanner.
double ThreadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ScanOnceMBs(TCustomHighlighter& h, std::int32_t state, const std::string& line)
{
    const double start = ThreadCpuSeconds();
    h.SetRangeState(state);
    h.StartLine(line, 0);
    // What the editor reads of each token, summed so that none of it is left out.
    std::size_t sum = 0;
    for (; !h.AtLineEnd(); h.NextToken())
        sum += static_cast<std::size_t>(h.TokenStart()) + reinterpret_cast<std::uintptr_t>(h.TokenAttribute());
    const double seconds = ThreadCpuSeconds() - start;
    if (sum == 0)
        std::abort();
    return static_cast<double>(line.size()) / 1e6 / std::max(seconds, 1e-9);
}

// The best of up to five scans: caches and other programs on the machine disturb single ones.
// A scan twice as fast as the target needs no second look.
double ScanMBs(TCustomHighlighter& h, std::int32_t state, const std::string& line, double target)
{
    double best = 0;
    for (int round = 0; round < 5 && best < 2 * target; ++round)
        best = std::max(best, ScanOnceMBs(h, state, line));
    return best;
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    std::size_t size = 5'000'000;
    std::string only;
    std::string csvPath;
    std::string onlyShape;
    double target = 50.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--size") == 0)
            size = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--min-mbs") == 0)
            target = std::strtod(argv[i + 1], nullptr);
        else if (std::strcmp(argv[i], "--shape") == 0)
            onlyShape = argv[i + 1];
        else if (std::strcmp(argv[i], "--csv") == 0)
            csvPath = argv[i + 1];
    }
    std::FILE* csv = csvPath.empty() ? nullptr : std::fopen(csvPath.c_str(), "w");
    const std::vector<vor::TShape> shapes = vor::PathologicalShapes();
    const vor::THighlighterList& classes = vor::HighlighterClasses();
    bool allMet = true;
    std::printf("%-28s %10s  %s\n", "highlighter", "min MB/s", "slowest shape (state)");
    for (int i = 0; i < classes.Count(); ++i) {
        std::unique_ptr<vor::TCustomHighlighter> h = classes.Items(i).Create();
        if (!only.empty() && h->LanguageName() != only && classes.Items(i).ClassName != only)
            continue;
        const std::set<std::int32_t> states = vor::ReachableStates(*h, shapes);
        double slowest = 1e30;
        std::string slowestName;
        std::vector<std::string> misses;
        for (const vor::TShape& shape : shapes) {
            if (!onlyShape.empty() && shape.name != onlyShape)
                continue;
            const std::string line = vor::LineOf(shape.unit, size);
            double shapeSlowest = 1e30;
            for (std::int32_t state : states) {
                const double mbs = vor::ScanMBs(*h, state, line, target);
                shapeSlowest = std::min(shapeSlowest, mbs);
                const std::string cell = "'" + shape.name + "' (" + std::to_string(state) + ")";
                if (mbs < slowest) {
                    slowest = mbs;
                    slowestName = cell;
                }
                if (mbs < target)
                    misses.push_back(cell + " " + std::to_string(mbs));
            }
            if (csv)
                std::fprintf(csv, "%s\t%s\t%.1f\n", h->LanguageName().c_str(), shape.name.c_str(), shapeSlowest);
        }
        std::printf("%-28s %10.1f  %s  [%zu states]\n", h->LanguageName().c_str(), slowest, slowestName.c_str(),
                    states.size());
        for (const std::string& miss : misses)
            std::printf("    below target: %s\n", miss.c_str());
        std::fflush(stdout);
        allMet = allMet && misses.empty();
    }
    if (csv)
        std::fclose(csv);
    return allMet ? 0 : 1;
}
