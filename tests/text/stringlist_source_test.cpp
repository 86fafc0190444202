// Files read where they lie: the mapped load against the copying one, runs of unmodified lines,
// saving them straight from the mapping, and files that other programs cut short or remove.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "support/listlines.h"
#include "support/tempdir.h"
#include "text/sourcefile.h"
#include "text/stringlist.h"

namespace vor {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

void LoadMapped(TVorEditStringList& list, const std::string& path)
{
    list.SetMappingThreshold(1);
    list.LoadFromFile(path);
}

std::string Repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Whatever the bytes, a mapped load reads the same lines, style and encoding as a copying one,
// and saves the same bytes, before and after an edit in the middle.
TEST(StringListSource, MappedLoadAgreesWithCopiedLoad)
{
    const std::string nul(1, '\0');
    const std::string texts[] = {
        "abc", "a\nb\n", "a\r\n\r\nb\r\n", "a\rb\r", "a\n\rb", "a\nb\r\nc", "\n\n\n", "\r\n", "x\n" + nul + "\n",
        "\xEF\xBB\xBFutf8 \xC3\xA9\n", "cp1252 \xE9\r\n", Repeated("long enough to be a slice\n", 3000),
        Repeated("crlf\r\n", 5000) + "lf\n" + Repeated("crlf\r\n", 5000), Repeated("short\r", 100) + "end"};
    TempDir dir;
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text.substr(0, 40)));
        const std::string path = dir.File("in.txt");
        WriteFile(path, text);
        for (const bool platformLf : {false, true}) {
            TVorEditStringList copied;
            TVorEditStringList mapped;
            if (platformLf) {
                copied.SetPlatformLineBreak(TLineBreakStyle::lbsLf);
                mapped.SetPlatformLineBreak(TLineBreakStyle::lbsLf);
            }
            copied.LoadFromFile(path);
            LoadMapped(mapped, path);
            ASSERT_NE(mapped.Source(), nullptr);
            EXPECT_EQ(copied.Source(), nullptr);
            EXPECT_EQ(Lines(mapped), Lines(copied));
            // Counted line by line, as an editor listening to each line sees them.
            TVorEditStringList counted;
            std::int32_t added = 0;
            counted.OnLinesAdded = [&](std::int32_t, std::string_view) { ++added; };
            LoadMapped(counted, path);
            EXPECT_EQ(added, copied.Count());
            EXPECT_EQ(Lines(counted), Lines(copied));
            EXPECT_EQ(mapped.LineBreakStyle(), copied.LineBreakStyle());
            EXPECT_EQ(mapped.LoadedEncoding(), copied.LoadedEncoding());
            EXPECT_EQ(mapped.LoadedWithoutFinalBreak(), copied.LoadedWithoutFinalBreak());
            for (const bool edit : {false, true}) {
                if (edit) {
                    copied.Put(copied.Count() / 2, "edited");
                    mapped.Put(mapped.Count() / 2, "edited");
                    mapped.Delete(0);
                    copied.Delete(0);
                }
                copied.SaveToFile(dir.File("copied.txt"));
                mapped.SaveToFile(dir.File("mapped.txt"));
                EXPECT_EQ(ReadFile(dir.File("mapped.txt")), ReadFile(dir.File("copied.txt"))) << edit;
            }
        }
    }
}

TEST(StringListSource, RunsAreTheUnmodifiedLinesAsTheyLie)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    WriteFile(path, "one\r\ntwo\nthree\n\nfive");
    TVorEditStringList list;
    LoadMapped(list, path);
    list.Put(2, "THREE");
    std::vector<std::string> runs;
    list.ForEachSourceRun(0, 99, [&](const TSourceRun& run) {
        runs.push_back(std::to_string(run.FirstLine) + "+" + std::to_string(run.LineCount) + "@" +
                       std::to_string(run.Offset) + ":" + std::string(run.Bytes));
        return true;
    });
    EXPECT_EQ(runs, (std::vector<std::string>{"0+2@0:one\r\ntwo\n", "3+2@15:\nfive"}));

    int visited = 0;
    list.ForEachSourceRun(1, 4, [&](const TSourceRun& run) {
        EXPECT_EQ(run.FirstLine, 1);
        EXPECT_EQ(run.Bytes, "two\n");
        ++visited;
        return false;
    });
    EXPECT_EQ(visited, 1) << "stopped after the first run";

    list.ForEachSourceRun(0, 1, [&](const TSourceRun& run) {
        for (const auto& [offset, line] : {std::pair{0, 0}, {4, 0}, {5, 1}, {8, 1}})
            EXPECT_EQ(list.SourceRunLineAt(run, static_cast<std::size_t>(offset)), line) << offset;
        return true;
    });
    EXPECT_EQ(list.SourceOffset(1), 5U);
    EXPECT_EQ(list.SourceOffset(2), std::nullopt) << "edited";
    EXPECT_EQ(list.SourceOffset(4), 16U);
    list.Exchange(0, 1);
    EXPECT_EQ(list.SourceOffset(0), 5U);
    int split = 0;
    list.ForEachSourceRun(0, 1, [&](const TSourceRun& run) {
        split += run.LineCount == 1;
        return true;
    });
    EXPECT_EQ(split, 2) << "lines out of their order are runs of their own";
}

