// Range states worked out lazily: the slices are driven by hand with work budgets, never a clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/commenthighlighter.h"
#include "editor/editor_fixture.h"
#include "highlight/highlighterlist.h"
#include "support/tempdir.h"

namespace vor::testing {
namespace {

namespace fs = std::filesystem;

// The states a scan of every line from the first gives.
std::vector<TLineRange> FullScan(TCustomHighlighter& highlighter, const TVorEditStringList& lines)
{
    std::vector<TLineRange> states;
    highlighter.ResetRangeState();
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        states.push_back(highlighter.RangeState());
        highlighter.StartLine(lines.LineView(i), i);
        highlighter.SkipToLineEnd();
    }
    return states;
}

std::vector<TLineRange> Stored(const TVorEditStringList& lines, std::int32_t count)
{
    std::vector<TLineRange> states;
    for (std::int32_t i = 0; i < count; ++i)
        states.push_back(lines.LineRange(i));
    return states;
}

// A budget that allows this much work per slice.
TLazyRanges::TBudget Work(std::int64_t allowed)
{
    return [allowed](std::int64_t done) { return done < allowed; };
}

int SlicesToFinish(TCustomVorEdit& edit, std::int64_t allowed)
{
    int slices = 0;
    while (edit.ScanRangesSlice(Work(allowed)))
        ++slices;
    return slices;
}

// Asks for the last line's state, then lets the slices work out every line.
void KnowEveryLine(TCustomVorEdit& edit, std::int64_t allowed)
{
    if (edit.Lines().Count() > 0)
        (void)edit.LineStartRange(edit.Lines().Count() - 1);
    SlicesToFinish(edit, allowed);
}

class LazyRanges : public EditorTest {
protected:
    LazyRanges() { edit.SetLazyRanges(true); }
    ~LazyRanges() override { edit.SetHighlighter(nullptr); }

    // Lines of "x", with "{" on the lines given and "}" on the lines given (1-based).
    void FillLines(int count, std::vector<int> opens = {}, std::vector<int> closes = {})
    {
        std::string text;
        for (int i = 1; i <= count; ++i) {
            const bool open = std::find(opens.begin(), opens.end(), i) != opens.end();
            const bool close = std::find(closes.begin(), closes.end(), i) != closes.end();
            text += open ? "{\n" : close ? "}\n" : "x\n";
        }
        edit.Lines().SetText(text);
    }

    CommentHighlighter highlighter;
    int pendingEvents = 0;
};

TEST_F(LazyRanges, StatesAreWorkedOutAsFarAsTheyAreAskedForAndFarOnesInSlices)
{
    FillLines(200000, {10}, {100000});
    edit.OnRangeScanPending = [&](TObject*) { ++pendingEvents; };
    edit.SetHighlighter(&highlighter);
    EXPECT_EQ(highlighter.linesScanned, 0);

    // What the window shows is scanned as it is asked for; nothing more.
    for (std::int32_t i = 0; i < 25; ++i)
        (void)edit.LineStartRange(i);
    EXPECT_EQ(edit.KnownRanges(), 25);
    EXPECT_LE(highlighter.linesScanned, 25);
    EXPECT_FALSE(edit.RangeScanPending());
    EXPECT_EQ(pendingEvents, 0);

    // Lines appended (as a file's index grows) join the unknown part: nothing is scanned.
    TVorEditStringList more;
    for (int i = 0; i < 1000; ++i)
        more.Add("{");
    const int scanned = highlighter.linesScanned;
    edit.Lines().AddStrings(more);
    edit.Lines().Add("x");
    EXPECT_EQ(highlighter.linesScanned, scanned);
    EXPECT_EQ(edit.KnownRanges(), 25);
    edit.Lines().DeleteLineRange(200000, 1001);

    // The last line is far: the slices are asked for.
    (void)edit.LineStartRange(199999);
    EXPECT_TRUE(edit.RangeScanPending());
    EXPECT_EQ(pendingEvents, 1);
    const int slices = SlicesToFinish(edit, 64 * 1024);
    EXPECT_GT(slices, 10);  // 200000 lines of 17 units each, 64 Ki units a slice
    EXPECT_FALSE(edit.RangeScanPending());
    EXPECT_EQ(edit.KnownRanges(), 200000);
    EXPECT_EQ(Stored(edit.Lines(), 200000), FullScan(highlighter, edit.Lines()));
    EXPECT_EQ(pendingEvents, 1);  // asked once, until a slice found the work done
}

TEST_F(LazyRanges, TypingOnTheFirstLineRescansOnlyUpToTheWindowEnd)
{
    FillLines(200000);
    edit.SetHighlighter(&highlighter);
    KnowEveryLine(edit, 1 << 20);

    // A change that leaves the next line's state as it was stops at once.
    highlighter.linesScanned = 0;
    edit.Lines().Put(0, "xy");
    EXPECT_LE(highlighter.linesScanned, 2);
    EXPECT_FALSE(edit.RangeScanPending());

    // One that changes every line below stops at the window's end; the slices do the rest.
    highlighter.linesScanned = 0;
    host.ClearRecords();
    edit.Lines().Put(0, "{");
    EXPECT_LE(highlighter.linesScanned, edit.VisibleLines() + 2);
    EXPECT_EQ(edit.KnownRanges(), edit.VisibleLines() + 1);
    EXPECT_TRUE(edit.RangeScanPending());
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 200000), FullScan(highlighter, edit.Lines()));

    // Closing the comment again: the slices meet the states stored before, and stop there.
    edit.Lines().Put(0, "{}");
    highlighter.linesScanned = 0;
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 200000), FullScan(highlighter, edit.Lines()));
}

