// The checksum of a document's file is read on a worker: opening and saving never wait for it,
// the checks that compare bytes do, and a reading that outlived its file's state or its document
// counts for nothing.
#include "app/diskfixture.h"
#include "text/fileidentity.h"

namespace vor {
namespace {

using testing::DiskTest;
using testing::ReadFile;
using testing::RewriteInPlace;
using testing::SetModificationTime;
using testing::WriteFile;

TEST_F(DiskTest, OpeningAndSavingReturnBeforeTheChecksumIsKnown)
{
    const std::string path = Path("a.txt");
    WriteFile(path, "first\n");
    checksums.Hold();
    Open(path);
    EXPECT_EQ(Text(0), "first\r\n") << "the text shows";
    EXPECT_EQ(checksums.Held(), 1u);
    EXPECT_FALSE(Editor(0).DiskChecksum().has_value());
    checksums.RunHeld();
    Flush();
    EXPECT_EQ(Editor(0).DiskChecksum(), ReadFileChecksum(path));

    Type(0, "new ");
    // The save compares the bytes on disk with those read, and waits for that; the reading of
    // the written file's checksum is held.
    checksums.Hold(1);
    ASSERT_TRUE(Form(0).SaveDocument());
    EXPECT_EQ(ReadFile(path), "new first\n");
    EXPECT_EQ(checksums.Held(), 1u);
    EXPECT_FALSE(Editor(0).DiskChecksum().has_value()) << "the old file's checksum is gone";
    checksums.RunHeld();
    Flush();
    EXPECT_EQ(Editor(0).DiskChecksum(), ReadFileChecksum(path));
    // A disk check that must compare bytes waits for the reading and finds them the same.
    ::chmod(path.c_str(), 0640);
    Check();
    EXPECT_FALSE(BarShown(0));
}

// Rewritten in place while its checksum is read, keeping size and modification time: the bytes
// read are the new ones and must not pass for those of the text shown.
TEST_F(DiskTest, AChangeWhileTheChecksumIsReadIsStillNoticed)
{
    const std::string path = Path("b.txt");
    WriteFile(path, "abc\n");
    SetModificationTime(path, 1'600'000'000);
    checksums.Hold();
    Open(path);
    Type(0, "mine ");
    RewriteInPlace(path, "xyz\n");
    SetModificationTime(path, 1'600'000'000);
    checksums.RunHeld();
    Flush();
    Check();
    EXPECT_TRUE(BarShown(0)) << "the modified document reports the change";
    EXPECT_EQ(Text(0), "mine abc\r\n");
}

// The document goes (and its form with it) while its file is still being read: the reading's
// result lands nowhere.
TEST_F(DiskTest, AClosedDocumentsReadingIsDropped)
{
    const std::string path = Path("c.txt");
    WriteFile(path, "gone\n");
    checksums.Hold();
    Open(path);
    Open(Path("d.txt"));
    ASSERT_EQ(Count(), 2);
    Doc(0)->CloseDocument();
    Flush();
    ASSERT_EQ(Count(), 1);
    checksums.RunHeld();
    Flush();
    EXPECT_EQ(Editor(0).FileName(), Path("d.txt"));
}

// On the real worker: the reading gives the file's checksum, and one dropped while it runs tells
// no one (the sanitizers watch the worker and its late report).
TEST_F(DiskTest, TheWorkerReadsTheFileAndADroppedReadingTellsNoOne)
{
    TDiskChecksum::SetStarter({});
    const std::string path = Path("w.txt");
    WriteFile(path, std::string(3 << 20, 'w'));
    TDiskChecksum sum;
    sum.Start(path, ReadFileIdentity(path));
    ASSERT_TRUE(sum.Wait(nullptr));
    EXPECT_EQ(sum.Value(), ReadFileChecksum(path));
    for (int i = 0; i < 8; ++i) {
        TDiskChecksum dropped([] { ADD_FAILURE() << "a dropped reading landed"; });
        dropped.Start(path, ReadFileIdentity(path));
    }
    sum.Start(path, ReadFileIdentity(path));
    ASSERT_TRUE(sum.Wait(nullptr));
    Flush();
}

}  // namespace
}  // namespace vor
