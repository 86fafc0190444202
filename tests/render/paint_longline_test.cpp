// Painting a window far into a long highlighted line goes on from places noted inside the line:
// after edits anywhere on it, what is drawn is what a walk from the line's start draws.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "highlight/lang/pascal.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class PaintLongLine : public PaintTest {
protected:
    PaintLongLine()
    {
        pascal.DefaultAttribute(arKeyword)->SetForeground(clNavy);
        pascal.DefaultAttribute(arComment)->SetForeground(clGreen);
        pascal.DefaultAttribute(arString)->SetForeground(clRed);
        edit.SetHighlighter(&pascal);
        edit.SetMaxLeftCharCeiling(std::numeric_limits<std::int32_t>::max() - 2);
        edit.SetOptions(edit.Options().Include(TVorEditorOption::eoAutoSizeMaxLeftChar));
    }
    ~PaintLongLine() override { edit.SetHighlighter(nullptr); }
    // The window's first row: characters and their colours.
    std::string Shown()
    {
        PaintAll();
        return Text(0, 40) + "|" + Ink(0, 40);
    }
    TPasHighlighter pascal;
};

TEST_F(PaintLongLine, WindowsFarIntoTheLineMatchAWalkFromItsStart)
{
    std::mt19937 rng(31);
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const std::string pieces[] = {"begin ", "x := 'text'; ", "{ note } ", "(* old *) ", "end; ", "y := 12; "};
    std::string line;
    while (line.size() < 400000)
        line += pieces[pick(std::size(pieces))];
    edit.Lines().SetText(line + "\nend.");
    // Edits that open and close comments and strings far before the window change its colours.
    const std::string typed[] = {"{", "}", "'", "(*", "*)", "x"};
    for (int step = 0; step < 40; ++step) {
        const auto length = static_cast<std::int32_t>(edit.Lines().LineView(0).size());
        const auto at = static_cast<std::int32_t>(pick(static_cast<std::size_t>(length))) + 1;
        edit.SetCaretXY(TPoint{at, 1});
        if (pick(3) == 0) {
            edit.ProcessCommand(ecDeleteLastChar, '\0');
        } else {
            for (const char c : typed[pick(std::size(typed))])
                edit.ProcessCommand(ecChar, c);
        }
        // A window behind the edit, where the kept places would be stale, and one in front of it.
        for (const std::int32_t column : {at + static_cast<std::int32_t>(pick(200000)), std::max(1, at - 150000)}) {
            edit.SetLeftChar(std::min(column, length));
            const std::string resumed = Shown();
            edit.TokenCheckpoints().Clear();
            ASSERT_EQ(resumed, Shown()) << "step " << step << " window at " << edit.LeftChar();
        }
    }
}

}  // namespace
}  // namespace vor::testing
