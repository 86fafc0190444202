// The search settings remembered between searches, shared by every document. The texts are kept as
// typed, in UTF-8; each search puts them into its document's encoding.
#pragma once

#include <string>

namespace vor {

struct TSearchState {
    bool LastBackwards = false;
    bool LastCaseSensitive = false;
    bool LastFromCaret = false;
    bool LastSelectionOnly = false;
    bool LastWholeWords = false;
    bool LastRegularExpression = false;
    // A find that reaches the end goes on from the other end; the settings switch it on.
    bool LastWrapAround = false;
    std::string LastSearchText;
    // Earlier texts, most recent first, CR LF between them, at most 10.
    std::string SearchHistory;
    std::string LastReplaceText;
    std::string ReplaceHistory;
};

[[nodiscard]] TSearchState& SearchState();
// Back to the state of program start.
void ClearSearchState();

}  // namespace vor
