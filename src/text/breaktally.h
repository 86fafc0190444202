// Counting the line breaks of a text, for the style saving keeps (private to the line buffer).
#pragma once

#include <array>
#include <cstddef>

#include "text/stringlist.h"

namespace vor {

// How many breaks of each style a text has, and the order in which each style first appeared.
class BreakTally {
public:
    void Add(TLineBreakStyle style) noexcept
    {
        const auto i = static_cast<std::size_t>(style);
        if (count_[i]++ == 0)
            firstAt_[i] = total_;
        ++total_;
    }

    // The breaks of a text that follows this one.
    void Append(const BreakTally& later) noexcept
    {
        for (std::size_t i = 0; i < count_.size(); ++i) {
            if (count_[i] == 0 && later.count_[i] > 0)
                firstAt_[i] = total_ + later.firstAt_[i];
            count_[i] += later.count_[i];
        }
        total_ += later.total_;
    }

    // The line buffer's own rule: one style alone is kept, anything else is CR LF.
    [[nodiscard]] TLineBreakStyle OwnRule() const noexcept
    {
        for (const auto style : {TLineBreakStyle::lbsLf, TLineBreakStyle::lbsCr})
            if (count_[static_cast<std::size_t>(style)] == total_ && total_ > 0)
                return style;
        return TLineBreakStyle::lbsCrLf;
    }

    // The style of most breaks, the one met first among equals; noBreak for a text without any.
    [[nodiscard]] TLineBreakStyle Majority(TLineBreakStyle noBreak) const noexcept
    {
        if (total_ == 0)
            return noBreak;
        std::size_t best = 0;
        for (std::size_t i = 1; i < count_.size(); ++i)
            if (count_[i] > count_[best] || (count_[i] == count_[best] && count_[i] > 0 && firstAt_[i] < firstAt_[best]))
                best = i;
        return static_cast<TLineBreakStyle>(best);
    }

private:
    std::array<std::size_t, 3> count_{};
    std::array<std::size_t, 3> firstAt_{};
    std::size_t total_ = 0;
};

}  // namespace vor
