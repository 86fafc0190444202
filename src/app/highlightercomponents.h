// The configured highlighter of every language the program has, as the commands module holds them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vor {

class TCustomHighlighter;

struct THighlighterComponent {
    std::string_view Name;
    // Makes the highlighter with the module's settings over its class defaults.
    std::unique_ptr<TCustomHighlighter> (*Create)();
};

// In the order they are stored with the module; a new language adds one row here.
[[nodiscard]] const std::vector<THighlighterComponent>& HighlighterComponents();

// One instance of each row, in the same order.
[[nodiscard]] std::vector<std::unique_ptr<TCustomHighlighter>> CreateHighlighterComponents();

}  // namespace vor
