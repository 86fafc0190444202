/*
 * Works out how far tabs reach, either as a new string or as a length alone. Both functions look
 * for the first tab with memchr, so a line without one skips the column arithmetic. They count
 * columns in bytes and have to agree for the same line and width.
 */
#include "text/tabexpand.h"

#include <cstring>

namespace vor {

namespace {

// Width of the tab at 0-based display column `column`.
inline std::int64_t TabSpan(std::int64_t column, std::int32_t tabWidth) noexcept
{
    // At width 8, column 3 gives 5 and column 8 gives a full 8, so a tab never vanishes. Both
    // callers have ruled out widths below 2.
    return tabWidth - column % tabWidth;
}

}  // namespace

std::string ExpandTabs(std::string_view line, std::int32_t tabWidth, bool& hasTabs)
{
    const char* firstTab = static_cast<const char*>(std::memchr(line.data(), '\t', line.size()));
    hasTabs = firstTab != nullptr;
    if (!hasTabs)
        return std::string(line);
    std::string result;
    if (tabWidth < 2) {
        result.assign(line);
        for (std::size_t i = static_cast<std::size_t>(firstTab - line.data()); i < result.size(); ++i)
            if (result[i] == '\t')
                result[i] = ' ';
        return result;
    }
    result.reserve(line.size() + static_cast<std::size_t>(tabWidth) * 2);
    for (char c : line) {
        // The size of the result so far is the display column, as earlier tabs are already
        // expanded in it. "a\tb" at width 4 gets three tabs at column 1.
        if (c == '\t')
            result.append(static_cast<std::size_t>(TabSpan(static_cast<std::int64_t>(result.size()), tabWidth)), '\t');
        else
            result.push_back(c);
    }
    return result;
}

std::int64_t ExpandedLength(std::string_view line, std::int32_t tabWidth, bool& hasTabs) noexcept
{
    // An empty view may have no data at all, which memchr must not be given.
    if (line.empty()) {
        hasTabs = false;
        return 0;
    }
    const char* data = line.data();
    const char* end = data + line.size();
    const char* tab = static_cast<const char*>(std::memchr(data, '\t', line.size()));
    hasTabs = tab != nullptr;
    if (!hasTabs || tabWidth < 2)
        return static_cast<std::int64_t>(line.size());
    std::int64_t column = 0;
    while (tab != nullptr) {
        // "ab\tc" at width 4 goes to column 2, then 4, and the rest makes it 5.
        column += tab - data;
        column += TabSpan(column, tabWidth);
        data = tab + 1;
        tab = static_cast<const char*>(std::memchr(data, '\t', static_cast<std::size_t>(end - data)));
    }
    return column + (end - data);
}

}  // namespace vor
