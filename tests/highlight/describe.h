// A line's tokens as one short readable text, "Kind[text] Kind[text] ...", for tables of cases.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scan.h"

namespace vor::testing {

// The line scanned from `state`; `end`, when given, receives the state the line ends in.
inline std::string Describe(TCustomHighlighter& h, std::span<const char* const> kindNames, std::string_view line,
                            std::int32_t state, std::int32_t* end = nullptr)
{
    const ScannedLine scanned = ScanLine(h, line, state);
    std::string out;
    for (const ScannedToken& t : scanned.tokens)
        out.append(out.empty() ? "" : " ").append(kindNames[static_cast<std::size_t>(t.kind)]).append("[").append(t.text).append("]");
    if (end)
        *end = scanned.endState;
    return out;
}

// Counts the change notifications a highlighter sends.
struct ChangeCounter {
    void Changed(TObject*) { ++calls; }
    int calls = 0;
};

}  // namespace vor::testing
