/*
 * Checks what the editor tells its surroundings: which status changes it reports and when, how
 * command, key and paint events are fired, and what handlers can alter. Status changes collect
 * while an update lock is held or no handler is set, and go out together in one later report.
 * Command and key handlers get their values by reference, so they can change or cancel what
 * follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

using SC = TVorStatusChange;

class EditorStatus : public EditorTest {
protected:
    EditorStatus()
    {
        // The text goes in before the handler is set, so that loading it adds no report.
        edit.Lines().SetText("first line\nsecond line\nthird");
        edit.OnStatusChange = [this](TObject*, TVorStatusChanges changes) { reports.push_back(changes); };
    }
    std::vector<TVorStatusChanges> reports;
};

TEST_F(EditorStatus, OneReportPerOutermostLockWithTheUnionOfChanges)
{
    edit.BeginUpdateLock();
    edit.SetCaretXY(TPoint{3, 2});
    edit.BeginUpdateLock();
    edit.SetInsertMode(false);
    // Closing the inner lock must stay silent; the changes made at both levels wait for the outer
    // one.
    edit.EndUpdateLock();
    EXPECT_TRUE(reports.empty());
    edit.EndUpdateLock();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], (TVorStatusChanges{SC::scCaretX, SC::scCaretY, SC::scInsertMode}));
}

TEST_F(EditorStatus, ACommandMovingLineAndColumnReportsOnce)
{
    // The caret goes from the start to behind "third", changing line and column, yet the command
    // counts as one change.
    edit.ProcessCommand(ecEditorBottom, '\0');
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].Contains(SC::scCaretX));
    EXPECT_TRUE(reports[0].Contains(SC::scCaretY));
}

TEST_F(EditorStatus, WithoutAHandlerChangesWaitForTheNextReport)
{
    edit.OnStatusChange = nullptr;
    edit.SetReadOnly(true);
    edit.SetModified(true);
    // Nothing is lost without a handler. The two changes stay pending, go out with the next one
    // and are then cleared.
    EXPECT_EQ(edit.PendingStatus(), (TVorStatusChanges{SC::scReadOnly, SC::scModified}));
    edit.OnStatusChange = [this](TObject*, TVorStatusChanges changes) { reports.push_back(changes); };
    edit.SetInsertMode(false);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], (TVorStatusChanges{SC::scReadOnly, SC::scModified, SC::scInsertMode}));
    EXPECT_TRUE(edit.PendingStatus().Empty());
}

TEST_F(EditorStatus, ClearingTheBufferReportsAll)
{
    edit.Lines().Clear();
    // Changing the insert mode brings on a report, and this last report must carry scAll.
    edit.SetInsertMode(false);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().Contains(SC::scAll));
}

TEST_F(EditorStatus, EqualValuesReportNothingAndSettersClamp)
{
    // Both are the values the editor starts with, so setting them is no change.
    edit.SetReadOnly(false);
    edit.SetInsertMode(true);
    EXPECT_TRUE(reports.empty());
    // Zero is raised to 1 for both. 40000 is cut to 32767 for the column limit and to 256 for the
    // tab width, while 300 fits the first but not the second. The line buffer has to get the same
    // clamped tab width.
    struct Case {
        std::int32_t given, maxLeftChar, tabWidth;
    } cases[] = {{0, 1, 1}, {40000, 32767, 256}, {300, 300, 256}, {7, 7, 7}};
    for (const auto& c : cases) {
        edit.SetMaxLeftChar(c.given);
        edit.SetTabWidth(c.given);
        EXPECT_EQ(edit.MaxLeftChar(), c.maxLeftChar);
        EXPECT_EQ(edit.TabWidth(), c.tabWidth);
        EXPECT_EQ(edit.Lines().TabWidth(), c.tabWidth);
    }
}

TEST_F(EditorStatus, CommandEventsCanChangeOrCancelACommand)
{
    std::vector<std::string> log;
    edit.OnProcessCommand = [&](TObject*, TVorEditorCommand& command, char&, const TCommandData&) {
        log.push_back("process " + std::to_string(command));
        // Turning the command into ecNone keeps the caret in place, but the closing event still
        // fires and sees the changed command, 0.
        if (command == ecDown)
            command = ecNone;
    };
    edit.OnProcessUserCommand = [&](TObject*, TVorEditorCommand& command, char&, const TCommandData&) {
        log.push_back("user " + std::to_string(command));
    };
    edit.OnCommandProcessed = [&](TObject*, TVorEditorCommand& command, char&, const TCommandData&) {
        log.push_back("done " + std::to_string(command));
    };
    edit.ProcessCommand(ecDown, '\0');
    EXPECT_EQ(edit.CaretY(), 1);
    // User commands go to their own event in place of OnProcessCommand; both kinds end in
    // OnCommandProcessed.
    edit.ProcessCommand(ecUserFirst + 5, '\0');
    edit.ProcessCommand(ecRight, '\0');
    EXPECT_EQ(edit.CaretX(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"process 4", "done 0", "user 1006", "done 1006", "process 2", "done 2"}));
}

TEST_F(EditorStatus, NestedTransientPaintBracketsFireOncePerSide)
{
    std::vector<TTransientType> fired;
    edit.OnPaintTransient = [&](TObject*, ICanvas*, TTransientType type) { fired.push_back(type); };
    // Passing true counts the bracket. The depth goes 1, 2, then back to 1 and 0, and the handler
    // runs just on entering the first level and on leaving the last.
    edit.FirePaintTransient(TTransientType::ttBefore, true);
    edit.FirePaintTransient(TTransientType::ttBefore, true);
    edit.FirePaintTransient(TTransientType::ttAfter);  // uncounted inside a bracket: nothing
    edit.FirePaintTransient(TTransientType::ttAfter, true);
    edit.FirePaintTransient(TTransientType::ttAfter, true);
    EXPECT_EQ(fired, (std::vector<TTransientType>{TTransientType::ttBefore, TTransientType::ttAfter}));
}

TEST_F(EditorStatus, KeysBecomeCommandsUnlessTheApplicationTakesThem)
{
    std::uint16_t key = VK_DOWN;
    EXPECT_TRUE(edit.KeyDown(key, ssNone));
    // A key that became a command is set to zero to mark it as used.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(edit.CaretY(), 2);
    char ch = 'x';
    edit.KeyPress(ch);  // the character of a command key is skipped
    std::vector<char> typed;
    edit.OnCommandProcessed = [&](TObject*, TVorEditorCommand& command, char& c, const TCommandData&) {
        if (command == ecChar)
            typed.push_back(c);
    };
    // The skip covers a single character, so the same key press now types its x.
    edit.KeyPress(ch);
    EXPECT_EQ(typed, std::vector<char>{'x'});

    edit.SetOnKeyDown([](TObject*, std::uint16_t& k, TShiftState) {
        if (k == VK_DOWN)
            k = 0;
    });
    key = VK_DOWN;
    EXPECT_FALSE(edit.KeyDown(key, ssNone));
    EXPECT_EQ(edit.CaretY(), 2);
    EXPECT_TRUE(static_cast<bool>(edit.OnKeyDown()));
}

}  // namespace
}  // namespace vor::testing
