// Tokens of a line as one readable text, "Attribute[text] ...", and tables of lines checked that way.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scan.h"

namespace vor::testing {

// The line scanned from `state` (a token without an attribute shows as "-"); `end` gets the end state.
// Given the names of the token kinds, tokens show as "Kind[text]" instead, for languages that paint
// several kinds alike.
inline std::string Describe(TCustomHighlighter& h, std::string_view line, std::int32_t state = 0,
                            std::int32_t* end = nullptr, std::span<const char* const> kindNames = {})
{
    const ScannedLine scanned = ScanLine(h, line, state);
    std::string out;
    for (const ScannedToken& t : scanned.tokens) {
        const std::string_view name = kindNames.empty() ? std::string_view(t.attribute) : kindNames[t.kind];
        out.append(out.empty() ? "" : " ").append(name).append("[").append(t.text).append("]");
    }
    if (end)
        *end = scanned.endState;
    return out;
}

// A line scanned from a start state, its tokens and the state it ends in.
struct LineCase {
    const char* line;
    const char* tokens;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

inline void CheckLines(TCustomHighlighter& h, std::span<const LineCase> cases,
                       std::span<const char* const> kindNames = {})
{
    for (const LineCase& c : cases) {
        std::int32_t end = -1;
        EXPECT_EQ(Describe(h, c.line, c.from, &end, kindNames), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
}

// The same with each token named by its kind.
inline std::string DescribeKinds(TCustomHighlighter& h, std::span<const char* const> kindNames, std::string_view line,
                                 std::int32_t state = 0, std::int32_t* end = nullptr)
{
    return Describe(h, line, state, end, kindNames);
}

// Counts the change notifications a highlighter sends.
struct ChangeCounter {
    void Changed(TObject*) { ++calls; }
    int calls = 0;
};

}  // namespace vor::testing