// After saving, the new file is the source: every line is read from it, the edited ones too, and
// the old file's space is let go.
TEST(StringListSource, TheSavedFileBecomesTheSource)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    WriteFile(path, Repeated("some text on a line\n", 1000));
    TVorEditStringList list;
    LoadMapped(list, path);
    const ino_t before = list.Source()->Inode();
    list.Put(10, "edited");
    list.Insert(20, "inserted");
    const std::vector<std::string> lines = Lines(list);
    list.SaveToFileAsSource(path);
    ASSERT_NE(list.Source(), nullptr);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(list.Source()->Inode(), st.st_ino);
    EXPECT_NE(list.Source()->Inode(), before);
    EXPECT_EQ(Lines(list), lines);
    EXPECT_TRUE(list.SourceOffset(10).has_value());
    int runs = 0;
    list.ForEachSourceRun(0, list.Count() - 1, [&](const TSourceRun& run) {
        EXPECT_EQ(run.Bytes.size(), st.st_size);
        ++runs;
        return true;
    });
    EXPECT_EQ(runs, 1);
    list.Put(0, "again");
    list.SaveToFile(path);
    EXPECT_EQ(ReadFile(path).substr(0, 26), "again\nsome text on a line\n");
}

// A file with a second link is written over in place: the mapping then shows the new text, and
// the lines follow it rather than read old offsets in new bytes.
TEST(StringListSource, SavingOverTheSourceInPlaceKeepsTheLines)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    WriteFile(path, Repeated("a line of the source\n", 300));
    ASSERT_EQ(::link(path.c_str(), dir.File("link.txt").c_str()), 0);
    TVorEditStringList list;
    LoadMapped(list, path);
    list.Insert(0, "a longer first line that moves every other line along");
    list.Delete(150);
    const std::vector<std::string> lines = Lines(list);
    list.SaveToFile(path);
    EXPECT_EQ(Lines(list), lines);
    EXPECT_EQ(ReadFile(dir.File("link.txt")), ReadFile(path)) << "written in place";
    list.Put(1, "edited after the save");
    list.SaveToFile(dir.File("again.txt"));
    std::string expected;
    for (std::size_t i = 0; i < lines.size(); ++i)
        expected += (i == 1 ? std::string("edited after the save") : lines[i]) + "\n";
    EXPECT_EQ(ReadFile(dir.File("again.txt")), expected);
}

// Another program cuts the file short while it is mapped: reading the lines past its new end
// neither crashes nor shows zeros, the edits stay, and saving refuses until the lost lines go.
TEST(StringListSource, AFileCutShortLosesOnlyTheLinesPastItsEnd)
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::string line(63, 'x');
    TempDir dir;
    const std::string path = dir.File("f.txt");
    for (const std::size_t cut : {page * 4, page * 4 + 100, std::size_t{0}}) {
        SCOPED_TRACE(cut);
        WriteFile(path, Repeated(line + "\n", 1024));  // 16 pages
        TVorEditStringList list;
        LoadMapped(list, path);
        list.Put(1000, "edited past the cut");
        std::filesystem::resize_file(path, cut);
        list.CheckSource();
        EXPECT_TRUE(list.SourceDamaged());
        const std::int32_t kept = static_cast<std::int32_t>(cut / 64);
        for (std::int32_t i = 0; i < list.Count(); ++i) {
            const std::string expected = i == 1000 ? "edited past the cut" : i < kept ? line : "";
            ASSERT_EQ(list.Get(i), expected) << i;
        }
        EXPECT_EQ(list.LostLineCount(), 1024 - kept - 1);
        const std::string other = dir.File("other.txt");
        WriteFile(other, "old");
        EXPECT_THROW(list.SaveToFile(other), EFileError);
        EXPECT_EQ(ReadFile(other), "old");
        EXPECT_EQ(list.DropLostLines(), 1024 - kept - 1);
        EXPECT_EQ(list.Count(), kept + 1);
        EXPECT_EQ(list.Get(kept), "edited past the cut");
        list.SaveToFile(other);
        EXPECT_EQ(ReadFile(other), Repeated(line + "\n", kept) + "edited past the cut\n");
    }
}

