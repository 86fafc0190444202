// One registered highlighter, chosen by the first byte, scans the lines of the rest as the editor
// does: the first from the start state, each next one from the state the one before ended in.
// Every token must start where the one before ended and stay inside the line, the tokens must
// cover the line, the scan must end; each line scanned again later on its own, from its stored
// start state, must give the same tokens and end state, and a state set must read back the same.
// The second byte's low bit switches on a double-byte code page, whose lead bytes take their
// trail byte with them.
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "fuzzsupport.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"

namespace vor::fuzz {
namespace {

struct TToken {
    std::int32_t start;
    std::size_t length;
    int kind;
    THighlighterAttributes* attribute;

    friend bool operator==(const TToken&, const TToken&) = default;
};

struct TLineScan {
    std::vector<TToken> tokens;
    std::int32_t endState;
};

TLineScan ScanLine(TCustomHighlighter& h, std::string_view line, std::int32_t startState)
{
    h.SetRangeState(startState);
    Check(h.RangeState() == startState, "a range state set reads back the same");
    h.StartLine(line, 0);
    TLineScan scan;
    std::int32_t end = 0;
    // Empty tokens are allowed before the end, but a scan that stops advancing never ends.
    const std::size_t mostTokens = 4 * line.size() + 16;
    for (; !h.AtLineEnd(); h.NextToken()) {
        const std::string_view text = h.TokenText();
        const std::int32_t start = h.TokenStart();
        Check(start == end, "a token starts where the one before ended");
        Check(static_cast<std::size_t>(start) + text.size() <= line.size(), "a token stays inside the line");
        Check(text == line.substr(static_cast<std::size_t>(start), text.size()), "a token's text is the line's");
        scan.tokens.push_back({start, text.size(), h.TokenKind(), h.TokenAttribute()});
        Check(scan.tokens.size() <= mostTokens, "the scan of a line ends");
        end = start + static_cast<std::int32_t>(text.size());
    }
    Check(static_cast<std::size_t>(end) == line.size(), "the tokens cover the line");
    Check(h.TokenText().empty() && h.TokenAttribute() == nullptr, "the end-of-line token is empty, without attribute");
    scan.endState = h.RangeState();
    return scan;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

// One instance per class for the whole run: a scan must not depend on what the instance scanned
// before.
TCustomHighlighter& Highlighter(std::uint8_t choice)
{
    static const std::vector<std::unique_ptr<TCustomHighlighter>> instances = [] {
        std::vector<std::unique_ptr<TCustomHighlighter>> made;
        const THighlighterList& classes = HighlighterClasses();
        for (int i = 0; i < classes.Count(); ++i)
            made.push_back(classes.Items(i).Create());
        return made;
    }();
    return *instances[choice % instances.size()];
}

std::bitset<256> DoubleByteLeads()
{
    std::bitset<256> leads;
    for (int c = 0x81; c <= 0xFE; ++c)
        leads.set(static_cast<std::size_t>(c));
    return leads;
}

}  // namespace
}  // namespace vor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vor::fuzz;
    TFuzzInput input(data, size);
    vor::TCustomHighlighter& h = Highlighter(input.Byte());
    const bool doubleByte = (input.Byte() & 1) != 0;
    vor::codepage::SetLeadBytes(doubleByte ? DoubleByteLeads() : std::bitset<256>{});

    const std::vector<std::string_view> lines = Lines(input.Rest());
    std::vector<std::int32_t> startStates;
    std::vector<TLineScan> scans;
    h.ResetRangeState();
    std::int32_t state = h.RangeState();
    for (std::string_view line : lines) {
        startStates.push_back(state);
        scans.push_back(ScanLine(h, line, state));
        state = scans.back().endState;
    }
    // As the editor repaints: any line on its own, in any order.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const TLineScan again = ScanLine(h, lines[i], startStates[i]);
        Check(again.tokens == scans[i].tokens && again.endState == scans[i].endState,
              "a line scanned again from its start state gives the same tokens and end state");
    }
    vor::codepage::SetLeadBytes({});
    return 0;
}
