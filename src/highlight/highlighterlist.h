// The process-wide list of the highlighter classes built into the program, in registration order.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vor {

class TCustomHighlighter;

// A class reference: the class's name, the language's short name (also the folder of its
// reference inputs under tests/data/highlight/) and how to make an instance of the class.
struct THighlighterClass {
    std::string_view ClassName;
    std::string_view Key;
    std::unique_ptr<TCustomHighlighter> (*Create)();

    friend bool operator==(const THighlighterClass&, const THighlighterClass&) = default;
};

class THighlighterList {
public:
    // Appends the class unless it is already listed.
    void Register(const THighlighterClass& highlighterClass);
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(classes_.size()); }
    [[nodiscard]] const THighlighterClass& Items(int index) const { return classes_.at(static_cast<std::size_t>(index)); }
    // The listed class of that name, or null.
    [[nodiscard]] const THighlighterClass* Find(std::string_view className) const;

private:
    std::vector<THighlighterClass> classes_;
};

// Every built-in class, registered on first use.
[[nodiscard]] const THighlighterList& HighlighterClasses();

}  // namespace vor
