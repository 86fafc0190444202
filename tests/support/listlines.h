// The lines of a line buffer as strings, for comparing whole texts in tests.
#pragma once

#include <string>
#include <vector>

#include "text/stringlist.h"

namespace vor::testing {

inline std::vector<std::string> Lines(const TVorEditStringList& list)
{
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i));
    return lines;
}

}  // namespace vor::testing
