// The process-wide list of the highlighter classes built into the program, in registration order.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vor {

class TCustomHighlighter;

// A class reference: the class's name and how to make an instance of it.
struct THighlighterClass {
    std::string_view ClassName;
    std::unique_ptr<TCustomHighlighter> (*Create)();

    friend bool operator==(const THighlighterClass&, const THighlighterClass&) = default;
};

class THighlighterList {
public:
    // Appends the class unless it is already listed.
    void Register(const THighlighterClass& highlighterClass);
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(classes_.size()); }
    [[nodiscard]] const THighlighterClass& Items(int index) const { return classes_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<THighlighterClass> classes_;
};

// Every built-in class, registered on first use.
[[nodiscard]] const THighlighterList& HighlighterClasses();

}  // namespace vor
