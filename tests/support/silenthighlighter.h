// A highlighter whose every line is one end-of-line token, for tests about anything but scanning.
#pragma once

#include "highlight/highlighter.h"

namespace vor::testing {

class SilentHighlighter : public TCustomHighlighter {
public:
    THighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
    bool AtLineEnd() const override { return true; }
    std::string_view TokenText() const override { return {}; }
    THighlighterAttributes* TokenAttribute() const override { return nullptr; }
    int TokenKind() const override { return 0; }
    std::int32_t TokenStart() const override { return 0; }
    void NextToken() override {}
    void StartLine(std::string_view, std::int32_t) override {}
};

}  // namespace vor::testing
