// One place on one long line whose display cells are known, so that the caret's column there is
// found by counting on from it, not from the line's start, on every key.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/textencoding.h"
#include "text/charsteps.h"

namespace vor {

class TColumnMark {
public:
    // The display cells before column x of `text`, line `line` (1-based) at text generation
    // `generation`; on a long line the mark moves to shortly before x.
    [[nodiscard]] std::int64_t CellsBefore(std::int32_t line, std::string_view text, std::int32_t x,
                                           std::uint64_t generation, std::int32_t tabWidth, TTextEncoding encoding);
    // Where counting towards display column `display` may start: the mark when it lies before it.
    [[nodiscard]] charsteps::TCellPoint StartFor(std::int32_t line, std::string_view text, std::int64_t display,
                                                 std::uint64_t generation, std::int32_t tabWidth,
                                                 TTextEncoding encoding) const noexcept;
    // The text moved from generation `from` to `to` and line `line` (1-based; 0 for none) changed
    // from byte offset `changedFrom` on (0: as a whole) and is now stored at `data`: the mark stays
    // when it was valid and its part of its line is untouched.
    void FollowChange(std::uint64_t from, std::uint64_t to, std::int32_t line, std::int64_t changedFrom,
                      const char* data = nullptr) noexcept;

private:
    [[nodiscard]] bool ValidFor(std::int32_t line, std::string_view text, std::uint64_t generation,
                                std::int32_t tabWidth, TTextEncoding encoding) const noexcept;

    std::int32_t line_ = 0;  // none
    const char* data_ = nullptr;
    std::uint64_t generation_ = 0;
    std::int32_t tabWidth_ = 0;
    TTextEncoding encoding_ = TTextEncoding::Utf8;
    charsteps::TCellPoint point_;
};

}  // namespace vor
