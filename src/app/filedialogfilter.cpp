/*
 * Cuts the filter from the left, one description and its patterns per pass, and keeps the pairs in
 * their order.
 */
#include "app/filedialogfilter.h"

#include "app/qtstrings.h"

namespace vor {

QStringList ToNameFilters(std::string_view filter)
{
    QStringList result;
    while (!filter.empty()) {
        const auto bar = filter.find('|');
        // A last description without a bar has no patterns and is dropped.
        if (bar == std::string_view::npos)
            break;
        const std::string_view description = filter.substr(0, bar);
        filter.remove_prefix(bar + 1);
        // Without a closing bar the patterns run to the end: "Text|*.txt;*.log" gives "Text (*.txt
        // *.log)".
        const auto end = filter.find('|');
        const std::string_view patterns = filter.substr(0, end);
        filter.remove_prefix(end == std::string_view::npos ? filter.size() : end + 1);
        if (patterns.empty())
            continue;
        // The dialog reads the patterns from the last parentheses, separated by blanks.
        QString patternList = TextToQString(patterns);
        patternList.replace(';', ' ');
        result << TextToQString(description) + " (" + patternList + ")";
    }
    return result;
}

}  // namespace vor
