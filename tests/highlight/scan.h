// Scanning helpers for the highlighter tests: the tokens of a line or a text, as values and dumps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/highlighter.h"
#include "highlight/tokendump.h"

namespace vor::testing {

// The attribute by name, so that the tokens of two instances compare equal.
struct ScannedToken {
    std::int32_t start;
    std::string text;
    int kind;
    std::string attribute;

    friend bool operator==(const ScannedToken&, const ScannedToken&) = default;
};

struct ScannedLine {
    std::int32_t startState;
    std::vector<ScannedToken> tokens;
    std::int32_t endState;

    friend bool operator==(const ScannedLine&, const ScannedLine&) = default;
};

// Scans one line from `state`. A scan that makes no progress fails the test instead of hanging.
inline ScannedLine ScanLine(TCustomHighlighter& h, std::string_view line, std::int32_t state)
{
    ScannedLine scanned{state, {}, 0};
    h.SetRangeState(state);
    h.StartLine(line, 0);
    const std::size_t limit = 2 * line.size() + 16;
    for (; !h.AtLineEnd(); h.NextToken()) {
        if (scanned.tokens.size() > limit) {
            ADD_FAILURE() << "the scan does not come to the end of the line";
            break;
        }
        scanned.tokens.push_back({h.TokenStart(), std::string(h.TokenText()), h.TokenKind(),
                                  std::string(AttributeNameOf(h.TokenAttribute()))});
    }
    scanned.endState = h.RangeState();
    return scanned;
}

// Every line from the state the previous one ended in; the first from the initial state.
inline std::vector<ScannedLine> ScanLines(TCustomHighlighter& h, const std::vector<std::string>& lines)
{
    std::vector<ScannedLine> scanned;
    h.ResetRangeState();
    std::int32_t state = h.RangeState();
    for (const std::string& line : lines) {
        scanned.push_back(ScanLine(h, line, state));
        state = scanned.back().endState;
    }
    return scanned;
}

inline std::string Dump(const std::vector<ScannedLine>& lines, std::int32_t firstLine = 1)
{
    std::string dump;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const ScannedToken& t : lines[i].tokens)
            dump += FormatToken(firstLine + static_cast<std::int32_t>(i), t.start, t.text, t.kind, t.attribute) + "\n";
    return dump;
}

// "Kind[text] Kind[text] ..." for the line scanned from `range`, with the kinds named by
// `kindNames`; `end`, when given, receives the state the line ends in.
template <class Range>
std::string Describe(TCustomHighlighter& h, std::span<const char* const> kindNames, std::string_view line, Range range,
                     Range* end = nullptr)
{
    const ScannedLine scanned = ScanLine(h, line, static_cast<std::int32_t>(range));
    std::string out;
    for (const ScannedToken& t : scanned.tokens)
        out.append(out.empty() ? "" : " ")
            .append(kindNames[static_cast<std::size_t>(t.kind)])
            .append("[")
            .append(t.text)
            .append("]");
    if (end)
        *end = static_cast<Range>(scanned.endState);
    return out;
}

// An empty line, from each of the ranges, is the end-of-line token at once and ends where it began.
template <class Range>
void ExpectEmptyLinesKeep(TCustomHighlighter& h, std::initializer_list<Range> ranges)
{
    for (const Range range : ranges) {
        h.SetRangeState(static_cast<std::int32_t>(range));
        h.StartLine("", 0);
        EXPECT_TRUE(h.AtLineEnd());
        EXPECT_EQ(h.TokenStart(), 0);
        EXPECT_EQ(h.TokenAttribute(), nullptr);
        EXPECT_EQ(h.RangeState(), static_cast<std::int32_t>(range));
    }
}

inline void PrintTo(const ScannedLine& line, std::ostream* out)
{
    *out << "from state " << line.startState << " to " << line.endState << ":\n" << Dump({line}, 0);
}

}  // namespace vor::testing
