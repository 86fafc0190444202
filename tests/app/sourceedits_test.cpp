// The record of which lines are still the file's, against a plain model: for every line, the
// source line it is or "edited".
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "app/sourceedits.h"

namespace vor {
namespace {

// Drives TSourceEdits through insertions, deletions and replacements and compares its run list
// with a plain vector that holds one int per line. Expand flattens the runs into that same vector
// form, and Minimal rejects a list with empty or needlessly split runs, which Expand alone would
// not notice. The randomized test applies each edit to both sides and checks after every step; the
// other tests pin rejoining, edits that do not fit, and too many runs.
constexpr int kEdited = TLineRun::kEdited;

// Lines inside a source run are consecutive, so a run with SourceFirst 4 and Count 3 gives 4, 5,
// 6, while an edited run gives the marker Count times.
std::vector<int> Expand(const TSourceEdits& edits)
{
    std::vector<int> lines;
    for (const TLineRun& run : edits.Runs())
        for (int i = 0; i < run.Count; ++i)
            lines.push_back(run.Edited() ? kEdited : run.SourceFirst + i);
    return lines;
}

// Runs are as few as the lines allow: none empty, none that would continue the one before.
bool Minimal(const TSourceEdits& edits)
{
    const std::vector<TLineRun>& runs = edits.Runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].Count <= 0)
            return false;
        // Neighbours could have been one run when both are edited, or when the second starts at
        // the source line where the first ends: {0, 4} followed by {4, 6} has to be {0, 10}.
        if (i > 0 && (runs[i - 1].Edited() ? runs[i].Edited()
                                           : runs[i - 1].SourceFirst + runs[i - 1].Count == runs[i].SourceFirst))
            return false;
    }
    return true;
}

TEST(SourceEditsTest, EveryEditKeepsTheRunsTrueToTheLines)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The seed is the round's number, so a failing round can be repeated exactly.
        std::mt19937 random(seed);
        const int sourceLines = static_cast<int>(random() % 40);
        TSourceEdits edits;
        edits.Reset(sourceLines, "f", TFileIdentity{}, 0);
        std::vector<int> model(static_cast<std::size_t>(sourceLines));
        for (int i = 0; i < sourceLines; ++i)
            model[static_cast<std::size_t>(i)] = i;
        std::string history;
        for (int step = 0; step < 60; ++step) {
            const int size = static_cast<int>(model.size());
            // On an empty model kinds 1 and 2 change nothing, but the checks below still run.
            const int kind = static_cast<int>(random() % 3);
            if (kind == 0) {
                // An index equal to size appends; the + 1 also keeps the modulo from being by zero
                // when no line is left.
                const int index = static_cast<int>(random() % (size + 1));
                const int count = 1 + static_cast<int>(random() % 4);
                edits.Inserted(index, count);
                model.insert(model.begin() + index, static_cast<std::size_t>(count), kEdited);
                history += " ins " + std::to_string(index) + "+" + std::to_string(count);
            } else if (kind == 1 && size > 0) {
                const int index = static_cast<int>(random() % size);
                // Never reaches past the end: with 10 lines and index 8 the count is 1 or 2.
                const int count = 1 + static_cast<int>(random() % std::min(4, size - index));
                edits.Deleted(index, count);
                model.erase(model.begin() + index, model.begin() + index + count);
                history += " del " + std::to_string(index) + "+" + std::to_string(count);
            } else if (size > 0) {
                const int index = static_cast<int>(random() % size);
                edits.Replaced(index);
                model[static_cast<std::size_t>(index)] = kEdited;
                history += " put " + std::to_string(index);
            }
            ASSERT_TRUE(edits.Known());
            ASSERT_EQ(Expand(edits), model) << "seed " << seed << ":" << history;
            ASSERT_TRUE(Minimal(edits)) << "seed " << seed << ":" << history;
            ASSERT_EQ(edits.LineCount(), static_cast<int>(model.size()));
            ASSERT_EQ(edits.EditedLines(), std::count(model.begin(), model.end(), kEdited));
        }
    }
}

TEST(SourceEditsTest, DeletingWhatWasInsertedJoinsTheSourceAgain)
{
    TSourceEdits edits;
    edits.Reset(10, "f", TFileIdentity{}, 0);
    edits.Inserted(4, 3);
    edits.Deleted(4, 3);
    EXPECT_EQ(edits.Runs(), (std::vector<TLineRun>{{0, 10}}));
    EXPECT_EQ(edits.SourceLineCount(), 10);
}

TEST(SourceEditsTest, EditsThatDoNotFitTheLinesForgetTheSource)
{
    // A missed event shows as an edit outside the lines: nothing recorded can be trusted then.
    for (const auto& edit : std::vector<void (*)(TSourceEdits&)>{
             [](TSourceEdits& e) { e.Replaced(5); }, [](TSourceEdits& e) { e.Inserted(6, 1); },
             [](TSourceEdits& e) { e.Deleted(3, 3); }, [](TSourceEdits& e) { e.Replaced(-1); }}) {
        TSourceEdits edits;
        edits.Reset(5, "f", TFileIdentity{}, 0);
        edit(edits);
        EXPECT_FALSE(edits.Known());
        EXPECT_TRUE(edits.Runs().empty());
    }
}

TEST(SourceEditsTest, ScatteredEditsBeyondTheLimitForgetTheSource)
{
    TSourceEdits edits;
    const int lines = static_cast<int>(TSourceEdits::kMostRuns) * 2 + 10;
    edits.Reset(lines, "f", TFileIdentity{}, 0);
    // Each replacement leaves an untouched line behind it and so adds two runs, which passes the
    // limit well before the loop runs out of lines.
    for (int i = 0; i < lines && edits.Known(); i += 2)
        edits.Replaced(i);
    EXPECT_FALSE(edits.Known());
}

}  // namespace
}  // namespace vor
