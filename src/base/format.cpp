/*
 * Formats in two passes: the first measures on a copy, because a pass uses up its argument list,
 * and the second writes. A failed measurement gives an empty string.
 */
#include "base/exceptions.h"

#include <cstdarg>
#include <cstdio>

namespace vor {

std::string Format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string result(size > 0 ? static_cast<std::size_t>(size) : 0U, '\0');
    if (size > 0)
        std::vsnprintf(result.data(), result.size() + 1, pattern, args);
    va_end(args);
    return result;
}

}  // namespace vor