// A search reads a run past the new end without asking first: the signal is caught, zeros stand
// in for the bytes, and the lines they held are lost.
TEST(StringListSource, ReadingPastACutIsCaught)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    WriteFile(path, Repeated(std::string(99, 'y') + "\n", 2000));
    TVorEditStringList list;
    LoadMapped(list, path);
    ::truncate(path.c_str(), 0);
    std::size_t found = 0;
    list.ForEachSourceRun(0, list.Count() - 1, [&](const TSourceRun& run) {
        found += std::count(run.Bytes.begin(), run.Bytes.end(), 'y');
        return true;
    });
    EXPECT_EQ(found, 0U);
    EXPECT_TRUE(list.SourceDamaged());
    EXPECT_EQ(list.LostLineCount(), 2000);
    EXPECT_EQ(list.Get(1999), "");
}

// Removing or renaming over the file leaves the mapping, and so the text, as it was.
TEST(StringListSource, DeletedOrReplacedFilesKeepTheirText)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    const std::string text = Repeated("kept where it lies\n", 500);
    for (const bool replace : {false, true}) {
        WriteFile(path, text);
        TVorEditStringList list;
        LoadMapped(list, path);
        if (replace) {
            WriteFile(dir.File("new.txt"), "other");
            std::filesystem::rename(dir.File("new.txt"), path);
        } else {
            std::filesystem::remove(path);
        }
        EXPECT_TRUE(list.CheckSource());
        EXPECT_FALSE(list.SourceDamaged());
        EXPECT_EQ(list.Get(499), "kept where it lies");
        list.SaveToFile(path);
        EXPECT_EQ(ReadFile(path), text);
    }
}

}  // namespace
}  // namespace vor

namespace vor {
namespace {

// Some 9 MB over several pieces: lines of every break style and length, a line of 5 MB, and a
// byte that is no UTF-8 near the end.
std::string LargeMixedText()
{
    std::string text;
    for (int i = 0; text.size() < (std::size_t{3} << 20); ++i)
        text += "line " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : i % 11 == 0 ? "\r" : "\n") + (i % 13 == 0 ? "\n" : "");
    text += std::string(5 << 20, 'w') + "\r\n";
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i)
        text += "caf\xC3\xA9 " + std::to_string(i) + "\r\n";
    text += "\xE9nd";
    return text;
}

TEST(StringListIndex, ABackgroundLoadEndsAsALoadDoes)
{
    TempDir dir;
    const std::string path = dir.File("big.txt");
    const std::string text = LargeMixedText();
    WriteFile(path, text);
    TVorEditStringList whole;
    whole.LoadFromFile(path);

    TVorEditStringList list;
    std::vector<std::int32_t> added;
    list.OnLinesAdded = [&](std::int32_t index, std::string_view t) {
        EXPECT_TRUE(t.empty());
        added.push_back(index);
    };
    list.SetMappingThreshold(1);
    list.StartLoadingFile(path);
    ASSERT_TRUE(list.Indexing());
    EXPECT_GT(list.Count(), 1000);
    EXPECT_EQ(list.IndexTotalBytes(), text.size());
    EXPECT_LT(list.IndexedBytes(), text.size());
    EXPECT_EQ(list.LoadedEncoding(), TTextEncoding::Utf8) << "what is known so far";
    EXPECT_EQ(list.Get(0), whole.Get(0));
    list.Put(0, "edited while loading");
    list.WaitUntilWhole();
    EXPECT_FALSE(list.Indexing());
    EXPECT_TRUE(list.AbsorbIndexedLines());
    EXPECT_EQ(list.LoadedEncoding(), TTextEncoding::Windows1252);
    EXPECT_EQ(list.LineBreakStyle(), whole.LineBreakStyle());
    EXPECT_TRUE(list.LoadedWithoutFinalBreak());
    whole.Put(0, "edited while loading");
    ASSERT_EQ(list.Count(), whole.Count());
    EXPECT_TRUE(Lines(list) == Lines(whole));
    EXPECT_GE(added.size(), 2U);
    EXPECT_LT(added.size(), 16U) << "one notice per batch, not per line";
    EXPECT_EQ(added.front(), 0);

    list.SaveToFile(dir.File("out.txt"));
    whole.SaveToFile(dir.File("whole.txt"));
    EXPECT_TRUE(ReadFile(dir.File("out.txt")) == ReadFile(dir.File("whole.txt")));
}

