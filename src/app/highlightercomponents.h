// The configured highlighter of every language the program has, as the commands module holds them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vor {

class TCustomHighlighter;

// A component: its name, the registered class it is an instance of, and the module's settings
// over the class defaults.
struct THighlighterComponent {
    std::string_view Name;
    std::string_view ClassName;
    // Empty: the class's own filter.
    std::string_view Filter = {};
    // The other settings; null when there are none.
    void (*Configure)(TCustomHighlighter&) = nullptr;
};

// In the order they are stored with the module; a new language adds one row here.
[[nodiscard]] const std::vector<THighlighterComponent>& HighlighterComponents();

[[nodiscard]] std::unique_ptr<TCustomHighlighter> CreateHighlighterComponent(const THighlighterComponent& component);

// One instance of each row, in the same order.
[[nodiscard]] std::vector<std::unique_ptr<TCustomHighlighter>> CreateHighlighterComponents();

}  // namespace vor
