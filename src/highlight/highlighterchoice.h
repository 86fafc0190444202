// Which language a file is highlighted in: the user's own choice, a mode line, the file's name,
// its extension, its first line, or else plain text. The application and the token tool both ask
// here, so they always agree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

// How far from either end of a file a mode line is looked for.
constexpr std::size_t kModeLineReach = 5;

// The user's choice of no highlighting at all, as remembered.
constexpr std::string_view kNoHighlighting = "None";

enum class TChoiceRule : std::uint8_t {
    crUserChoice,
    crModeLine,
    crFileName,
    // The table of extensions with their usual meaning on Linux.
    crExtension,
    // The highlighters' own filters, for every extension the table does not know.
    crExtensionFilter,
    crFirstLine,
    crPlainText,
};

struct THighlighterChoice {
    // Empty for plain text.
    std::string LanguageName;
    TChoiceRule Rule = TChoiceRule::crPlainText;
    // What the rule matched: the mode line's words, the name, the extension, the first line.
    std::string Clue;
};

// What the choice reads of a file.
struct TChoiceFile {
    std::string_view FileName;
    // Up to kModeLineReach lines from the start and from the end (they may be the same lines).
    std::vector<std::string_view> FirstLines;
    std::vector<std::string_view> LastLines;
    // A language name, kNoHighlighting, or empty when the user has not chosen.
    std::string_view UserChoice;
};

// The languages there are to choose from.
struct TChoiceLanguages {
    // The exact language name the set has under this name (letter case ignored), or empty.
    std::function<std::string(std::string_view languageName)> Find;
    // The language whose filter lists the extension (dot included), or empty.
    std::function<std::string(std::string_view extension)> ByFilter;
};

[[nodiscard]] THighlighterChoice ChooseHighlighter(const TChoiceFile& file, const TChoiceLanguages& languages);

// The first and last kModeLineReach lines of a text, cut at CR LF, LF or CR.
void TakeChoiceLines(std::string_view text, TChoiceFile& file);

// "first line "#!/bin/sh"", "extension ".c"", "no rule matched", ...
[[nodiscard]] std::string ChoiceRuleText(const THighlighterChoice& choice);

}  // namespace vor
