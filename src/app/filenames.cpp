/*
 * Works on names as plain text with "/" as the only separator; only ExpandFileName needs the
 * current folder, and no function checks that a file exists.
 */
#include "app/filenames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vor {

namespace {

char LowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ExtractFileExt(std::string_view name)
{
    // Whichever comes last decides: "a.d/b" stops at the slash and has no extension, while
    // "a/b.tar.gz" gives ".gz".
    const auto dot = name.find_last_of("./");
    if (dot == std::string_view::npos || name[dot] != '.')
        return {};
    return std::string(name.substr(dot));
}

std::string ExtractFileName(std::string_view name)
{
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string ExtractFileDir(std::string_view name)
{
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // The root keeps its slash: "/a" gives "/", but "/a/b" gives "/a".
    return std::string(name.substr(0, slash == 0 ? 1 : slash));
}

std::string ExpandFileName(std::string_view name)
{
    if (name.empty())
        return {};
    // An error does not throw; if it leaves the path empty, the name itself is normalised.
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(name), ignored);
    if (full.empty())
        full = std::filesystem::path(name);
    return full.lexically_normal().string();
}

std::string LowerCaseAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), LowerAscii);
    return result;
}

bool SameTextAscii(std::string_view a, std::string_view b) noexcept
{
    // With both ends given, texts of different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace vor
