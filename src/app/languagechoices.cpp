/*
 * Keeps the choices newest first with one entry for a file name: Set erases the old entry before
 * it inserts at the front, so Find can stop at the first match.
 */
#include "app/languagechoices.h"

#include <algorithm>

namespace vor {

std::string TLanguageChoices::Find(std::string_view fileName) const
{
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const TLanguageChoice& item) { return item.FileName == fileName; });
    return it == items_.end() ? std::string() : it->Language;
}

void TLanguageChoices::Set(std::string_view fileName, std::string_view language)
{
    if (fileName.empty())
        return;
    std::erase_if(items_, [&](const TLanguageChoice& item) { return item.FileName == fileName; });
    if (language.empty())
        return;
    items_.insert(items_.begin(), {std::string(fileName), std::string(language)});
    // The oldest choice is last, so the cut drops that one.
    if (items_.size() > kMaxCount)
        items_.resize(kMaxCount);
}

}  // namespace vor