// Saving, another load or the end of the list while lines are still being found.
TEST(StringListIndex, TheIndexGivesWayToWhatComesNext)
{
    TempDir dir;
    const std::string path = dir.File("big.txt");
    const std::string text = LargeMixedText();
    WriteFile(path, text);
    {
        TVorEditStringList list;
        list.SetMappingThreshold(1);
        list.StartLoadingFile(path);
        list.SaveToFile(dir.File("saved.txt"));
        EXPECT_FALSE(list.Indexing()) << "saving waited for the whole file";
        EXPECT_TRUE(ReadFile(dir.File("saved.txt")).size() >= text.size());
    }
    {
        TVorEditStringList list;
        list.SetMappingThreshold(1);
        list.StartLoadingFile(path);
        EXPECT_TRUE(list.Indexing());
        WriteFile(dir.File("small.txt"), "small\n");
        list.LoadFromFile(dir.File("small.txt"));
        EXPECT_FALSE(list.Indexing());
        EXPECT_EQ(Lines(list), std::vector<std::string>{"small"});
        list.StartLoadingFile(path);
        list.Clear();
        EXPECT_FALSE(list.Indexing());
        EXPECT_EQ(list.Count(), 0);
    }
    {
        // Cut short while the workers read it: what they read past the cut is lost, nothing else.
        TVorEditStringList list;
        list.SetMappingThreshold(1);
        list.StartLoadingFile(path);
        std::filesystem::resize_file(path, 1 << 20);
        list.WaitUntilWhole();
        list.CheckSource();
        EXPECT_TRUE(list.SourceDamaged());
        EXPECT_GT(list.LostLineCount(), 0);
        std::size_t offset = 0;
        for (std::int32_t i = 0; i < list.Count() && offset < text.size(); ++i) {
            const std::string line = list.Get(i);
            const std::size_t end = text.find_first_of("\r\n", offset);
            const std::string expected = text.substr(offset, end - offset);
            if (end < (1 << 20))
                ASSERT_EQ(line, expected) << i;
            else
                ASSERT_TRUE(line.empty() || line == expected) << i;
            offset = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            if (line.empty() && end >= (1 << 20))
                break;  // past the cut the zeros hold no breaks: the rest is one lost line per piece
        }
        WriteFile(path, text);
    }
    TVorEditStringList dropped;
    dropped.SetMappingThreshold(1);
    dropped.StartLoadingFile(path);  // and destroyed while its workers run
}

}  // namespace
}  // namespace vor

namespace vor {
namespace {

TEST(StringListSource, SavingReportsProgressAndCanBeStopped)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    const std::string text = Repeated(std::string(99, 's') + "\n", 200'000);  // 20 MB
    WriteFile(path, text);
    TVorEditStringList list;
    LoadMapped(list, path);
    list.Put(100'000, "edited");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    list.OnSaveProgress = [&](std::uint64_t done, std::uint64_t total) {
        reports.emplace_back(done, total);
        return true;
    };
    list.SaveToFile(dir.File("out.txt"));
    ASSERT_GE(reports.size(), 2U);
    const std::uint64_t saved = text.size() - 100 + 7;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, saved);
        EXPECT_LE(reports[i].first, saved);
        if (i > 0) {
            EXPECT_GT(reports[i].first, reports[i - 1].first);
        }
    }

    WriteFile(dir.File("old.txt"), "old");
    list.OnSaveProgress = [&](std::uint64_t done, std::uint64_t) { return done < (std::uint64_t{10} << 20); };
    EXPECT_THROW(list.SaveToFileAsSource(dir.File("old.txt")), ESaveCancelled);
    EXPECT_EQ(ReadFile(dir.File("old.txt")), "old");
    EXPECT_EQ(list.Get(100'000), "edited");
    EXPECT_EQ(list.Source()->Size(), text.size()) << "still the file it was loaded from";
}

}  // namespace
}  // namespace vor
