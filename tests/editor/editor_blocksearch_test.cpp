// The block search over runs of loaded lines against the same search line by line.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/linebufferblocks.h"
#include "search/blocksearch.h"
#include "search/editsearch.h"
#include "search/matchinglines.h"
#include "search/regexsearch.h"
#include "support/tempdir.h"

namespace vor::testing {
namespace {

using O = TVorSearchReplaceOption;

// Goes through a stream, so no file is mapped and `Source()` stays null afterwards. Short lines
// are then kept inline, apart from the loaded text, which splits the runs the block search can
// read at once.
void Load(TVorEditStringList& lines, const std::string& text)
{
    std::istringstream stream(text);
    lines.LoadFromStream(stream);
}

// Read where it lies: the lines are views on the mapped file, breaks between them.
void LoadMapped(TVorEditStringList& lines, const std::string& text)
{
    const TempDir folder;
    const std::string path = folder.File("text.txt");
    WriteFile(path, text);
    // Has to come before the load. A threshold of one byte makes even the smallest non-empty text
    // mapped; an empty one still gives no source, which the first test allows for by asking for
    // `Count() > 0`.
    lines.SetMappingThreshold(1);
    lines.LoadFromFile(path);
}

// Everything random in these tests comes from one seeded generator, so a round named in a failure
// message comes up again on the next run. Adding or dropping a draw changes all the rounds after
// it.
class Random {
public:
    explicit Random(unsigned seed) : rng_(seed) {}
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }

    // Lines of letters with case partners, Latin-1 letters in UTF-8, blanks, and lines long
    // enough to lie in the loaded text, short ones and empty ones between them.
    std::string Text()
    {
        static const std::vector<std::string> pieces = {"a", "A", "b", "B", "ab", " ", "_", "\xC3\xA9", "\xC3\x89",
                                                        "k", "\xE9", "\xC9"};
        std::string text;
        const int lines = Int(0, 60);
        for (int i = 0; i < lines; ++i) {
            // The length counts pieces, not bytes: 14 pieces can take 28 bytes and 120 can take
            // 240, as some are two bytes long. About a fifth of the lines are empty.
            const int length = Chance(20) ? 0 : Int(1, Chance(20) ? 120 : 14);
            for (int k = 0; k < length; ++k)
                text += pieces[static_cast<std::size_t>(Int(0, static_cast<int>(pieces.size()) - 1))];
            // Every line gets a break, the last one too, so a text is either empty or ends in a
            // break. The breaks are mixed within one text, and "\r\n" must be kept out of the line
            // as "\n" is.
            text += Chance(10) ? "\r\n" : "\n";
        }
        return text;
    }

    // Never returns an empty pattern or one with a line break, which keeps `Prepare` able to take
    // it. A piece cut from the text makes a hit likely; the fixed list also gives patterns that
    // may occur nowhere.
    std::string Pattern(const std::string& text)
    {
        if (!text.empty() && Chance(60)) {
            const int start = Int(0, static_cast<int>(text.size()) - 1);
            // The cut is made at any byte, so it may take half of a UTF-8 character, such as
            // "\xC3" without its "\xA9". `substr` shortens the piece at the end of the text, and
            // as `start` lies inside the text at least one byte is left.
            const std::string piece = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(Int(1, 4)));
            if (piece.find_first_of("\r\n") == std::string::npos)
                return piece;
        }
        static const char* const patterns[] = {"a", "ab", "Ab", "ba", "a b", "\xC3\xA9", "\xC3\x89" "a", "K", "aaaa",
                                               "b_", "\xE9"};
        return patterns[Int(0, static_cast<int>(std::size(patterns)) - 1)];
    }

