// The display cells of a line after one piece of it was replaced, found from the cells it had and
// the neighbourhood of the change only, so that typing on a long line does not count it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/textencoding.h"

namespace vor {

// `line` is the line before the change, `cells` its display cells (tabs expanded, UTF-8 clusters
// as cells). The change replaces `count` bytes at byte offset `at` by `text`. Empty when the
// neighbourhood that decides the answer is too long to look at: then the line must be counted.
[[nodiscard]] std::optional<std::int64_t> CellsAfterReplace(std::string_view line, std::int64_t cells, bool lineHasTabs,
                                                           std::size_t at, std::size_t count, std::string_view text,
                                                           std::int32_t tabWidth, TTextEncoding encoding);

}  // namespace vor
