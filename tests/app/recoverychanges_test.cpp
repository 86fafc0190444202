// The changes form of a recovery text: what is copied replays to the same lines, whatever bytes
// they hold, and altered changes are refused without harm.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/recoverychanges.h"
#include "base/exceptions.h"

namespace vor {
namespace {

// Bytes a line may hold: anything but a line break, words of the form itself included.
std::string RandomLine(std::mt19937& random)
{
    // The null byte is built with a count because a plain "\0" literal would become an empty
    // string; 0xFF can never occur in valid UTF-8.
    static const std::vector<std::string> pieces = {"E 1", "S 0 3", "End", " ", "12 ", "\t", std::string(1, '\0'),
                                                    "\xC3\xA9", "\xFF", "word"};
    std::string line;
    // Zero to four pieces are joined, so about one line in five is empty.
    for (unsigned n = random() % 5; n > 0; --n)
        line += pieces[random() % pieces.size()];
    return line;
}

// Adds to what the list already holds; the tests pass a new list each time.
void Fill(TVorEditStringList& list, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        list.Add(line);
}

std::vector<std::string> LinesOf(const TVorEditStringList& list)
{
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        lines.emplace_back(list.LineView(i));
    return lines;
}

std::string Copy(const TSourceEdits& edits, const TVorEditStringList& lines)
{
    // The copy is made in steps that all add to one text, and the lines must stay the same until
    // Done() says the last step is over.
    TRecoveryCopy copy(edits);
    std::string text;
    while (!copy.Done())
        copy.Step(lines, text);
    return text;
}

TEST(RecoveryChangesTest, RandomEditsReplayToTheSameLines)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::string> source;
        for (unsigned n = random() % 30; n > 0; --n)
            source.push_back(RandomLine(random));
        TVorEditStringList document;
        Fill(document, source);
        TSourceEdits edits;
        // The edits start from the source's line count, so this must come before the first change;
        // from here on each change to the document is reported to both objects.
        edits.Reset(document.Count(), "f", TFileIdentity{}, 0);
        for (int step = 0; step < 25; ++step) {
            const std::int32_t count = document.Count();
            const unsigned kind = random() % 3;
            if (kind == 0) {
                // Adding one to the count allows an insert after the last line and keeps the
                // modulo from being zero for an empty document.
                const auto index = static_cast<std::int32_t>(random() % static_cast<unsigned>(count + 1));
                document.Insert(index, RandomLine(random));
                edits.Inserted(index, 1);
            } else if (kind == 1 && count > 0) {
                const auto index = static_cast<std::int32_t>(random() % static_cast<unsigned>(count));
                // The range never runs past the end: with 10 lines and index 7, between 1 and 3
                // lines are deleted.
                const auto many = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(count - index));
                document.DeleteLineRange(index, many);
                edits.Deleted(index, many);
            } else if (count > 0) {
                // Replacing needs a line to replace; in an empty document a delete or a replace
                // does nothing and the step is spent.
                const auto index = static_cast<std::int32_t>(random() % static_cast<unsigned>(count));
                document.Put(index, RandomLine(random));
                edits.Replaced(index);
            }
        }
        const std::string changes = Copy(edits, document);
        TVorEditStringList replay;
        Fill(replay, source);
        const std::vector<TLineRun> runs = ApplyRecoveryChanges(changes, replay);
        ASSERT_EQ(LinesOf(replay), LinesOf(document)) << "seed " << seed;
        // The runs rebuilt from the text must equal the recorded ones too, since equal lines alone
        // could come from a different division into runs.
        EXPECT_EQ(runs, edits.Runs()) << "seed " << seed;
    }
}

TEST(RecoveryChangesTest, AlteredChangesAreRefusedOrStillDescribeTheirLines)
{
    const std::vector<std::string> source = {"one", "two", "three", "four", "five"};
    TVorEditStringList document;
    Fill(document, source);
    TSourceEdits edits;
    edits.Reset(5, "f", TFileIdentity{}, 0);
    document.Put(1, "TWO");
    edits.Replaced(1);
    // The document is now one, TWO, three, four, new, five: six lines from a source of five, so
    // both a replaced and an added line are in the changes.
    document.Insert(4, "new");
    edits.Inserted(4, 1);
    const std::string good = Copy(edits, document);
    int refused = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        std::string altered = good;
        for (unsigned n = 1 + random() % 3; n > 0; --n) {
            // The position may equal the size: an insert then appends, an erase there removes
            // nothing, and only the overwrite needs its own bounds check.
            const std::size_t at = random() % (altered.size() + 1);
            switch (random() % 3) {
            case 0:
                if (at < altered.size())
                    altered[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                // The 14 characters are the ten digits, space, line break, S and E, so many
                // inserts give a wrong but readable number or word.
                altered.insert(at, 1, "0123456789 \nSE"[random() % 14]);
                break;
            default:
                altered.erase(at, 1);
            }
        }
        TVorEditStringList replay;
        Fill(replay, source);
        try {
            const std::vector<TLineRun> runs = ApplyRecoveryChanges(altered, replay);
            // An altered byte inside a line's own text is still a valid change, so the content
            // can't be compared; what must hold is that the run counts add up to the lines
            // present.
            std::int32_t lines = 0;
            for (const TLineRun& run : runs)
                lines += run.Count;
            ASSERT_EQ(lines, replay.Count()) << "seed " << seed;
        } catch (const EFileError&) {
            ++refused;
        }
    }
    // Some alterations are harmless or replace a byte by itself, so not all 3000 need be refused;
    // the bound catches a reader that accepts nearly everything.
    EXPECT_GT(refused, 2000);
}

}  // namespace
}  // namespace vor
