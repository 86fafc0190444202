// A highlighter that only has a language name and a filter, for tests of the choice by file name.
#pragma once

#include <string>
#include <utility>

#include "support/silenthighlighter.h"

namespace vor::testing {

class NamedHighlighter : public SilentHighlighter {
public:
    NamedHighlighter(std::string language, std::string filter) : language_(std::move(language))
    {
        SetDefaultFilter(std::move(filter));
        BindAttributeChanges();
    }

    std::string LanguageName() const override { return language_; }

private:
    std::string language_;
};

}  // namespace vor::testing
