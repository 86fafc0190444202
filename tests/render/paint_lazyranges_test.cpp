// Lines painted before their range states are known, and again once the slices have reached them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editor/commenthighlighter.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class PaintLazyRanges : public PaintTest {
protected:
    ~PaintLazyRanges() override { edit.SetHighlighter(nullptr); }
    CommentHighlighter comments;
};

TEST_F(PaintLazyRanges, FarLinesShowTheStateAboveThemUntilTheScanArrives)
{
    // Lines 5 to 59999 lie in a comment (drawn italic); the last lines do not.
    std::string text;
    for (int i = 1; i <= 100000; ++i)
        text += i == 5 ? "{\n" : i == 60000 ? "}\n" : "x\n";
    edit.Lines().SetText(text);
    edit.SetLazyRanges(true);
    edit.SetNearRangeWork(1000);
    edit.SetHighlighter(&comments);
    PaintAll();
    EXPECT_EQ(Styles(0, 1) + Styles(10, 1), "-I");

    edit.SetTopLine(100000);
    host.ClearRecords();
    PaintAll();
    // Drawn from the state the known lines end in: still the comment.
    EXPECT_EQ(Styles(0, 1), "I");
    EXPECT_TRUE(edit.RangeScanPending());
    EXPECT_TRUE(host.invalidated.empty());

    while (edit.ScanRangesSlice([](std::int64_t work) { return work < 100000; })) {
    }
    // The guessed lines are painted again.
    ASSERT_FALSE(host.invalidated.empty());
    EXPECT_EQ(host.invalidated.front().Top, 0);
    PaintAll();
    EXPECT_EQ(Styles(0, 1), "-");
}

}  // namespace
}  // namespace vor::testing
