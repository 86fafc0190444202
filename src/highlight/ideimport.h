// Importing the colours of an outside IDE from the registry, as the Pascal and C++ highlighters do.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

class THighlighterAttributes;

// One attribute and the name of its setting in the IDE.
struct TIdeSetting {
    THighlighterAttributes* Attribute;
    std::string_view Name;
};

// The subkey names below the local-machine key (the installed versions); an unreadable key adds nothing.
void ListIdeVersions(std::string_view key, std::vector<std::string>& versions);

// Reads every setting from the current-user key, stopping at the first that fails; then every
// attribute gets back its look from before and the result is false. The old format reads values
// whose names have '_' for blanks, the new one subkeys.
bool ImportIdeSettings(std::span<const TIdeSetting> settings, const std::string& key, bool oldFormat);

}  // namespace vor