// A highlighter that goes on from inside lines, over this text, with every state known and the
// caret free to go to the end of a long first line.
void OpenLongLine(TCustomVorEdit& edit, CommentHighlighter& highlighter, const std::string& text)
{
    highlighter.resumable = true;
    edit.Lines().SetText(text);
    edit.SetHighlighter(&highlighter);
    const auto columns = static_cast<std::int32_t>(edit.Lines().LineView(0).size()) + 10;
    edit.SetMaxLeftCharCeiling(columns);
    edit.SetMaxLeftChar(columns);
    KnowEveryLine(edit, 1 << 20);
}

TEST_F(LazyRanges, ALongLinesEndStateGoesOnFromAPlaceNotedInsideIt)
{
    const std::int32_t length = 300 * 1024;
    OpenLongLine(edit, highlighter, std::string(static_cast<std::size_t>(length), 'x') + "\nx\nx\n");

    // The first change at the line's end walks it from its start and notes places on the way.
    edit.SetCaretXY(TPoint{length + 1, 1});
    edit.ProcessCommand(ecChar, '{');
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 3), FullScan(highlighter, edit.Lines()));
    // The next goes on from the last place before it (not a bracket: matching one walks the line).
    highlighter.tokensRead = 0;
    edit.ProcessCommand(ecChar, 'x');
    EXPECT_LT(highlighter.tokensRead, 2 * TTokenCheckpoints::kSpacing);
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 3), FullScan(highlighter, edit.Lines()));

    // A change near the start leaves no place before it: the line is walked whole, and right.
    edit.SetCaretXY(TPoint{2, 1});
    edit.ProcessCommand(ecChar, '}');
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 3), FullScan(highlighter, edit.Lines()));
    edit.ProcessCommand(ecUndo, '\0');
    edit.ProcessCommand(ecUndo, '\0');
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 3), FullScan(highlighter, edit.Lines()));
    EXPECT_EQ(edit.Lines()[1], "x");
}

// A line with a tab: the painter's places are in the line with its tabs expanded, so none is used.
TEST_F(LazyRanges, ALongLineWithATabIsWalkedFromItsStart)
{
    const std::int32_t length = 300 * 1024;
    OpenLongLine(edit, highlighter, "\t" + std::string(static_cast<std::size_t>(length), 'x') + "\nx\n");
    edit.SetCaretXY(TPoint{length + 2, 1});
    edit.ProcessCommand(ecChar, '{');
    highlighter.tokensRead = 0;
    edit.ProcessCommand(ecChar, 'x');
    EXPECT_GT(highlighter.tokensRead, length);
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 2), FullScan(highlighter, edit.Lines()));
}

TEST_F(LazyRanges, StatesLeftStaleBelowAnEditAreTakenBackWhereTheyAgree)
{
    FillLines(100000);
    edit.SetHighlighter(&highlighter);
    KnowEveryLine(edit, 1 << 20);
    edit.Lines().Put(0, "{");  // every line below turns comment: known up to the window
    edit.Lines().Put(0, "x");  // and back: the stale states are right again
    highlighter.linesScanned = 0;
    SlicesToFinish(edit, 1 << 20);
    EXPECT_LE(highlighter.linesScanned, edit.VisibleLines() + 3);
    EXPECT_EQ(Stored(edit.Lines(), 100000), FullScan(highlighter, edit.Lines()));
}