    // Edits that take lines out of the loaded text, or move them.
    void Edit(TVorEditStringList& lines)
    {
        const int edits = Int(0, 4);
        // Stops at one line, so deleting never empties the list and `Int(0, Count() - 1)` always
        // has a valid range.
        for (int i = 0; i < edits && lines.Count() > 1; ++i) {
            const int at = Int(0, lines.Count() - 1);
            switch (Int(0, 3)) {
            case 0:
                lines.Put(at, lines.Get(at) + "ab");
                break;
            case 1:
                lines.Insert(at, "bab ab aa");
                break;
            case 2:
                lines.Delete(at);
                break;
            default:
                // Both places may be the same line; the exchange must then change nothing.
                lines.Exchange(at, Int(0, lines.Count() - 1));
                break;
            }
        }
    }

private:
    std::mt19937 rng_;
};

// The plain reference the block search is measured against: it folds the line byte by byte and
// looks for the pattern. The pattern must already be folded with the same table, as it is compared
// as it stands.
bool Holds(std::string_view line, const std::string& foldedPattern, const TVorFoldTable& fold)
{
    std::string folded(line);
    for (char& c : folded)
        c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
    return folded.find(foldedPattern) != std::string::npos;
}

TEST(BlockSearch, FindsExactlyTheLinesHoldingTheFoldedPattern)
{
    Random random(31);
    for (int round = 0; round < 400; ++round) {
        TVorEditStringList lines;
        const bool mapped = random.Chance(50);
        (mapped ? LoadMapped : Load)(lines, random.Text());
        // Makes sure the round tests the kind of loading it drew. It has to stand before the
        // edits, while the list is as the load left it.
        ASSERT_EQ(lines.Source() != nullptr, mapped && lines.Count() > 0);
        random.Edit(lines);
        // Taken from the text after the edits, so a pattern may also come from a line that no
        // longer lies in the loaded text.
        const std::string pattern = random.Pattern(lines.Text());
        TVorEditSearch engine;
        engine.SetCaseSensitive(random.Chance(50));
        engine.SetEncoding(random.Chance(50) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252);
        // The table depends on case sensitivity and encoding, so both are set on the engine before
        // it is asked for.
        const TVorFoldTable& fold = engine.WidestFold();
        TVorBlockSearch search;
        ASSERT_TRUE(search.Prepare(pattern, fold));
        std::string folded = pattern;
        for (char& c : folded)
            c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
        const TVorLineBufferBlocks blocks(lines);
        const std::int32_t last = lines.Count() - 1;
        // Trying every line as the start makes the search enter runs in their middle as well as at
        // their first line. With no lines `last` is -1 and nothing is searched.
        for (std::int32_t from = 0; from <= last; ++from) {
            std::int32_t next = from;
            while (next <= last && !Holds(lines.LineView(next), folded, fold))
                ++next;
            // When no line holds the pattern, `next` ends at `last + 1`, and the search must
            // return that same value.
            ASSERT_EQ(search.NextLine(blocks, from, last), next) << "round " << round << " from " << from;
            std::int32_t previous = from;
            while (previous >= 0 && !Holds(lines.LineView(previous), folded, fold))
                --previous;
            ASSERT_EQ(search.PreviousLine(blocks, 0, from), previous) << "round " << round << " to " << from;
        }
    }
}

