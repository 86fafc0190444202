// The languages the user chose for files, remembered across sessions for the files they reopen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vor {

struct TLanguageChoice {
    std::string FileName;
    // A language name, or the choice of no highlighting.
    std::string Language;
};

class TLanguageChoices {
public:
    // Beyond this the choices made longest ago are forgotten.
    static constexpr std::size_t kMaxCount = 500;

    // Empty when the user made no choice for the file.
    [[nodiscard]] std::string Find(std::string_view fileName) const;
    // Moves the file's choice to the front; an empty language forgets it.
    void Set(std::string_view fileName, std::string_view language);
    // Most recent first.
    [[nodiscard]] const std::vector<TLanguageChoice>& Items() const noexcept { return items_; }

private:
    std::vector<TLanguageChoice> items_;
};

}  // namespace vor