TEST_F(LazyRanges, FarLinesAreDrawnWithTheKnownLinesEndStateUntilTheScanArrives)
{
    FillLines(100000, {5}, {60000});  // lines 5 to 59999 are comment, the rest not
    edit.SetNearRangeWork(1000);
    edit.SetHighlighter(&highlighter);
    for (std::int32_t i = 0; i < 25; ++i)
        (void)edit.LineStartRange(i);
    edit.SetTopLine(99970);
    const std::int32_t known = edit.KnownRanges();
    EXPECT_LT(known, 1000);
    // Far below the known lines, a line begins in the state the known part ends in: comment.
    EXPECT_EQ(edit.LineStartRange(99980), 1);
    EXPECT_EQ(edit.LineStartRange(99981), 1);
    EXPECT_EQ(edit.KnownRanges(), known + 59);  // the near budget's worth, once

    host.ClearRecords();
    SlicesToFinish(edit, 1 << 20);
    EXPECT_EQ(edit.LineStartRange(99980), 0);
    // The lines drawn with a guess are repainted.
    EXPECT_FALSE(host.invalidated.empty());
}

TEST_F(LazyRanges, LinesTheBackgroundIndexFindsJoinTheUnknownPart)
{
    TempDir folder;
    std::string text = "{\n";
    for (int i = 0; i < 2100000; ++i)
        text += i == 1500000 ? "}\n" : "x\n";
    WriteFile(folder.File("big.txt"), text);
    edit.Lines().SetMappingThreshold(1);
    edit.SetHighlighter(&highlighter);
    edit.Lines().StartLoadingFile(folder.File("big.txt"));
    for (std::int32_t i = 0; i < 25; ++i)
        (void)edit.LineStartRange(i);
    highlighter.linesScanned = 0;
    while (!edit.Lines().AbsorbIndexedLines())
        edit.Lines().WaitForIndexedLines();
    EXPECT_EQ(edit.Lines().Count(), 2100001);
    EXPECT_EQ(highlighter.linesScanned, 0);
    EXPECT_EQ(edit.KnownRanges(), 25);
    KnowEveryLine(edit, 1 << 20);
    EXPECT_EQ(Stored(edit.Lines(), 2100001), FullScan(highlighter, edit.Lines()));
}

TEST_F(LazyRanges, TurningLazinessOffCompletesEveryState)
{
    FillLines(5000, {3});
    edit.SetHighlighter(&highlighter);
    EXPECT_LT(edit.KnownRanges(), 5000);
    edit.SetLazyRanges(false);
    EXPECT_EQ(Stored(edit.Lines(), 5000), FullScan(highlighter, edit.Lines()));
    edit.Lines().Put(1, "{");
    EXPECT_EQ(Stored(edit.Lines(), 5000), FullScan(highlighter, edit.Lines()));
}

// ---- every registered highlighter on its reference inputs ----

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<fs::path> ReferenceInputs(std::string_view key)
{
    std::vector<fs::path> inputs;
    const char* data = std::getenv("VOR_TEST_DATA");
    if (data == nullptr)
        return inputs;
    const fs::path folder = fs::path(data) / "highlight" / key;
    if (!fs::is_directory(folder))
        return inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.ends_with(".tokens") && !name.ends_with(".new") && name != "README.md")
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Random changes of every kind the line buffer reports, scrolls, paints of single lines and
// slices of a few lines, in a window of three lines: after each step the known lines hold the
// states a full scan gives, and once the slices are done every line does.
void EditAtRandom(TCustomVorEdit& edit, FakeHost& host, TCustomHighlighter& highlighter, std::uint32_t seed)
{
    std::mt19937 random(seed);
    TVorEditStringList& lines = edit.Lines();
    const auto pick = [&](std::int32_t n) { return n <= 0 ? 0 : static_cast<std::int32_t>(random() % n); };
    const auto someLine = [&] { return lines.Count() == 0 ? std::string("/*") : lines.Get(pick(lines.Count())); };
    for (int step = 0; step < 60; ++step) {
        const std::int32_t count = lines.Count();
        switch (random() % 9) {
        case 0:
            if (count > 0) {
                std::string text = someLine();
                lines.Put(pick(count), text.substr(0, text.size() / 2) + someLine());
            }
            break;
        case 1: lines.Insert(pick(count + 1), someLine()); break;
        case 2:
            if (count > 0)
                lines.Delete(pick(count));
            break;
        case 3:
            if (count > 0)
                lines.DeleteLineRange(pick(count), 1 + pick(5));
            break;
        case 4: lines.InsertEmptyLines(pick(count + 1), 1 + pick(4)); break;
        case 5: {
            TVorEditStringList more;
            for (int i = 0; i < 3; ++i)
                more.Add(someLine());
            lines.AddStrings(more);
            break;
        }
        case 6: edit.SetTopLine(1 + pick(count)); break;
        case 7:
            if (count > 0)
                (void)edit.LineStartRange(pick(count));
            break;
        default: edit.ScanRangesSlice(Work(1 + pick(200))); break;
        }
        const std::vector<TLineRange> truth = FullScan(highlighter, lines);
        ASSERT_EQ(Stored(lines, edit.KnownRanges()),
                  std::vector<TLineRange>(truth.begin(), truth.begin() + edit.KnownRanges()))
            << "step " << step;
    }
    KnowEveryLine(edit, 1 + pick(300));
    EXPECT_EQ(Stored(lines, lines.Count()), FullScan(highlighter, lines));
    host.ClearRecords();
}

