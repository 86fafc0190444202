// Display columns on a long line are counted on from a kept place, not from the line's start: a
// random session of typing, deleting, undoing, lines exchanged and replaced, tab widths changed must
// never let a kept place outlive the text it was counted on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "text/charsteps.h"

namespace vor::testing {
namespace {

// The column of display cell `display`, found by a fresh editor that has kept nothing.
std::int32_t FreshColumnAt(const std::string& line, std::int64_t display, std::int32_t tabWidth, TTextEncoding encoding)
{
    FakeFontMetrics metrics;
    TVorEdit fresh{metrics};
    fresh.SetTabWidth(tabWidth);
    fresh.SetEncoding(encoding);
    fresh.Lines().Add(line);
    return fresh.DisplayToLogical(TPoint{static_cast<std::int32_t>(display), 1}).X;
}

class EditorLongLine : public EditorTest {};

TEST_F(EditorLongLine, ColumnsAlwaysMatchACountFromTheLineStart)
{
    const std::vector<std::string> pieces{"a", "b c", "\t", "\xC3\xA9", "\xCC\x81", "\xE6\xBC\xA2", "\xF0\x9F\x91\x8D",
                                          "\xEF\xB8\x8F", "\xE2\x80\x8D"};
    std::mt19937 rng(28);
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1252}) {
        edit.SetEncoding(encoding);
        const auto randomLine = [&] {
            std::string line;
            while (line.size() < 30000)
                line += pick(5) == 0 ? pieces[pick(pieces.size())] : std::string(pick(40) + 1, 'x');
            return line;
        };
        edit.Lines().SetText(randomLine() + "\nshort\n" + randomLine());
        for (int step = 0; step < 400; ++step) {
            const auto y = static_cast<std::int32_t>(pick(static_cast<std::size_t>(edit.Lines().Count()))) + 1;
            const auto length = static_cast<std::int32_t>(edit.Lines().LineView(y - 1).size());
            switch (pick(10)) {
            case 0:
                edit.Lines().Exchange(0, edit.Lines().Count() - 1);
                break;
            case 1:
                edit.Lines().Put(y - 1, std::string(edit.Lines().LineView(y - 1).substr(0, pick(length + 1))) + "\tz");
                break;
            case 2:
                edit.SetTabWidth(static_cast<std::int32_t>(pick(2)) * 4 + 2);
                break;
            case 3:
                edit.Undo();
                break;
            case 4:
                edit.ProcessCommand(ecDeleteLastChar, '\0');
                break;
            case 5:
                edit.ProcessCommand(ecDeleteChar, '\0');
                break;
            case 6:
                edit.SetCaretXY(TPoint{static_cast<std::int32_t>(pick(length + 1)) + 1, y});
                break;
            default:
                for (const char c : pieces[pick(pieces.size())])
                    edit.ProcessCommand(ecChar, c);
            }
            // Around the caret, where the kept place lies, and anywhere.
            const TPoint caret = edit.CaretXY();
            const std::string line(edit.Lines().LineView(caret.Y - 1));
            for (const std::int32_t x : {caret.X, caret.X - 3, static_cast<std::int32_t>(pick(line.size() + 2)) + 1}) {
                const std::int64_t cells = charsteps::CellsBefore(line, x, edit.TabWidth(), encoding);
                ASSERT_EQ(edit.LogicalToDisplay(TPoint{x, caret.Y}).X, cells + 1) << "step " << step << " x " << x;
                ASSERT_EQ(edit.DisplayToLogical(TPoint{static_cast<std::int32_t>(cells + 1), caret.Y}).X,
                          FreshColumnAt(line, cells + 1, edit.TabWidth(), encoding))
                    << "step " << step << " x " << x;
            }
        }
    }
}

}  // namespace
}  // namespace vor::testing
