/*
 * Splits lines into attributed tokens by driving the highlighter. Range state carries from one
 * line to the next in state_, which belongs to line next_; Tokens leaves both ready for the
 * following line, and ScanTo moves them when another line is wanted.
 */
#include "render/linestyler.h"

#include "highlight/highlighter.h"
#include "text/stringlist.h"

namespace vor {

TLineStyler::TLineStyler(TCustomHighlighter* highlighter, const TVorEditStringList& lines)
    : highlighter_(highlighter != nullptr && highlighter->Enabled() ? highlighter : nullptr), lines_(lines)
{
    ScanTo(0);
}

// From the first line, or on from the last line asked for.
void TLineStyler::ScanTo(std::int32_t line)
{
    if (highlighter_ == nullptr)
        return;
    if (line == 0 || line < next_) {
        highlighter_->ResetRangeState();
        state_ = highlighter_->RangeState();
        next_ = 0;
    }
    for (; next_ < line; ++next_) {
        highlighter_->SetRangeState(state_);
        highlighter_->StartLine(lines_.LineView(next_), next_);
        highlighter_->SkipToLineEnd();
        state_ = highlighter_->RangeState();
    }
}

const std::vector<TStyledToken>& TLineStyler::Tokens(std::int32_t line)
{
    tokens_.clear();
    const std::string_view text = lines_.LineView(line);
    if (highlighter_ == nullptr) {
        if (!text.empty())
            tokens_.push_back(TStyledToken{0, static_cast<std::int32_t>(text.size()), nullptr});
        return tokens_;
    }
    if (line != next_)
        ScanTo(line);
    highlighter_->SetRangeState(state_);
    highlighter_->StartLine(text, line);
    while (!highlighter_->AtLineEnd()) {
        const auto length = static_cast<std::int32_t>(highlighter_->TokenText().size());
        // Empty tokens are dropped, but the highlighter still has to move past them.
        if (length > 0)
            tokens_.push_back(TStyledToken{highlighter_->TokenStart(), length, highlighter_->TokenAttribute()});
        highlighter_->NextToken();
    }
    state_ = highlighter_->RangeState();
    next_ = line + 1;
    return tokens_;
}

}  // namespace vor
