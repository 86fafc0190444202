/*
 * Checks how a list of text lines is loaded from files and streams and saved again: where lines
 * are cut, which break is written back, and what happens to permissions, links and the old file. A
 * load leaves its break style and the news of a missing final break in the list, and a later save
 * uses them, so the tests load, edit and save one object. They work on real files in a temporary
 * folder and compare the contents byte for byte. Tests that depend on running as root, or on not
 * doing so, skip themselves otherwise.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "support/listlines.h"
#include "support/tempdir.h"
#include "text/stringlist.h"

namespace vor {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

struct LoadCase {
    const char* name;
    // A std::string and not a C string, because some rows contain NUL bytes, at which a C string
    // would end.
    std::string bytes;
    std::vector<std::string> lines;
    TLineBreakStyle style;
    std::string saved;
};

TEST(StringListFile, LoadDetectsBreaksAndSaveWritesThemBack)
{
    const std::string nul(1, '\0');
    // No platform break is set here, so CR LF is the style for a text without breaks and for one
    // that mixes them: "a\nb\r\n" is saved as "a\r\nb\r\n". A single style throughout is kept, and
    // a missing final break is added.
    const LoadCase cases[] = {
        {"empty", "", {}, TLineBreakStyle::lbsCrLf, ""},
        {"no final break", "abc", {"abc"}, TLineBreakStyle::lbsCrLf, "abc\r\n"},
        {"lf", "a\nb\n", {"a", "b"}, TLineBreakStyle::lbsLf, "a\nb\n"},
        {"crlf", "a\r\n\r\nb\r\n", {"a", "", "b"}, TLineBreakStyle::lbsCrLf, "a\r\n\r\nb\r\n"},
        {"cr", "a\rb\r", {"a", "b"}, TLineBreakStyle::lbsCr, "a\rb\r"},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}, TLineBreakStyle::lbsCrLf, "a\r\n\r\nb\r\n"},
        {"mixed", "a\nb\r\n", {"a", "b"}, TLineBreakStyle::lbsCrLf, "a\r\nb\r\n"},
        {"nul inside a line", "a" + nul + "b\n", {"a" + nul + "b"}, TLineBreakStyle::lbsLf, "a" + nul + "b\n"},
        {"nul after a break", "a\r\n" + nul + "b\r\n", {"a", nul + "b"}, TLineBreakStyle::lbsCrLf,
         "a\r\n" + nul + "b\r\n"},
        {"lone nul line", "x\n" + nul + "\n", {"x", nul}, TLineBreakStyle::lbsLf, "x\n" + nul + "\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("in.txt");
        WriteFile(path, c.bytes);
        TVorEditStringList list;
        list.LoadFromFile(path);
        EXPECT_EQ(Lines(list), c.lines);
        EXPECT_EQ(list.LineBreakStyle(), c.style);
        list.SaveToFile(path);
        EXPECT_EQ(ReadFile(path), c.saved);

        std::istringstream in(c.bytes);
        TVorEditStringList fromStream;
        fromStream.LoadFromStream(in);
        EXPECT_EQ(Lines(fromStream), c.lines);
        std::ostringstream out;
        fromStream.SaveToStream(out);
        EXPECT_EQ(out.str(), c.saved);
    }
}

// Kept on request: a text that ended without a break is saved without one, to the byte, through a
// file and a stream; a text that had one keeps it; a cleared list has none to keep.
TEST(StringListFile, AMissingFinalBreakIsKeptWhenAsked)
{
    // The flag is what LoadedWithoutFinalBreak must say after the load. An empty text lacks no
    // break, so it stays empty when saved.
    const std::pair<const char*, bool> cases[] = {
        {"", false},       {"abc", true},    {"a\nb", true}, {"a\r\nb", true}, {"a\rb", true},
        {"a\nb\n", false}, {"a\n\n", false}, {"a\r", false}, {"\n", false},    {"a\n\nb", true},
    };
    TempDir dir;
    const std::string path = dir.File("in.txt");
    // Read into memory, and mapped as a large file is.
    for (const auto& [bytes, missing] : cases)
        for (const std::size_t mapFrom : {std::size_t{1} << 20, std::size_t{1}}) {
            SCOPED_TRACE(::testing::PrintToString(bytes) + (mapFrom == 1 ? " mapped" : ""));
            WriteFile(path, bytes);
            TVorEditStringList list;
            // At 1 << 20, far above these few bytes, the file is read; at 1 even a file of one
            // byte reaches the threshold.
            list.SetMappingThreshold(mapFrom);
            list.SetKeepMissingFinalBreak(true);
            list.LoadFromFile(path);
            EXPECT_EQ(list.LoadedWithoutFinalBreak(), missing);
            // This overwrites the file the lines were loaded from, possibly still mapped; the
            // stream save after it shows that the lines survived.
            list.SaveToFile(path);
            EXPECT_EQ(ReadFile(path), bytes);
            std::ostringstream out;
            list.SaveToStream(out);
            EXPECT_EQ(out.str(), bytes);
        }
    TVorEditStringList list;
    list.SetKeepMissingFinalBreak(true);
    std::istringstream in("one\ntwo");
    list.LoadFromStream(in);
    // The missing break belongs to the end of the text and not to the line "two", which now gets a
    // break while "three" goes without.
    list.Add("three");
    std::ostringstream out;
    list.SaveToStream(out);
    EXPECT_EQ(out.str(), "one\ntwo\nthree");
    // The option is consulted when saving, so switching it off brings the final break back
    // although the text was loaded without one.
    list.SetKeepMissingFinalBreak(false);
    list.SaveToFile(path);
    EXPECT_EQ(ReadFile(path), "one\ntwo\nthree\n");
    list.SetKeepMissingFinalBreak(true);
    // New text replaces what was loaded, so the remembered state is dropped even though "x" has no
    // break at its end.
    list.SetText("x");
    EXPECT_FALSE(list.LoadedWithoutFinalBreak());
}

// With the platform's break set (LF, as the application runs on Linux).
TEST(StringListFile, PlatformBreakRuleFromLoadedBytesToSavedBytes)
{
    const std::string thousandLf = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += (i == 500 ? "line\r" : "line\n");
        return text;
    }();
    std::string thousandLfSaved = thousandLf;
    thousandLfSaved[500 * 5 + 4] = '\n';
    // The most frequent break is used for the whole text, and a tie goes to the one met first:
    // "a\nb\r\n" has one of each and is saved with LF. The platform's break serves a text that has
    // none.
    const struct {
        const char* name;
        std::string loaded;
        std::string saved;
    } cases[] = {
        {"empty file", "", ""},
        {"no break at all", "abc", "abc\n"},
        {"lf alone", "a\nb\n", "a\nb\n"},
        {"crlf alone", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"cr alone", "a\rb\r", "a\rb\r"},
        {"one stray cr among a thousand lf", thousandLf, thousandLfSaved},
        {"most breaks crlf", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"tie, lf first", "a\nb\r\n", "a\nb\n"},
        {"tie, crlf first", "a\r\nb\n", "a\r\nb\r\n"},
        {"lf cr is two breaks, a tie", "a\n\rb", "a\n\nb\n"},
        {"three styles, one each: the first", "a\rb\nc\r\n", "a\rb\rc\r"},
        {"two cr outnumber one crlf", "a\r\nb\rc\r", "a\rb\rc\r"},
    };
    TempDir dir;
    const std::string path = dir.File("f.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, c.loaded);
        TVorEditStringList list;
        list.SetPlatformLineBreak(TLineBreakStyle::lbsLf);
        list.LoadFromFile(path);
        list.SaveToFile(path);
        EXPECT_EQ(ReadFile(path), c.saved);
    }

    // A list that was never loaded has no breaks of its own to go by and takes the platform's.
    TVorEditStringList fresh;
    fresh.SetPlatformLineBreak(TLineBreakStyle::lbsLf);
    fresh.Add("new");
    fresh.Add("document");
    fresh.SaveToFile(path);
    EXPECT_EQ(ReadFile(path), "new\ndocument\n");
}

TEST(StringListFile, EveryByteValueSurvivesARoundTrip)
{
    std::string bytes;
    // Leaving out CR and LF gives 256 - 2 = 254 bytes a line, and the LF at each end is then the
    // one style in the file, so the save has nothing to convert.
    for (int line = 0; line < 4; ++line) {
        for (int c = 0; c < 256; ++c)
            if (c != '\r' && c != '\n')
                bytes.push_back(static_cast<char>(c));
        bytes += "\n";
    }
    TempDir dir;
    WriteFile(dir.File("all"), bytes);
    TVorEditStringList list;
    list.LoadFromFile(dir.File("all"));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(0).size(), 254U);
    list.SaveToFile(dir.File("all"));
    EXPECT_EQ(ReadFile(dir.File("all")), bytes);
}

TEST(StringListFile, LoadEventsRunInsideOneBracket)
{
    TempDir dir;
    WriteFile(dir.File("f"), "a\nb\n");
    TVorEditStringList list;
    list.Add("old");
    std::string log;
    list.OnChanging = [&](TObject*) { log += "<"; };
    list.OnChange = [&](TObject*) { log += ">"; };
    list.OnLinesCleared = [&](TObject*) { log += "c"; };
    list.OnLinesAdded = [&](std::int32_t i, std::string_view t) { log += std::to_string(i) + std::string(t); };
    list.LoadFromFile(dir.File("f"));
    EXPECT_EQ(log, "<c0a1b>");
}

TEST(StringListFile, UnreadablePathsRaiseNamingTheFile)
{
    TempDir dir;
    TVorEditStringList list;
    // Must still be there at the end: a load that fails may not clear the list first.
    list.Add("kept");
    const std::string missing = dir.File("missing.txt");
    try {
        list.LoadFromFile(missing);
        FAIL();
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
    EXPECT_THROW(list.LoadFromFile(dir.Path()), EFileError);
    // A FIFO without a writer and an endless device are refused at once, not read.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    // Opening the pipe for reading would wait for a writer, and /dev/zero has no end, so a load
    // that went ahead would hang here instead of failing.
    const std::pair<std::string, const char*> refused[] = {{dir.File("pipe"), "named pipe"}, {"/dev/zero", "device"}};
    for (const auto& [path, reason] : refused) {
        try {
            list.LoadFromFile(path);
            // Records the failure without leaving the test, so the other path is still tried.
            ADD_FAILURE() << path;
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
}

TEST(StringListFile, SaveKeepsPermissionBits)
{
    TempDir dir;
    const std::string path = dir.File("script.sh");
    WriteFile(path, "old\n");
    ::chmod(path.c_str(), 0750);
    TVorEditStringList list;
    list.Add("new");
    list.SaveToFile(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits with set-user-ID, set-group-ID
    // and sticky, so a save that added one of these would fail as well.
    EXPECT_EQ(st.st_mode & 07777, 0750U);
    EXPECT_EQ(ReadFile(path), "new\r\n");
}

TEST(StringListFile, SaveThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    const std::string target = dir.File("real/target.txt");
    WriteFile(target, "old\n");
    const std::string link = dir.File("link.txt");
    // The link holds a relative path, which resolves from the folder of the link and not from the
    // working directory.
    std::filesystem::create_symlink("real/target.txt", link);
    TVorEditStringList list;
    list.LoadFromFile(link);
    list.Put(0, "new");
    list.SaveToFile(link);
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the target with the old text.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new\n");
}

TEST(StringListFile, SaveKeepsHardLinks)
{
    TempDir dir;
    const std::string path = dir.File("a.txt");
    const std::string other = dir.File("b.txt");
    // Longer than the new text, so a file rewritten in place without being cut to its new length
    // would show leftover bytes.
    WriteFile(path, "a much longer old text\n");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    TVorEditStringList list;
    list.LoadFromFile(path);
    list.Put(0, "new");
    list.SaveToFile(path);
    // Read through the second name: a save that put a new file in place of a.txt would leave the
    // old text here and a link count of 1.
    EXPECT_EQ(ReadFile(other), "new\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2U);
    // A default-constructed iterator marks the end, so this counts the entries: the two names and
    // no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(StringListFile, SaveIntoAVanishedFolderRaisesAndLeavesNothing)
{
    TempDir dir;
    TVorEditStringList list;
    list.Add("text");
    const std::string path = dir.File("gone/file.txt");
    try {
        list.SaveToFile(path);
        FAIL();
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    // Neither the file nor the folder "gone" may have been created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}

TEST(StringListFile, SaveOnAFullDiskRaisesAndKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tiny file system needs root";
    TempDir dir;
    // Mounted over the temporary folder, so that paths made by dir.File from here on lie on the
    // small disk.
    if (::mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount tmpfs here";
    const std::string path = dir.File("file.txt");
    WriteFile(path, "original\n");
    TVorEditStringList list;
    // 2000 lines of 100 bytes, each with CR LF, make 204000 bytes, about three times what the 64k
    // disk holds.
    for (int i = 0; i < 2000; ++i)
        list.Add(std::string(100, 'x'));
    EXPECT_THROW(list.SaveToFile(path), EFileError);
    // The old text survives only if the new one is written out completely before it takes the
    // place of the file.
    EXPECT_EQ(ReadFile(path), "original\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    ::umount(dir.Path().c_str());
}

TEST(StringListFile, AFolderThatTakesNoTemporaryFileIsWrittenInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    TempDir dir;
    const std::string path = dir.File("file.txt");
    WriteFile(path, "old\n");
    ::chmod(dir.Path().c_str(), 0555);
    TVorEditStringList list;
    list.Add("new");
    // Mode 0555 forbids creating or renaming entries in the folder, but the existing file is still
    // writable, so the text can go straight into it. The write permission is restored afterwards
    // because entries could not be deleted without it.
    list.SaveToFile(path);
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadFile(path), "new\r\n");
}

}  // namespace
}  // namespace vor

namespace vor {
namespace {

// The plain reading of a file: cut at CR LF, LF or CR; no empty line after a final break.
std::vector<std::string> ReferenceLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end;
        // Two separate checks take CR LF as one break and a lone CR or LF as one too. For LF CR
        // the first check fails and the second takes the LF, so the CR is left to end an empty
        // line.
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

TEST(StringListFile, LargeFilesSplitLikeTheReferenceAcrossReadPieces)
{
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 rng(99);
    TempDir dir;
    const std::string path = dir.File("big.txt");
    for (int round = 0; round < 6; ++round) {
        std::string bytes;
        while (bytes.size() < 700000) {
            // About a quarter of the lines run up to 2999 bytes and the others up to 11; a length
            // of 0 gives empty lines.
            const std::size_t length = (rng() % 4 == 0) ? rng() % 3000 : rng() % 12;
            for (std::size_t i = 0; i < length; ++i)
                bytes.push_back(static_cast<char>('a' + rng() % 26));
            static const char* const breaks[] = {"\n", "\r\n", "\r"};
            bytes += breaks[rng() % 3];
        }
        // A CR LF pair split by the boundary between two read pieces.
        const std::size_t boundary = 256 * 1024;
        // Puts the CR at offset 262143, the last byte of the first piece, and the LF at 262144,
        // the first of the next. A splitter that forgot the CR between pieces would report an
        // extra empty line.
        bytes.replace(boundary - 1, 2, "\r\n");
        if (round % 2 == 1)
            bytes.resize(bytes.size() - 1);  // no final break
        WriteFile(path, bytes);
        TVorEditStringList list;
        list.LoadFromFile(path);
        // Taken from the finished bytes and not from the loop above, where a CR followed by an
        // empty line ending in LF merges into one break.
        const auto expected = ReferenceLines(bytes);
        // The counts must agree before the loop reads the list by the indexes of the expected
        // lines.
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(expected.size())) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list.Get(static_cast<std::int32_t>(i)), expected[i]) << "round " << round << " line " << i;
    }
}

}  // namespace
}  // namespace vor