// The same through the editor's own commands, each inside its change bracket: typed characters
// that open and close comments and strings, line breaks, deletions, multi-line replacements of
// selections, undo and redo.
void TypeAtRandom(TCustomVorEdit& edit, TCustomHighlighter& highlighter, std::uint32_t seed)
{
    static const char kTyped[] = "{}/*\"'(x ";
    static const char* const kPieces[] = {"/* a\nb */", "\"s\n", "{\n\n}", "x\ny\nz", "(*\n", "#\n<!--"};
    std::mt19937 random(seed);
    const auto pick = [&](std::int32_t n) { return n <= 0 ? 0 : static_cast<std::int32_t>(random() % n); };
    for (int step = 0; step < 80; ++step) {
        const std::int32_t count = edit.Lines().Count();
        const TPoint somewhere{1 + pick(6), 1 + pick(count)};
        switch (random() % 8) {
        case 0:
        case 1:
            edit.SetCaretXY(somewhere);
            edit.ProcessCommand(ecChar, kTyped[pick(sizeof kTyped - 1)]);
            break;
        case 2: edit.ProcessCommand(ecLineBreak, '\0'); break;
        case 3: edit.ProcessCommand(random() % 2 ? ecDeleteLastChar : ecDeleteChar, '\0'); break;
        case 4:
            edit.SetCaretAndSelection(somewhere, somewhere, TPoint{1 + pick(6), 1 + pick(count)});
            edit.SetSelectedText(kPieces[pick(std::size(kPieces))]);
            break;
        case 5: edit.ProcessCommand(ecUndo, '\0'); break;
        case 6: edit.ProcessCommand(ecRedo, '\0'); break;
        default: edit.ScanRangesSlice(Work(1 + pick(200))); break;
        }
        const std::vector<TLineRange> truth = FullScan(highlighter, edit.Lines());
        ASSERT_EQ(Stored(edit.Lines(), edit.KnownRanges()),
                  std::vector<TLineRange>(truth.begin(), truth.begin() + edit.KnownRanges()))
            << "step " << step;
    }
    KnowEveryLine(edit, 1 + pick(300));
    EXPECT_EQ(Stored(edit.Lines(), edit.Lines().Count()), FullScan(highlighter, edit.Lines()));
}

class LazyRangesOfEveryLanguage : public ::testing::TestWithParam<int> {};

TEST_P(LazyRangesOfEveryLanguage, MatchAFullScanAfterSlicesAndRandomEdits)
{
    const THighlighterClass& highlighterClass = HighlighterClasses().Items(GetParam());
    const auto inputs = ReferenceInputs(highlighterClass.Key);
    if (inputs.empty())
        GTEST_SKIP() << "no reference inputs for " << highlighterClass.Key;
    std::uint32_t seed = 1;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        FakeFontMetrics metrics;
        FakeHost host;
        host.height = 16 * 3;
        TVorEdit edit{metrics};
        edit.SetHost(&host);
        edit.SetLazyRanges(true);
        edit.SetNearRangeWork(40);
        const auto highlighter = highlighterClass.Create();
        edit.Lines().SetText(ReadAll(input));
        edit.SetHighlighter(highlighter.get());
        KnowEveryLine(edit, 50);
        EXPECT_EQ(Stored(edit.Lines(), edit.Lines().Count()), FullScan(*highlighter, edit.Lines()));
        EditAtRandom(edit, host, *highlighter, seed++);
        TypeAtRandom(edit, *highlighter, seed++);
        edit.SetHighlighter(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, LazyRangesOfEveryLanguage, ::testing::Range(0, HighlighterClasses().Count()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(HighlighterClasses().Items(info.param).Key);
                         });

}  // namespace
}  // namespace vor::testing
