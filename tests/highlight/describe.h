// Tokens of a line as one readable text, "Attribute[text] ..." or "Kind[text] ...", and tables of
// lines checked that way.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scan.h"

namespace vor::testing {

// The line scanned from `state`: each token named by its attribute ("-" without one), or by its
// kind when the kinds' names are given; `end` gets the end state.
inline std::string Describe(TCustomHighlighter& h, std::string_view line, std::int32_t state = 0,
                            std::int32_t* end = nullptr, std::span<const char* const> kindNames = {})
{
    const ScannedLine scanned = ScanLine(h, line, state);
    std::string out;
    for (const ScannedToken& t : scanned.tokens) {
        const std::string_view name =
            kindNames.empty() ? std::string_view(t.attribute) : kindNames[static_cast<std::size_t>(t.kind)];
        out.append(out.empty() ? "" : " ").append(name).append("[").append(t.text).append("]");
    }
    if (end)
        *end = scanned.endState;
    return out;
}

// The same with each token named by its kind.
inline std::string DescribeKinds(TCustomHighlighter& h, std::span<const char* const> kindNames, std::string_view line,
                                 std::int32_t state = 0, std::int32_t* end = nullptr)
{
    return Describe(h, line, state, end, kindNames);
}

// A line scanned from a start state, its tokens and the state it ends in.
struct LineCase {
    const char* line;
    const char* tokens;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

inline void CheckLines(TCustomHighlighter& h, std::span<const LineCase> cases)
{
    for (const LineCase& c : cases) {
        std::int32_t end = -1;
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
}

// Counts the change notifications a highlighter sends.
struct ChangeCounter {
    void Changed(TObject*) { ++calls; }
    int calls = 0;
};

}  // namespace vor::testing
