/*
 * Keeps a short list of names without duplicates, newest at the front.
 */
#include "app/recentfiles.h"

#include <algorithm>

#include "app/filenames.h"

namespace vor {

void TRecentFiles::Add(std::string_view name)
{
    if (name.empty())
        return;
    // Removed before it is inserted, so that a name added again moves up instead of taking a
    // second of the few places.
    Remove(name);
    files_.insert(files_.begin(), std::string(name));
    if (files_.size() > kMaxCount)
        files_.resize(kMaxCount);
}

void TRecentFiles::Remove(std::string_view name)
{
    std::erase_if(files_, [&](const std::string& file) { return SameTextAscii(file, name); });
}

std::string TRecentFiles::Item(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return files_[static_cast<std::size_t>(index)];
}

}  // namespace vor
