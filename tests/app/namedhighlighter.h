// A highlighter that only has a language name and a filter, for tests of the choice by file name.
#pragma once

#include <string>
#include <utility>

#include "highlight/highlighter.h"

namespace vor::testing {

class NamedHighlighter : public TCustomHighlighter {
public:
    NamedHighlighter(std::string language, std::string filter) : language_(std::move(language))
    {
        SetDefaultFilter(std::move(filter));
        BindAttributeChanges();
    }

    std::string LanguageName() const override { return language_; }
    THighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
    bool AtLineEnd() const override { return true; }
    std::string_view TokenText() const override { return {}; }
    THighlighterAttributes* TokenAttribute() const override { return nullptr; }
    int TokenKind() const override { return 0; }
    std::int32_t TokenStart() const override { return 0; }
    void NextToken() override {}
    void StartLine(std::string_view, std::int32_t) override {}

private:
    std::string language_;
};

}  // namespace vor::testing
