// The coding style that .editorconfig files in a file's folder and the folders above it set for
// that file: it wins over what the text itself suggests and over the user's preferences.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/textencoding.h"
#include "text/stringlist.h"

namespace vor {

struct TEditorConfigRules {
    std::optional<bool> IndentWithTabs;
    // Blanks per indent level.
    std::optional<std::int32_t> IndentSize;
    std::optional<std::int32_t> TabWidth;
    // The break a new file is saved with.
    std::optional<TLineBreakStyle> EndOfLine;
    std::optional<bool> TrimTrailingWhitespace;
    std::optional<bool> InsertFinalNewline;
    // Only UTF-8 and Latin-1; other character sets are left to the text.
    std::optional<TTextEncoding> Charset;

    friend bool operator==(const TEditorConfigRules&, const TEditorConfigRules&) = default;
};

// Nothing set for an empty name, or where the files cannot be read or parsed.
[[nodiscard]] TEditorConfigRules EditorConfigRulesFor(const std::string& fileName);

}  // namespace vor
