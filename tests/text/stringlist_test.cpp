/*
 * Exercises the line list through its public calls: the events it fires, index checks, growth of
 * storage, per-line ranges, objects and flags, tab expansion and the longest-line tally. Each test
 * builds its own list, so no state passes between tests. Where events matter, an EventLog is
 * attached after the list has been filled, which keeps the setup out of the record; the test then
 * makes a call and compares the text that Take returns. Cell lengths are worked out on demand, so
 * the order of edits, length queries and flag reads is part of what is tested.
 */
#include "text/stringlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exceptions.h"
#include "support/listlines.h"

namespace vor {
namespace {

// Records every event of a list as one readable line.
struct EventLog {
    std::vector<std::string> entries;

    // The handlers capture this log and the list by reference, so the log must stay where it was
    // built while the list can still fire events. The count is read when the event fires, which
    // shows whether lines had already changed by then.
    explicit EventLog(TVorEditStringList& list)
    {
        list.OnChanging = [this, &list](TObject*) { Log("changing count=" + std::to_string(list.Count())); };
        list.OnChange = [this, &list](TObject*) { Log("change count=" + std::to_string(list.Count())); };
        list.OnLinesAdded = [this](std::int32_t i, std::string_view t) { Log("added " + std::to_string(i) + " " + std::string(t)); };
        list.OnLinesCleared = [this](TObject*) { Log("cleared"); };
        list.OnLinesDeleted = [this](std::int32_t i) { Log("deleted " + std::to_string(i)); };
        list.OnLineInserted = [this](std::int32_t i, std::string_view t) { Log("inserted " + std::to_string(i) + " " + std::string(t)); };
        list.OnLineReplaced = [this](std::int32_t i, std::string_view t) { Log("replaced " + std::to_string(i) + " " + std::string(t)); };
    }
    void Log(std::string s) { entries.push_back(std::move(s)); }
    // Empties the log as it reads it, so each expectation covers only what happened since the
    // previous Take; an empty string means that nothing fired.
    std::string Take()
    {
        std::string all;
        for (const auto& e : entries)
            all += (all.empty() ? "" : "; ") + e;
        entries.clear();
        return all;
    }
};

using testing::Lines;

TEST(StringList, EventsFireInsideTheirBracketInOrder)
{
    TVorEditStringList list;
    EventLog log(list);
    list.Add("a");
    EXPECT_EQ(log.Take(), "changing count=0; added 0 a; change count=1");
    list.Insert(0, "b");
    EXPECT_EQ(log.Take(), "changing count=1; inserted 0 b; change count=2");
    list.Put(1, "c");
    EXPECT_EQ(log.Take(), "changing count=2; replaced 1 c; change count=2");
    list.Put(2, "d");  // at Count: appends
    EXPECT_EQ(log.Take(), "changing count=2; added 2 d; change count=3");
    list.Delete(0);
    EXPECT_EQ(log.Take(), "changing count=3; deleted 0; change count=2");
    // A range change has no line event of its own, yet it still opens and closes the bracket.
    list.SetLineRange(0, 7);
    EXPECT_EQ(log.Take(), "changing count=2; change count=2");
    list.Clear();
    EXPECT_EQ(log.Take(), "changing count=2; cleared; change count=0");
    // Clearing a list that is already empty fires nothing, not even the bracket.
    list.Clear();
    EXPECT_EQ(log.Take(), "");
}

TEST(StringList, NestedBracketsNotifyOnceAtTheOutermost)
{
    TVorEditStringList list;
    EventLog log(list);
    list.BeginUpdate();
    list.Add("a");
    list.Add("b");
    list.EndUpdate();
    EXPECT_EQ(log.Take(), "changing count=0; added 0 a; added 1 b; change count=2");
}

TEST(StringList, DeleteLineRangeCutsAtTheEndAndReportsTheOldCountInItsBracket)
{
    TVorEditStringList list;
    list.SetText("0\n1\n2\n3\n4");
    EventLog log(list);
    // Only two lines follow index 3, so the count of 10 is cut to 2. The deletion is reported
    // after the bracket has closed, and the closing event still sees 5 lines.
    list.DeleteLineRange(3, 10);
    EXPECT_EQ(log.Take(), "changing count=5; change count=5; deleted 3");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"0", "1", "2"}));
    list.DeleteLineRange(0, 0);
    EXPECT_EQ(log.Take(), "");
    EXPECT_THROW(list.DeleteLineRange(4, 1), EVorEditStringList);
    list.DeleteLineRange(1, 1);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"0", "2"}));
}

