// The commands module's highlighters as the choice of a language sees them: found by name, and
// the extension rule of their filters behind every extension the choice's own table lacks.
#pragma once

#include <string_view>

#include "app/highlighterprocs.h"
#include "highlight/highlighterchoice.h"

namespace vor {

[[nodiscard]] TChoiceLanguages ChoiceLanguages(const THighlighterItems& list);

// The highlighter of that language name (letter case ignored), or none.
[[nodiscard]] TCustomHighlighter* HighlighterNamed(const THighlighterItems& list, std::string_view languageName);

}  // namespace vor
