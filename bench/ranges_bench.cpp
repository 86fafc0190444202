// Range states on a huge file, worked out for every line at once (the engine's default) and
// lazily (as the application runs): a load followed by the first screen's states, Ctrl+End's
// screen, a character typed on line 1 and a comment opened and closed there, each with the
// window's states read as a paint reads them. For the lazy runs also the idle slices it takes
// to catch up after Ctrl+End. The file is C (the C++ highlighter), such as bench/data/source.txt
// of make_files.sh.
//   bench_ranges FILE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "nullhost.h"
#include "platform/fontmetrics.h"

namespace vor {
namespace {

using TClock = std::chrono::steady_clock;

class TCellMetrics : public IFontMetrics {
public:
    TCellSize CellSize(const TFont&, TFontStyles) const override { return TCellSize{8, 16}; }
    bool IsFixedPitch(const TFont&) const override { return true; }
};

double MsSince(TClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// The states of the window's lines, as painting them asks for them.
void ReadWindow(TVorEdit& edit)
{
    const std::int32_t last = std::min(edit.TopLine() + edit.VisibleLines(), edit.Lines().Count());
    for (std::int32_t line = edit.TopLine(); line <= last; ++line)
        (void)edit.LineStartRange(line - 1);
}

// Types `keys` at the start of line 1, one key at a time with the window read after each, then
// takes them back; the time per key.
double PerKey(TVorEdit& edit, const std::string& keys)
{
    edit.SetCaretXY(TPoint{1, 1});
    const auto start = TClock::now();
    for (const char key : keys) {
        edit.ProcessCommand(ecChar, key);
        ReadWindow(edit);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        edit.ProcessCommand(ecDeleteLastChar, '\0');
        ReadWindow(edit);
    }
    return MsSince(start) / static_cast<double>(2 * keys.size());
}

std::unique_ptr<TCustomHighlighter> CHighlighter()
{
    for (std::int32_t i = 0; i < HighlighterClasses().Count(); ++i)
        if (HighlighterClasses().Items(i).Key == "cpp")
            return HighlighterClasses().Items(i).Create();
    return nullptr;
}

void Run(const std::string& file, bool lazy)
{
    TCellMetrics metrics;
    bench::NullHost host;
    TVorEdit edit{metrics};
    edit.SetHost(&host);
    edit.SetLazyRanges(lazy);
    const auto highlighter = CHighlighter();

    auto start = TClock::now();
    edit.Lines().LoadFromFile(file);
    const double load = MsSince(start);
    edit.SetHighlighter(highlighter.get());
    ReadWindow(edit);
    const double open = MsSince(start);

    start = TClock::now();
    edit.SetTopLine(edit.Lines().Count());
    ReadWindow(edit);
    const double end = MsSince(start);
    int slices = 0;
    start = TClock::now();
    while (edit.ScanRangesSlice([slice = TClock::now()](std::int64_t) { return TClock::now() - slice < std::chrono::milliseconds(5); }))
        ++slices;
    const double catchUp = MsSince(start);

    edit.SetTopLine(1);
    ReadWindow(edit);
    const double key = PerKey(edit, "xxxxxxxxxxxxxxxxxxxx");
    const double comment = PerKey(edit, "/*");
    std::printf("%-6s lines %9d  load %8.1f ms  open to first screen %8.1f ms  Ctrl+End screen %8.2f ms"
                "  catch-up %8.1f ms (%d slices)  key on line 1 %8.3f ms  '/*' on line 1 %8.3f ms per key\n",
                lazy ? "lazy" : "eager", edit.Lines().Count(), load, open, end, catchUp, slices, key, comment);
    edit.SetHighlighter(nullptr);
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_ranges FILE\n");
        return 2;
    }
    const std::string file = argv[1];
    vor::Run(file, false);
    vor::Run(file, true);
    return 0;
}