TEST(BlockSearch, RunsFollowTheLoadedTextOnly)
{
    TVorEditStringList lines;
    Load(lines, "first line here\nsecond line\n\nshort\nthird line...\nfourth line!\n");
    const TVorLineBufferBlocks blocks(lines);
    // The empty line lies in the run; "short" is kept inline, apart from the loaded text.
    const TVorLineRun run = blocks.RunFrom(0, 10);
    EXPECT_EQ(run.Count, 3);
    EXPECT_EQ(run.Bytes, "first line heresecond line");
    EXPECT_EQ(blocks.RunFrom(3, 10).Count, 1);
    EXPECT_EQ(blocks.RunFrom(4, 10).Bytes, "third line...fourth line!");
    EXPECT_EQ(blocks.RunFrom(4, 1).Count, 1);
    // "heresec" runs over the end of a line into the next: no match.
    TVorBlockSearch search;
    ASSERT_TRUE(search.Prepare("heresec", CaseFoldTable(true)));
    // The letters do stand side by side in the run's bytes, "first line heresecond line", so a
    // search that ignored line ends would return 0 instead of 2.
    EXPECT_EQ(search.NextLine(blocks, 0, 1), 2);
    EXPECT_EQ(search.PreviousLine(blocks, 0, 1), -1);
    lines.Put(1, "second line");
    EXPECT_EQ(blocks.RunFrom(0, 10).Count, 1);

    // A file read where it lies: its lines, short ones too, in one run with their breaks.
    LoadMapped(lines, "first line here\nsecond line\r\n\nshort\n");
    EXPECT_EQ(blocks.RunFrom(0, 10).Count, 4);
    EXPECT_EQ(blocks.RunFrom(0, 10).Bytes, "first line here\nsecond line\r\n\nshort\n");
    EXPECT_EQ(blocks.RunFrom(1, 2).Count, 2);
    ASSERT_TRUE(search.Prepare("short", CaseFoldTable(true)));
    EXPECT_EQ(search.NextLine(blocks, 0, 3), 3);
    lines.Put(2, "short");
    EXPECT_EQ(blocks.RunFrom(0, 10).Count, 2);
    EXPECT_EQ(search.PreviousLine(blocks, 0, 3), 3);
    EXPECT_EQ(search.PreviousLine(blocks, 0, 2), 2);
}

// A text loaded from a file and the same text set line by line take the same path through every
// search; only the first lies in runs the block search reads at once.
struct EditorPair {
    // The metrics and hosts stand before the editors that use them: members are built in this
    // order and destroyed in reverse, so the editors go first.
    FakeFontMetrics metrics;
    FakeHost hostA;
    FakeHost hostB;
    TVorEdit loaded{metrics};
    TVorEdit set{metrics};

    EditorPair(const std::string& text, TTextEncoding encoding, bool mapped)
    {
        loaded.SetHost(&hostA);
        set.SetHost(&hostB);
        (mapped ? LoadMapped : Load)(loaded.Lines(), text);
        set.Lines().SetText(text);
        loaded.SetEncoding(encoding);
        set.SetEncoding(encoding);
    }
};

// Puts the text, caret and both ends of the selection into one string, so that a single comparison
// shows whether a search changed or moved anything.
std::string State(const TVorEdit& edit)
{
    std::ostringstream out;
    out << edit.Lines().Text() << "| caret " << edit.CaretX() << ':' << edit.CaretY() << " anchor " << edit.SelAnchor().X
        << ':' << edit.SelAnchor().Y << " head " << edit.SelHead().X << ':' << edit.SelHead().Y;
    return out.str();
}

// The count, or the error a pattern of no valid UTF-8 gives in UTF-8 text.
std::string Count(TVorEdit& edit, const std::string& pattern, TVorSearchReplaceOptions options)
{
    try {
        return std::to_string(edit.CountMatches(pattern, options));
    } catch (const std::exception& e) {
        // The message stands in for the count, so two editors agree only if both fail in the same
        // way.
        return e.what();
    }
}

// Every line matched with the regular-expression engine alone.
std::int64_t CountLineByLine(const TVorEdit& edit, const std::string& text, bool caseSensitive)
{
    TVorRegexSearch regex;
    if (!regex.Compile(LiteralPattern(text), caseSensitive, false, edit.Encoding()))
        return -1;
    std::int64_t count = 0;
    for (std::int32_t i = 0; i < edit.Lines().Count(); ++i) {
        const std::string_view line = edit.Lines().LineView(i);
        for (auto status = regex.Find(line, 0); status == TVorRegexStatus::rsFound; status = regex.FindNext(line))
            ++count;
    }
    return count;
}

