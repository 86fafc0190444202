// The options of the editor's search and replace, the answer to a replace prompt, and their events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/enumset.h"
#include "base/object.h"
#include "base/types.h"

namespace vor {

class TVorEditSearch;

enum class TVorSearchReplaceOption : std::uint8_t {
    sroMatchCase = 0,
    sroWholeWord = 1,
    sroBackwards = 2,
    // Search the whole text rather than from the caret; no effect with sroSelectedOnly.
    sroEntireScope = 3,
    // Search the selection only; no effect without a selection.
    sroSelectedOnly = 4,
    sroReplace = 5,
    // Go on after a replacement or a skipped occurrence until the range is exhausted.
    sroReplaceAll = 6,
    // Ask OnReplaceText before each replacement.
    sroPrompt = 7,
    // The search text is a regular expression and the replacement may name its groups.
    sroRegularExpression = 8,
};
using TVorSearchReplaceOptions = TEnumSet<TVorSearchReplaceOption>;

// A search range the caller keeps between searches, both ends inclusive positions as the
// selection's ends are: the selection a selection-only search was started on.
struct TVorSearchRange {
    TPoint Start;
    TPoint End;
};

enum class TVorReplaceAction : std::uint8_t { raCancel = 0, raSkip = 1, raReplace = 2, raReplaceAll = 3 };

// Line and Column give the occurrence (1-based); Action comes preset to raCancel.
using TReplaceTextEvent = std::function<void(TObject* Sender, const std::string& ASearch, const std::string& AReplace,
                                             std::int32_t Line, std::int32_t Column, TVorReplaceAction& Action)>;
// A long search tells how far it has come, Done of Total lines; setting Stop ends it there.
using TVorSearchProgressEvent =
    std::function<void(TObject* Sender, std::int64_t Done, std::int64_t Total, bool& Stop)>;
// Called with the editor's engine at the start of every search; a handler may put its own there.
using TVorEditSearchOverride = std::function<void(TVorEditSearch*& AVorEditSearch)>;

}  // namespace vor