TEST(StringList, InsertEmptyLinesAreZeroedAndReportedOnce)
{
    TVorEditStringList list;
    list.SetText("a\nb");
    EventLog log(list);
    // Three lines give a single added event, with the first index and an empty text, so a listener
    // has to take the number of new lines from the count.
    list.InsertEmptyLines(1, 3);
    EXPECT_EQ(log.Take(), "changing count=2; added 1 ; change count=5");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "", "", "", "b"}));
    // Lines made this way start with range 0, while those that came in with text start at -1.
    EXPECT_EQ(list.LineRange(2), 0);
    EXPECT_EQ(list.LineRange(0), -1);
    EXPECT_EQ(list.LineFlags(2), 0);
    list.InsertEmptyLines(0, 0);
    EXPECT_EQ(log.Take(), "");
}

TEST(StringList, InvalidIndexesRaiseWithTheIndexAndReadsGiveEmptyValues)
{
    TVorEditStringList list;
    list.Add("a");
    EXPECT_EQ(list.Get(-1), "");
    EXPECT_EQ(list.Get(1), "");
    EXPECT_EQ(list.LineRange(5), 0);
    EXPECT_EQ(list.Objects(5), nullptr);
    EXPECT_EQ(list.ExpandedLine(-1), "");
    // EXPECT_THROW would check only the type; catching by hand lets the message, with its index,
    // be compared too.
    try {
        list.Delete(1);
        FAIL();
    } catch (const EVorEditStringList& e) {
        EXPECT_STREQ(e.what(), "Invalid stringlist index 1");
    }
    EXPECT_THROW(list.Insert(2, "x"), EVorEditStringList);
    // With one line, index 1 would append, so 2 is the first index that Put refuses.
    EXPECT_THROW(list.Put(2, "x"), EVorEditStringList);
    EXPECT_THROW(list.Exchange(0, 1), EVorEditStringList);
    EXPECT_THROW(list.SetLineRange(-1, 0), EVorEditStringList);
    EXPECT_THROW(list.SetObjects(1, nullptr), EVorEditStringList);
}

