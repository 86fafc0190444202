// The tokens of a document's lines walked from the first line on, with range states of its own:
// printing and exporting do not rely on the states the editor keeps, which need not be known yet
// far down a long text.
#pragma once

#include <cstdint>
#include <vector>

namespace vor {

class TCustomHighlighter;
class THighlighterAttributes;
class TVorEditStringList;

struct TStyledToken {
    std::int32_t Start;   // 0-based byte offset in the line
    std::int32_t Length;  // bytes
    // None: the editor's own colours.
    const THighlighterAttributes* Attribute;
};

class TLineStyler {
public:
    // Without a highlighter (or with a disabled one) every line is one token of no attribute.
    TLineStyler(TCustomHighlighter* highlighter, const TVorEditStringList& lines);

    // The tokens of the line (0-based), valid until the next call. Asking for the lines in rising
    // order costs one scan of each; the lines skipped are scanned for their states only. Each call
    // sets the highlighter's state itself, so others may use the highlighter between calls.
    const std::vector<TStyledToken>& Tokens(std::int32_t line);

private:
    void ScanTo(std::int32_t line);

    TCustomHighlighter* highlighter_;
    const TVorEditStringList& lines_;
    // The start state of line next_.
    std::int32_t next_ = 0;
    std::int32_t state_ = 0;
    std::vector<TStyledToken> tokens_;
};

}  // namespace vor
