// The recent-files list and the pool of untitled numbers.
#include <gtest/gtest.h>

#include "app/recentfiles.h"
#include "app/untitlednumbers.h"

namespace vor {
namespace {

// Exercises two small containers through their public calls: a list of at most five names, newest
// first and compared without regard to letter case, and a pool that hands out the lowest free
// number from 1. Dump joins the items with spaces, so one comparison checks content and order
// together.
std::string Dump(const TRecentFiles& files)
{
    std::string text;
    for (int i = 0; i < files.Count(); ++i)
        text += (i ? " " : "") + files.Item(i);
    return text;
}

TEST(RecentFiles, MostRecentFirstAtMostFive)
{
    TRecentFiles files;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        files.Add(name);
    EXPECT_EQ(Dump(files), "f e d c b");
    files.Add("");
    EXPECT_EQ(Dump(files), "f e d c b");
    EXPECT_EQ(files.Item(5), "");
    EXPECT_EQ(files.Item(-1), "");
}

TEST(RecentFiles, OtherLetterCaseMovesToTopInTheNewCase)
{
    TRecentFiles files;
    for (const char* name : {"/x/One.pas", "/x/two.pas", "/x/three.pas"})
        files.Add(name);
    files.Add("/X/ONE.PAS");
    EXPECT_EQ(Dump(files), "/X/ONE.PAS /x/three.pas /x/two.pas");
    files.Remove("/x/TWO.pas");
    EXPECT_EQ(Dump(files), "/X/ONE.PAS /x/three.pas");
}

TEST(UntitledNumbers, LowestFreeNumberIsReused)
{
    TUntitledNumbers pool;
    pool.Release(3);  // never taken: ignored
    EXPECT_EQ(pool.Take(), 1);
    EXPECT_EQ(pool.Take(), 2);
    EXPECT_EQ(pool.Take(), 3);
    pool.Release(1);
    pool.Release(99);
    // 1 is free again while 2 and 3 are still out, so the next two calls give 1 and then 4.
    EXPECT_EQ(pool.Take(), 1);
    EXPECT_EQ(pool.Take(), 4);
}

TEST(UntitledNumbers, GrowsPastThirtyTwo)
{
    TUntitledNumbers pool;
    for (int i = 1; i <= 33; ++i)
        EXPECT_EQ(pool.Take(), i);
    pool.Release(33);
    pool.Release(32);
    // Two numbers are free here, and the lower one wins although 33 was released first.
    EXPECT_EQ(pool.Take(), 32);
}

}  // namespace
}  // namespace vor
