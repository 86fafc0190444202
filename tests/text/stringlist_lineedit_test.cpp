#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "text/stringlist.h"

namespace vor {
namespace {

// The cells a line has when counted afresh.
std::int32_t FreshCells(const std::string& line, std::int32_t tabWidth, TTextEncoding encoding)
{
    TVorEditStringList fresh;
    fresh.SetTabWidth(tabWidth);
    fresh.SetEncoding(encoding);
    fresh.Add(line);
    return fresh.LineCells(0);
}

// Random in-place edits with pieces that join across the change (marks, joiners, flags, a prepended
// sign, tabs): the kept length always equals a fresh count, and the text the plain string's.
TEST(StringListLineEdit, KeptLengthsMatchAFreshCount)
{
    const std::vector<std::string> pieces{"a",      "xy",       " ",          "\t",       "\xC3\xA9",  // é
                                          "\xCC\x81" /* combining acute */,   "\xE6\xBC\xA2",          // 漢
                                          "\xF0\x9F\x91\x8D", "\xEF\xB8\x8F" /* VS16 */,           // 👍
                                          "\xE2\x80\x8D" /* ZWJ */, "\xF0\x9F\x87\xAB",             // flag letter
                                          "\xD8\x80" /* prepended sign */, "\xFF"};
    std::mt19937 rng(31);
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    auto randomText = [&](std::size_t parts) {
        std::string text;
        for (std::size_t i = 0; i < parts; ++i)
            text += pieces[pick(pieces.size())];
        return text;
    };
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1252}) {
        for (const std::int32_t tabWidth : {1, 3, 8}) {
            TVorEditStringList list;
            list.SetTabWidth(tabWidth);
            list.SetEncoding(encoding);
            std::vector<std::string> model{randomText(40), randomText(3), std::string()};
            for (const std::string& line : model)
                list.Add(line);
            // Half the runs keep the longest-line tally, which the kept lengths feed.
            const bool tally = tabWidth != 3;
            if (tally)
                (void)list.LongestLineLength();
            for (int step = 0; step < 3000; ++step) {
                const std::size_t index = pick(model.size());
                std::string& line = model[index];
                const std::size_t at = pick(line.size() + 1);
                const std::size_t count = pick(std::min<std::size_t>(line.size() - at, 6) + 1);
                const std::string text = randomText(pick(3));
                std::string edited = line;
                edited.replace(at, count, text);
                const std::size_t blanks = edited.size() - std::min(edited.size(), edited.find_last_not_of(' ') + 1);
                const std::size_t cut = pick(blanks + 1);
                list.ReplaceInLine(static_cast<std::int32_t>(index), at, count, text, cut);
                edited.resize(edited.size() - cut);
                line = edited;
                ASSERT_EQ(list.Get(static_cast<std::int32_t>(index)), line);
                ASSERT_EQ(list.LineCells(static_cast<std::int32_t>(index)), FreshCells(line, tabWidth, encoding))
                    << "step " << step << " tab width " << tabWidth;
                if (tally) {
                    std::int32_t longest = 0;
                    for (const std::string& each : model)
                        longest = std::max(longest, FreshCells(each, tabWidth, encoding));
                    ASSERT_EQ(list.LongestLineLength(), longest);
                }
            }
        }
    }
}

// Far from the change the neighbourhood is not searched: a long run without a boundary or a tab
// stop is counted again instead, and still right.
TEST(StringListLineEdit, LongNeighbourhoodsAreCountedAgain)
{
    std::string accents;
    for (int i = 0; i < 40000; ++i)
        accents += "e\xCC\x81";  // one cell per three bytes, no boundary between two ASCII bytes
    const std::string tabbed = "\t" + std::string(100000, 'x') + "\tend";
    for (const std::string& start : {accents, tabbed}) {
        TVorEditStringList list;
        list.SetEncoding(TTextEncoding::Utf8);
        list.Add(start);
        (void)list.LongestLineLength();
        std::string model = start;
        list.ReplaceInLine(0, model.size() / 2, 0, "\t\xE6\xBC\xA2");
        model.insert(model.size() / 2, "\t\xE6\xBC\xA2");
        EXPECT_EQ(list.LineCells(0), FreshCells(model, 8, TTextEncoding::Utf8));
        EXPECT_EQ(list.LongestLineLength(), list.LineCells(0));
    }
}

// The change reaches listeners as one replacement with the new text; out-of-range pieces are clipped.
TEST(StringListLineEdit, OneReplacementEventAndClippedPieces)
{
    TVorEditStringList list;
    list.SetText("first\nsecond line");
    std::vector<std::string> events;
    list.OnLineReplaced = [&](std::int32_t index, std::string_view text) {
        events.push_back(std::to_string(index) + ":" + std::string(text));
    };
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.ReplaceInLine(1, 6, 1, "-", 0);
    list.ReplaceInLine(1, 99, 5, "!  ", 2);
    list.ReplaceInLine(0, 2, 99, "");
    EXPECT_EQ(events, (std::vector<std::string>{"1:second-line", "1:second-line!", "0:fi"}));
    EXPECT_EQ(changes, 3);
    list.ReplaceInLine(2, 0, 0, "new  ", 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(2), "new");
    EXPECT_THROW(list.ReplaceInLine(4, 0, 0, "x"), EVorEditStringList);
}

}  // namespace
}  // namespace vor
