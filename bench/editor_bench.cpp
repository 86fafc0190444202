// The editor with the Pascal highlighter on a large file: attaching it (a full range scan) and
// single-line changes near the top, one that leaves every range state as it was and one that opens
// a comment closed ten lines further down. Compares a 2.5 M-line buffer with a 1 000-line one.
#include <chrono>
#include <cstdio>
#include <string>

#include "editor/customvoredit.h"
#include "highlight/lang/pascal.h"
#include "platform/fontmetrics.h"

namespace {

using Clock = std::chrono::steady_clock;

class FixedMetrics : public vor::IFontMetrics {
public:
    vor::TCellSize CellSize(const vor::TFont&, vor::TFontStyles) const override { return {8, 16}; }
    bool IsFixedPitch(const vor::TFont&) const override { return true; }
};

// Twelve lines a routine; line 10 holds a stray closing brace, so a comment opened on line 0 of a
// routine closes ten lines later.
const char* const kRoutine[] = {
    "procedure Step; { one routine }", "var i: Integer;", "begin", "  i := i + 1; // count",
    "  i := i * 2; // double",          "  if i > 10 then", "    i := 0;",  "  Write(i, 'done');",
    "  while i < 5 do Inc(i);",         "  i := i - 1;",  "  i := 0; } stray", "end;",
};
constexpr int kRoutineLines = 12;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Run(int lines)
{
    FixedMetrics metrics;
    vor::TVorEdit edit(metrics);
    std::size_t bytes = 0;
    edit.Lines().BeginUpdate();
    for (int i = 0; i < lines; ++i) {
        const char* text = kRoutine[i % kRoutineLines];
        bytes += std::char_traits<char>::length(text) + 1;
        edit.Lines().Add(text);
    }
    edit.Lines().EndUpdate();

    vor::TPasHighlighter highlighter;
    auto start = Clock::now();
    edit.SetHighlighter(&highlighter);
    const double attach = Microseconds(Clock::now() - start);

    constexpr int kChanges = 2000;
    start = Clock::now();
    for (int k = 0; k < kChanges; ++k)
        edit.Lines().Put(3 + kRoutineLines * (k / 2 % 40), k % 2 ? "  i := i + 1; // count" : "  i := i + 2; // more");
    const double neutral = Microseconds(Clock::now() - start) / kChanges;

    start = Clock::now();
    for (int k = 0; k < kChanges; ++k)
        edit.Lines().Put(kRoutineLines * (k / 2 % 40 + 1), k % 2 ? kRoutine[0] : "procedure Step; { open");
    const double comment = Microseconds(Clock::now() - start) / kChanges;

    std::printf("%9d lines, %6.1f MB: attach %9.1f ms (%6.1f MB/s); one-line change %6.2f us, "
                "comment over 10 lines %6.2f us\n",
                lines, static_cast<double>(bytes) / 1e6, attach / 1000, static_cast<double>(bytes) / attach,
                neutral, comment);
    edit.SetHighlighter(nullptr);
}

}  // namespace

int main()
{
    Run(1000);
    Run(2500000);
    return 0;
}
