// Extended grapheme clusters of UTF-8 text (what a reader takes for one character: a letter with
// its marks, an emoji with its modifiers and joined parts, a flag's pair of letters, a Hangul
// syllable), and the display cells each takes. An invalid byte is a cluster of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace vor::utf8 {

// The byte offset right after the cluster that starts at pos (< text size).
[[nodiscard]] std::size_t ClusterEnd(std::string_view text, std::size_t pos) noexcept;
// The byte offset where the cluster holding byte offset pos (< text size) starts.
[[nodiscard]] std::size_t ClusterStart(std::string_view text, std::size_t pos) noexcept;
// The display cells of the cluster text[pos, end): its first character's, or 2 where the cluster
// asks for emoji presentation or is a flag; tabs are not handled here.
[[nodiscard]] int ClusterCells(std::string_view text, std::size_t pos, std::size_t end) noexcept;

}  // namespace vor::utf8