TEST(StringList, CapacityGrowsBySixteenThenByAQuarter)
{
    TVorEditStringList list;
    std::vector<std::int32_t> capacities;
    for (int i = 0; i < 130; ++i) {
        list.Add("x");
        if (capacities.empty() || capacities.back() != list.Capacity())
            capacities.push_back(list.Capacity());
    }
    // Steps of 16 lead up to 64, then a quarter is added, rounded down: 64+16=80, 80+20=100,
    // 100+25=125, 125+31=156.
    EXPECT_EQ(capacities, (std::vector<std::int32_t>{16, 32, 48, 64, 80, 100, 125, 156}));
    TVorEditStringList other;
    other.Add("y");
    other.AddStrings(list);
    EXPECT_EQ(other.Capacity(), 144);  // 131 rounded up to a multiple of 16
    EXPECT_EQ(other.Count(), 131);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(StringList, RangeIsKeptByPutAndNewLinesStartAtMinusOne)
{
    TVorEditStringList list;
    list.Add("a");
    EXPECT_EQ(list.LineRange(0), -1);
    list.SetLineRange(0, 42);
    list.Put(0, "b");
    EXPECT_EQ(list.LineRange(0), 42);
    // Put leaves the new text uncounted: the stale flag stands alone until a length or an
    // expansion is asked for.
    EXPECT_EQ(list.LineFlags(0), lfLengthStale);
}

TEST(StringList, TabExpansionAndItsFlags)
{
    struct Case {
        std::int32_t tabWidth;
        std::string line;
        std::string expanded;
        TLineFlags flags;
    } cases[] = {
        {8, "ab\t", "ab" + std::string(6, '\t'), lfTabsFound},
        {4, "a\tb", "a\t\t\tb", lfTabsFound},
        {1, "a\t\tb", "a  b", lfTabsFound},
        {3, "\tx\t", "\t\t\tx\t\t", lfTabsFound},
        {8, "plain", "plain", lfNoTabs},
        {8, "", "", lfNoTabs},
    };
    for (const auto& c : cases) {
        TVorEditStringList list;
        list.SetTabWidth(c.tabWidth);
        list.Add(c.line);
        // Must come before the flags are read, since expanding the line is what settles whether it
        // holds tabs.
        EXPECT_EQ(list.ExpandedLine(0), c.expanded) << c.line;
        EXPECT_EQ(list.LineFlags(0), c.flags) << c.line;
        EXPECT_EQ(list.LongestLineLength(), static_cast<std::int32_t>(c.expanded.size()));
    }
}

TEST(StringList, TabWidthChangeKeepsTabsFoundAndMarksEveryLineStale)
{
    TVorEditStringList list;
    list.SetText("a\tb\nplain");
    // The tab after "a" fills 7 cells at width 8, giving 1+7+1=9; at width 4 it fills 3, giving 5.
    EXPECT_EQ(list.LongestLineLength(), 9);
    EventLog log(list);
    list.SetTabWidth(4);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(list.LineFlags(0), lfTabsFound | lfLengthStale);
    EXPECT_EQ(list.LineFlags(1), lfLengthStale);
    EXPECT_EQ(list.LongestLineLength(), 5);
}

TEST(StringList, LongestLineFollowsEveryChange)
{
    TVorEditStringList list;
    list.SetText("aaaa\nbb\nc");
    EXPECT_EQ(list.LongestLineLength(), 4);
    // Shortens the longest line itself, so the old maximum of 4 no longer holds and "bb" has to be
    // found.
    list.Put(0, "a");
    EXPECT_EQ(list.LongestLineLength(), 2);
    list.Exchange(0, 1);
    EXPECT_EQ(list.LongestLineLength(), 2);
    list.Put(1, "aaa");  // line 1 is the former line 0
    EXPECT_EQ(list.LongestLineLength(), 3);
    list.InsertEmptyLines(0, 2);
    EXPECT_EQ(list.LongestLineLength(), 3);
    while (list.Count() > 0)
        list.Delete(0);
    EXPECT_EQ(list.LongestLineLength(), 0);
}

TEST(StringList, ExchangeSwapsWholeRecords)
{
    TVorEditStringList list;
    TObject object;
    list.SetText("a\nb");
    list.SetLineRange(0, 5);
    list.SetObjects(1, &object);
    list.Exchange(0, 1);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list.LineRange(1), 5);
    EXPECT_EQ(list.Objects(0), &object);
    EXPECT_EQ(list.Objects(1), nullptr);
}

TEST(StringList, TextIsCutAtEveryBreakAndKeepsNulBytes)
{
    TVorEditStringList list;
    // The explicit length of 12 carries the text past its NUL byte. The final break ends the last
    // line and does not start an empty one.
    list.SetText(std::string("a\r\nb\rc\n\nd\0e\n", 12));
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "", std::string("d\0e", 3)}));
    EXPECT_EQ(list.Text(), std::string("a\r\nb\r\nc\r\n\r\nd\0e\r\n", 16));
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, AddStringsCopiesTextsAndObjectsWithOneEvent)
{
    TVorEditStringList source;
    TObject object;
    source.SetText("x\ny");
    source.SetObjects(0, &object);
    source.SetLineRange(1, 9);
    TVorEditStringList list;
    list.Add("first");
    EventLog log(list);
    list.AddStrings(source);
    // One event stands for both lines and carries no text, only the index of the first.
    EXPECT_EQ(log.Take(), "changing count=1; added 1 ; change count=3");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"first", "x", "y"}));
    EXPECT_EQ(list.Objects(1), &object);
    // Texts and objects are copied but ranges are not: the source's 9 becomes -1, as for any line
    // newly added with text.
    EXPECT_EQ(list.LineRange(2), -1);
    list.AddStrings(TVorEditStringList());
    EXPECT_EQ(log.Take(), "");
}

}  // namespace
}  // namespace vor
