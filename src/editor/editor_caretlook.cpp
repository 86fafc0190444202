// The caret's place drawn apart: its line's background and the bracket pair next to it.
#include "editor/customvoredit.h"

namespace vor {

namespace {

// How far the pair is looked for: an unmatched bracket in a huge file must not slow every move.
constexpr std::int32_t kBracketSearchLines = 2000;
// A longer line is not searched for brackets at each move.
constexpr std::size_t kBracketSearchLineLength = 100000;

bool IsBracket(char c) noexcept
{
    switch (c) {
    case '(': case ')': case '[': case ']': case '{': case '}': case '<': case '>':
        return true;
    default:
        return false;
    }
}

}  // namespace

void TCustomVorEdit::SetActiveLineColor(TColor value)
{
    if (value == activeLineColor_)
        return;
    activeLineColor_ = value;
    InvalidateTextLines(caretY_, caretY_);
}

void TCustomVorEdit::SetBracketMatchColor(TColor value)
{
    if (value == bracketMatchColor_)
        return;
    bracketMatchColor_ = value;
    // Found afresh on the next refresh.
    caretLookGeneration_ = textGeneration_ - 1;
    if (updateLock_ == 0)
        RefreshCaretLook();
}

void TCustomVorEdit::SetDarkAttributeColors(bool value)
{
    if (value == darkAttributeColors_)
        return;
    darkAttributeColors_ = value;
    Invalidate();
}

void TCustomVorEdit::RefreshCaretLook()
{
    const TPoint caret = CaretXY();
    if (caret == caretLookAt_ && caretLookGeneration_ == textGeneration_)
        return;
    if (activeLineColor_ != clNone && caret.Y != caretLookAt_.Y) {
        InvalidateTextLines(caretLookAt_.Y, caretLookAt_.Y);
        InvalidateTextLines(caret.Y, caret.Y);
    }
    caretLookAt_ = caret;
    caretLookGeneration_ = textGeneration_;
    std::array<TPoint, 2> pair{};
    if (bracketMatchColor_ != clNone && caret.Y >= 1 && caret.Y <= lines_->Count()) {
        const std::string_view line = lines_->LineView(caret.Y - 1);
        if (line.size() <= kBracketSearchLineLength) {
            const auto bracketAt = [&](std::int32_t x) {
                return x >= 1 && x <= static_cast<std::int32_t>(line.size()) &&
                       IsBracket(line[static_cast<std::size_t>(x - 1)]);
            };
            const std::int32_t x = bracketAt(caret.X) ? caret.X : bracketAt(caret.X - 1) ? caret.X - 1 : 0;
            if (x > 0) {
                const TPoint partner = FindBracketPartner(TPoint{x, caret.Y}, false, kBracketSearchLines);
                if (partner.X > 0)
                    pair = {TPoint{x, caret.Y}, partner};
            }
        }
    }
    if (pair == matchedBrackets_)
        return;
    for (const std::array<TPoint, 2>& shown : {matchedBrackets_, pair})
        for (const TPoint& bracket : shown)
            if (bracket.X > 0)
                InvalidateTextLines(bracket.Y, bracket.Y);
    matchedBrackets_ = pair;
}

}  // namespace vor
