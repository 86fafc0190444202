/*
 * Reads the version names and colours that an outside IDE keeps in the Windows registry. An import
 * saves the present looks, loads the settings one by one, and puts the looks back if one fails.
 */
#include "highlight/ideimport.h"

#include <algorithm>

#include "base/registry.h"
#include "highlight/attributes.h"

namespace vor {

namespace {

struct TLook {
    TColor background;
    TColor foreground;
    TFontStyles style;
};

}  // namespace

void ListIdeVersions(std::string_view key, std::vector<std::string>& versions)
{
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (registry.OpenKeyReadOnly(key))
            registry.GetKeyNames(versions);
    } catch (const std::exception&) {
        // An unreadable store lists nothing new.
    }
}

bool ImportIdeSettings(std::span<const TIdeSetting> settings, const std::string& key, bool oldFormat)
{
    // Completed before the first load, so an attribute listed twice is saved with its old look
    // both times.
    std::vector<TLook> saved;
    for (const TIdeSetting& s : settings)
        saved.push_back({s.Attribute->Background(), s.Attribute->Foreground(), s.Attribute->Style()});

    for (const TIdeSetting& s : settings) {
        std::string valueName(s.Name);
        if (oldFormat)
            std::replace(valueName.begin(), valueName.end(), ' ', '_');
        if (s.Attribute->LoadFromIdeRegistry(HKEY_CURRENT_USER, key, valueName, oldFormat))
            continue;
        // Covers the whole list, the failing attribute included, because a failed load may have
        // changed part of it; saved[i] belongs to settings[i].
        for (std::size_t i = 0; i < saved.size(); ++i)
            settings[i].Attribute->SetColorsAndStyle(saved[i].background, saved[i].foreground, saved[i].style);
        return false;
    }
    return true;
}

}  // namespace vor
