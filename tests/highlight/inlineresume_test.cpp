// Scanning on from inside a line: for every registered highlighter, over its reference inputs and
// random long lines, the tokens from any place noted after a token are the tokens the walk from the
// line's start gives from there, and the line ends in the same state. A language for which that
// fails must say it cannot resume (src/highlight/inlineresume.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "highlight/highlighterlist.h"
#include "scan.h"
#include "support/tempdir.h"
#include "text/stringlist.h"

namespace vor {
namespace {

namespace fs = std::filesystem;
using testing::ScannedToken;

struct TWalk {
    std::vector<ScannedToken> tokens;
    // After each token: where the next begins and the state there.
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    std::int32_t endState = 0;
};

ScannedToken Current(const TCustomHighlighter& h)
{
    return {h.TokenStart(), std::string(h.TokenText()), h.TokenKind(), std::string(AttributeNameOf(h.TokenAttribute()))};
}

TWalk WalkFrom(TCustomHighlighter& h, std::string_view line, std::int32_t startState, const std::pair<std::int32_t, std::int32_t>* place)
{
    TWalk walk;
    h.SetRangeState(startState);
    if (place != nullptr)
        h.ResumeLine(line, 0, place->first, place->second);
    else
        h.StartLine(line, 0);
    for (std::size_t guard = 0; !h.AtLineEnd() && guard <= 2 * line.size() + 16; ++guard, h.NextToken()) {
        walk.tokens.push_back(Current(h));
        walk.places.emplace_back(h.NextTokenStart(), h.RangeState());
    }
    walk.endState = h.RangeState();
    return walk;
}

std::vector<std::string> InputLines(std::string_view key)
{
    std::vector<std::string> lines;
    const char* data = std::getenv("VOR_TEST_DATA");
    if (data == nullptr)
        return lines;
    for (const auto& entry : fs::directory_iterator(fs::path(data) / "highlight" / key)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.ends_with(".tokens") || name.ends_with(".new") || name == "README.md")
            continue;
        TVorEditStringList list;
        list.SetText(testing::ReadFile(entry.path().string()));
        for (std::int32_t i = 0; i < list.Count(); ++i)
            lines.push_back(list.Get(i));
    }
    return lines;
}

// Long lines of the language's own lines run together, and of characters that open and close
// things in most languages.
std::vector<std::string> LongLines(const std::vector<std::string>& inputs, std::mt19937& rng)
{
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    std::vector<std::string> lines;
    const std::string_view separators[] = {" ", "", "\t", "; "};
    for (int i = 0; i < 3 && !inputs.empty(); ++i) {
        std::string line;
        while (line.size() < 12000)
            line.append(inputs[pick(inputs.size())]).append(separators[pick(std::size(separators))]);
        lines.push_back(std::move(line));
    }
    const std::string_view bits[] = {"a", "if", "x1", "0x1F", "12.5e3", " ", "\t", "'", "\"", "`", "{", "}", "(", ")",
                                     "(*", "*)", "/*", "*/", "//", "#", "--", "<!--", "-->", "<", ">", "[", "]", "\\",
                                     "$", "@", "%", "&", "=", ":", ";", ",", ".", "!", "?", "|", "\xC3\xA9", "\xFF"};
    for (int i = 0; i < 3; ++i) {
        std::string line;
        while (line.size() < 8000)
            line += bits[pick(std::size(bits))];
        lines.push_back(std::move(line));
    }
    return lines;
}

class InlineResume : public ::testing::TestWithParam<int> {};

TEST_P(InlineResume, TokensFromAnyNotedPlaceAreTheWalksFromTheLineStart)
{
    const THighlighterClass& highlighterClass = HighlighterClasses().Items(GetParam());
    const auto walker = highlighterClass.Create();
    const auto resumer = highlighterClass.Create();
    if (!resumer->CanResumeInLine())
        GTEST_SKIP() << highlighterClass.ClassName << " walks from the line's start";
    std::mt19937 rng(static_cast<unsigned>(GetParam()) + 31);
    std::vector<std::string> lines = InputLines(highlighterClass.Key);
    const std::vector<std::string> longLines = LongLines(lines, rng);
    lines.insert(lines.end(), longLines.begin(), longLines.end());
    walker->ResetRangeState();
    std::int32_t state = walker->RangeState();
    int failures = 0;
    for (std::size_t n = 0; n < lines.size() && failures < 3; ++n) {
        const std::string& line = lines[n];
        const TWalk whole = WalkFrom(*walker, line, state, nullptr);
        // Every place on short lines, a spread of them on long ones.
        const std::size_t step = std::max<std::size_t>(1, whole.places.size() / 40);
        for (std::size_t i = 0; i < whole.places.size(); i += step) {
            const TWalk resumed = WalkFrom(*resumer, line, state, &whole.places[i]);
            const std::vector<ScannedToken> rest(whole.tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, whole.tokens.end());
            if (resumed.tokens != rest || resumed.endState != whole.endState) {
                ADD_FAILURE() << highlighterClass.ClassName << ": line " << n + 1 << " resumed at "
                              << whole.places[i].first << " (state " << whole.places[i].second << ") differs: "
                              << line.substr(0, 200);
                ++failures;
                break;
            }
        }
        state = whole.endState;
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, InlineResume, ::testing::Range(0, HighlighterClasses().Count()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(HighlighterClasses().Items(info.param).Key);
                         });

}  // namespace
}  // namespace vor
