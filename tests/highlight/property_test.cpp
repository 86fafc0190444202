// Properties every registered highlighter keeps, on random bytes and on real text: the tokens of a
// line are contiguous and cover it exactly, the end of the line is an empty token without an
// attribute, and scanning a line again from the same state gives the same tokens and end state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "highlight/highlighterlist.h"
#include "scan.h"
#include "support/tempdir.h"

namespace vor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> RandomLines(std::mt19937& rng, int count)
{
    // Mostly characters that start or end tokens somewhere, so that constructs open and close.
    static constexpr std::string_view kTelling =
        " \t()*{}[]<>$#'\"/\\;:.,=@|&%!?~`^+-_0123456789abcdefxyzEeAZ\r\n\x00\x7F\x80\xC0\xE9\xFF";
    std::uniform_int_distribution<int> length(0, 80), byte(0, 255), pick(0, static_cast<int>(kTelling.size()) - 1),
        coin(0, 9);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int n = length(rng); n > 0; --n)
            line += coin(rng) < 7 ? kTelling[static_cast<std::size_t>(pick(rng))] : static_cast<char>(byte(rng));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Split(std::string text)
{
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

// The sample program and every highlighter reference input, whatever its language.
std::vector<std::string> RealLines(const TCustomHighlighter& h)
{
    std::vector<std::string> lines = Split(h.SampleSource());
    if (const char* data = std::getenv("VOR_TEST_DATA"))
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(data) / "highlight"))
            if (entry.is_regular_file() && !entry.path().string().ends_with(".tokens"))
                for (std::string& line : Split(testing::ReadFile(entry.path().string())))
                    lines.push_back(std::move(line));
    return lines;
}

// Checks the lines in turn, each from the state the previous one ended in; stops at the first fault.
void CheckLines(TCustomHighlighter& h, const std::vector<std::string>& lines)
{
    h.ResetRangeState();
    std::int32_t state = h.RangeState();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(::testing::Message() << "line " << i << " from state " << state << ": " << ::testing::PrintToString(line));
        const auto first = testing::ScanLine(h, line, state);
        ASSERT_EQ(h.TokenStart(), static_cast<std::int32_t>(line.size()));
        ASSERT_EQ(h.TokenText(), "");
        ASSERT_EQ(h.TokenAttribute(), nullptr);

        std::size_t covered = 0;
        for (const auto& t : first.tokens) {
            ASSERT_EQ(t.start, static_cast<std::int32_t>(covered));
            ASSERT_EQ(t.text, line.substr(covered, t.text.size()));
            covered += t.text.size();
        }
        ASSERT_EQ(covered, line.size());
        ASSERT_EQ(testing::ScanLine(h, line, state), first);
        state = first.endState;
    }
}

TEST(HighlighterProperties, EveryRegisteredHighlighter)
{
    const THighlighterList& classes = HighlighterClasses();
    for (int i = 0; i < classes.Count(); ++i) {
        SCOPED_TRACE(std::string(classes.Items(i).ClassName));
        const auto h = classes.Items(i).Create();
        std::mt19937 rng(20240611U + static_cast<unsigned>(i));
        CheckLines(*h, RandomLines(rng, 3000));
        CheckLines(*h, RealLines(*h));
    }
}

}  // namespace
}  // namespace vor