TEST(BlockSearch, CountIgnoringCaseFindsWhatUnicodeFolds)
{
    struct Case {
        const char* text;
        const char* search;
    };
    // The long s folds to s, the Kelvin sign to k; the block search folds neither.
    const Case cases[] = {
        {"the \xC5\xBFun\nThe SUN\n\nno\n", "sun"},
        {"\xE2\x84\xAA" "elvin\nkelvin\n", "kelvin"},
        {"\xC5\xBFs\nss \xC3\x9F\n", "ss"},
        {"\xCE\xA9mega\n\xCF\x89mega\n", "\xCF\x89mega"},
    };
    for (const Case& c : cases) {
        EditorPair pair(c.text, TTextEncoding::Utf8, true);
        const std::int64_t expected = CountLineByLine(pair.loaded, c.search, false);
        // Guards the comparison below: in the first case "sun" must match both the word with the
        // long s and "SUN". Without it, two counts that both missed the folded letters would still
        // agree.
        EXPECT_GE(expected, 2) << c.search;
        EXPECT_EQ(pair.loaded.CountMatches(c.search, {}), expected) << c.search;
    }
}

TEST(BlockSearch, EditorSearchesAsLineByLine)
{
    Random random(7);
    const O choices[] = {O::sroMatchCase, O::sroWholeWord, O::sroBackwards, O::sroEntireScope,
                         O::sroSelectedOnly, O::sroReplace, O::sroReplaceAll};
    for (int round = 0; round < 150; ++round) {
        const std::string text = random.Text();
        EditorPair pair(text, random.Chance(50) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252, random.Chance(50));
        // The steps build on each other: replacements stay in both texts, so later searches meet
        // lines that have left the loaded text, and a first difference would carry on into the
        // steps after it.
        for (int step = 0; step < 12; ++step) {
            const std::string pattern = random.Pattern(text);
            TVorSearchReplaceOptions options;
            // Each option is drawn by itself, so combinations such as backwards within the
            // selection, or replace together with replace all, come up too.
            for (const O option : choices)
                if (random.Chance(option == O::sroReplaceAll ? 15 : 35))
                    options.Include(option);
            // An empty text has no lines, but the range 1 to 0 would not be valid for `Int`.
            const std::int32_t lines = std::max(pair.loaded.Lines().Count(), 1);
            if (random.Chance(40)) {
                // Columns go up to 12 whatever the line's length, so a point may lie beyond the
                // end of its line, and the anchor may come before or after the head.
                const TPoint anchor{random.Int(1, 12), random.Int(1, lines)};
                const TPoint head{random.Int(1, 12), random.Int(1, lines)};
                pair.loaded.SetCaretAndSelection(head, anchor, head);
                pair.set.SetCaretAndSelection(head, anchor, head);
            }
            const std::string replacement = random.Chance(50) ? "" : "xy";
            const std::int32_t a = pair.loaded.SearchReplaceText(pattern, replacement, options);
            const std::int32_t b = pair.set.SearchReplaceText(pattern, replacement, options);
            ASSERT_EQ(a, b) << "round " << round << " step " << step << " pattern " << pattern;
            ASSERT_EQ(State(pair.loaded), State(pair.set)) << "round " << round << " step " << step;
            // Counting is given only the two options that decide what matches, not those for
            // direction, scope or replacing.
            TVorSearchReplaceOptions countOptions;
            for (const O option : {O::sroMatchCase, O::sroWholeWord})
                if (options.Contains(option))
                    countOptions.Include(option);
            ASSERT_EQ(Count(pair.loaded, pattern, countOptions), Count(pair.set, pattern, countOptions));
        }
    }
}

// Enough loaded text for the block search to tell its progress several times.
std::string BigText()
{
    std::string text;
    for (int i = 0; text.size() < 3 * TVorBlockSearch::kProgressBytes; ++i)
        text += (i == 0 ? "a marked line of text that goes on " : "a line of text that goes on for a while ") +
                std::to_string(i) + "\n";
    return text + "a marked line\nneedle at the end\n";
}

class BlockSearchStop : public EditorTest {
protected:
    BlockSearchStop()
    {
        Load(edit.Lines(), BigText());
        edit.OnSearchProgress = [this](TObject*, std::int64_t done, std::int64_t total, bool& stop) {
            EXPECT_LE(0, done);
            EXPECT_LE(done, total);
            reports.push_back(done);
            // Asks for a stop at report number `stopAt` only, counted from 1, so 0 never stops.
            // `reports` must be cleared before each further search, or the count would already be
            // past `stopAt`.
            stop = static_cast<int>(reports.size()) == stopAt;
        };
        edit.SetCaretAndSelection(TPoint{3, 2}, TPoint{1, 2}, TPoint{3, 2});
    }
    std::vector<std::int64_t> reports;
    int stopAt = 0;
};

