/*
 * Checks how a TVorEditUndoList numbers, limits, locks and copies its items. Items with the same
 * change number belong to one block, so several tests read the numbers back rather than the texts.
 * The tests add their items through one helper with fixed positions, as only the order, the number
 * and sometimes the text matter here.
 */
#include "text/undolist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vor {
namespace {

// Goes through AddChange, so locking, the size limit and the notification all apply to what it
// adds.
void AddInsert(TVorEditUndoList& list, std::string text = {})
{
    list.AddChange(TChangeKind::ckInsert, TPoint{1, 1}, TPoint{2, 1}, std::move(text), TVorSelectionMode::smNormal);
}

std::vector<std::uint32_t> Numbers(const TVorEditUndoList& list)
{
    std::vector<std::uint32_t> numbers;
    for (std::int32_t i = 0; i < list.ItemCount(); ++i)
        numbers.push_back(list.Item(i).ChangeNumber);
    return numbers;
}

TEST(UndoList, BlocksShareOneNumberAndNestedBlocksTheOutermost)
{
    TVorEditUndoList list;
    AddInsert(list);
    AddInsert(list);
    list.BeginBlock();
    AddInsert(list);
    list.BeginBlock();
    AddInsert(list);
    list.EndBlock();
    AddInsert(list);
    list.EndBlock();
    AddInsert(list);
    list.EndBlock();  // unmatched: nothing
    AddInsert(list);
    // The first block holds number 3 for three items, as the inner EndBlock does not close it. The
    // next single item gets 4, and the unmatched EndBlock uses up no number before 5.
    EXPECT_EQ(Numbers(list), (std::vector<std::uint32_t>{1, 2, 3, 3, 3, 4, 5}));
    EXPECT_EQ(list.BlockCount(), 0);
}

TEST(UndoList, SizeLimitDropsTheOldestAndClearResetsTheFlag)
{
    TVorEditUndoList list;
    list.SetMaxUndo(2);
    AddInsert(list, "a");
    AddInsert(list, "b");
    EXPECT_FALSE(list.FullUndoImpossible());
    // The third item exceeds the limit of 2 and pushes out "a". From then on the first state can
    // no longer be reached, which the flag records until Clear.
    AddInsert(list, "c");
    EXPECT_TRUE(list.FullUndoImpossible());
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.Item(0).Text, "b");
    list.SetMaxUndo(1);
    EXPECT_EQ(list.PeekItem()->Text, "c");
    list.Clear();
    EXPECT_FALSE(list.FullUndoImpossible());
    // A negative limit is taken as 0, which leaves no room for an item.
    list.SetMaxUndo(-5);
    EXPECT_EQ(list.MaxUndo(), 0);
    int notified = 0;
    std::int32_t countSeen = -1;
    list.OnAddedUndo = [&](TObject*) {
        ++notified;
        countSeen = list.ItemCount();
    };
    AddInsert(list);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(countSeen, 0);  // with no room the item is gone before listeners run
}

TEST(UndoList, GroupBreaksAreAddedOnceAndNotNotified)
{
    TVorEditUndoList list;
    int notified = 0;
    list.OnAddedUndo = [&](TObject*) { ++notified; };
    // A break separates items, so it is not added to an empty list, nor directly after another
    // break.
    list.AddGroupBreak();
    EXPECT_EQ(list.ItemCount(), 0);
    AddInsert(list);
    list.AddGroupBreak();
    list.AddGroupBreak();
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.LastChangeKind(), TChangeKind::ckGroupBreak);
    EXPECT_EQ(notified, 1);
}

TEST(UndoList, LockedListRecordsNothingAndKeepsItsCounter)
{
    TVorEditUndoList list;
    list.Lock();
    AddInsert(list);
    EXPECT_EQ(list.ItemCount(), 0);
    // An addition refused by the lock must not use up a number, or the numbering would show a gap.
    EXPECT_EQ(list.NextChangeNumber(), 1U);
    list.Unlock();
    list.Unlock();  // not below zero
    EXPECT_EQ(list.LockCount(), 0);
    AddInsert(list);
    EXPECT_EQ(list.ItemCount(), 1);
}

TEST(UndoList, EmptyListAnswersAndNumbersSkipZero)
{
    TVorEditUndoList list;
    EXPECT_EQ(list.LastChangeKind(), TChangeKind::ckNothing);
    EXPECT_EQ(static_cast<int>(TChangeKind::ckNothing), 16);
    EXPECT_EQ(list.PeekItem(), nullptr);
    EXPECT_EQ(list.PopItem(), nullptr);
    EXPECT_FALSE(list.CanUndo());
    // The largest 32-bit number is still given to an item. The counter would then wrap to 0, but
    // it goes on with 1.
    list.SetNextChangeNumber(4294967295U);
    AddInsert(list);
    EXPECT_EQ(list.NextChangeNumber(), 1U);
    EXPECT_EQ(list.PopItem()->ChangeNumber, 4294967295U);
}

TEST(UndoList, AssignCopiesItemsAndState)
{
    TVorEditUndoList source;
    source.SetMaxUndo(10);
    AddInsert(source, "x");
    source.BeginBlock();
    TVorEditUndoList copy;
    AddInsert(copy, "dropped");
    // Assign replaces what the copy held, so "dropped" is gone, and it takes over the open block
    // as well. While that block is open, its number and the next number are both 2.
    copy.Assign(source);
    ASSERT_EQ(copy.ItemCount(), 1);
    EXPECT_EQ(copy.Item(0).Text, "x");
    EXPECT_EQ(copy.BlockCount(), 1);
    EXPECT_EQ(copy.BlockChangeNumber(), 2U);
    EXPECT_EQ(copy.MaxUndo(), 10);
    EXPECT_EQ(copy.NextChangeNumber(), 2U);
}

}  // namespace
}  // namespace vor