TEST_F(BlockSearchStop, ReportsProgressAndFindsWhenLetRun)
{
    EXPECT_EQ(edit.SearchReplaceText("needle", "", {}), 1);
    EXPECT_FALSE(edit.LastSearchStopped());
    EXPECT_EQ(edit.CaretY(), edit.Lines().Count());
    ASSERT_GE(reports.size(), 2U);
    EXPECT_LT(reports.front(), reports.back());
}

TEST_F(BlockSearchStop, StoppedSearchLeavesAllAsItWas)
{
    const std::string before = State(edit);
    stopAt = 1;
    EXPECT_EQ(edit.SearchReplaceText("needle", "", {}), 0);
    EXPECT_TRUE(edit.LastSearchStopped());
    // Compared inside `EXPECT_TRUE`, as `EXPECT_EQ` would print the whole big text when it fails.
    EXPECT_TRUE(State(edit) == before);

    reports.clear();
    stopAt = 1;
    // Backwards over the entire scope begins at the end, so the match in the first line is as far
    // away as it can be.
    EXPECT_EQ(edit.SearchReplaceText("goes on 0", "", {O::sroBackwards, O::sroEntireScope}), 0);
    EXPECT_TRUE(edit.LastSearchStopped());
    EXPECT_TRUE(State(edit) == before);

    // Stopped before the first replacement, a replace changes nothing; once it has replaced, it
    // goes on to the end.
    reports.clear();
    stopAt = 1;
    EXPECT_EQ(edit.SearchReplaceText("marked", "MARKED", {O::sroReplaceAll}), 0);
    EXPECT_TRUE(edit.LastSearchStopped());
    EXPECT_TRUE(State(edit) == before);
    EXPECT_FALSE(edit.Modified());
    reports.clear();
    // `stopAt` is still 1, so the first report asks for a stop again. With the entire scope the
    // first line is replaced right away, and from then on the request must be ignored: both places
    // are replaced.
    EXPECT_EQ(edit.SearchReplaceText("marked", "MARKED", {O::sroReplaceAll, O::sroEntireScope}), 2);
    EXPECT_FALSE(edit.LastSearchStopped());
    EXPECT_EQ(edit.Lines().LineView(edit.Lines().Count() - 2), "a MARKED line");

    reports.clear();
    stopAt = 1;
    (void)edit.CountMatches("needle", {});
    EXPECT_TRUE(edit.LastSearchStopped());

    // A regular expression is matched line by line, and stops as well.
    edit.SetCaretAndSelection(TPoint{3, 2}, TPoint{1, 2}, TPoint{3, 2});
    // The replace above changed the text, so the states below need a new one to be compared with.
    const std::string replaced = State(edit);
    reports.clear();
    stopAt = 1;
    // Matches the same word as "needle", but as a regular expression it takes the line-by-line
    // way.
    EXPECT_EQ(edit.SearchReplaceText("need[l]e", "", {O::sroRegularExpression}), 0);
    EXPECT_TRUE(edit.LastSearchStopped());
    EXPECT_TRUE(State(edit) == replaced);
    // A replace first looks over the whole range; stopped there, it has changed nothing.
    reports.clear();
    stopAt = 1;
    EXPECT_EQ(edit.SearchReplaceText("need[l]e", "pin", {O::sroRegularExpression, O::sroReplaceAll}), 0);
    EXPECT_TRUE(edit.LastSearchStopped());
    EXPECT_TRUE(State(edit) == replaced);
    reports.clear();
    stopAt = 1;
    (void)edit.CountMatches("need[l]e", {O::sroRegularExpression});
    EXPECT_TRUE(edit.LastSearchStopped());
}

}  // namespace
}  // namespace vor::testing
