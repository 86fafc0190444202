#include "base/graphemes.h"

#include <utf8proc.h>

#include "base/utf8.h"

namespace vor::utf8 {

namespace {

constexpr char32_t kEmojiPresentation = 0xFE0F;
// Looking back for a cluster's start gives up after so many characters: only a long run of flag
// letters or joined emoji can need more, and there the guess costs a wrong step, never a hang.
constexpr int kMaxStepsBack = 64;

struct TCodePoint {
    char32_t Value;
    int Length;
    bool Invalid;
};

TCodePoint CodePointAt(std::string_view text, std::size_t pos) noexcept
{
    int length = 1;
    const char32_t c = DecodeAt(text, pos, length);
    return TCodePoint{c, length, c == kReplacementCharacter && length == 1};
}

int BoundClass(char32_t c) noexcept { return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass; }

bool IsRegionalIndicator(char32_t c) noexcept { return BoundClass(c) == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR; }

// A break between before and c that no earlier character can undo: only flag letters (counted in
// pairs) and emoji joined by ZWJ look further back than one character.
bool CertainBreak(const TCodePoint& before, const TCodePoint& c) noexcept
{
    if (before.Invalid || c.Invalid)
        return true;
    const int cls = BoundClass(c.Value);
    if (cls == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR || cls == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
        cls == UTF8PROC_BOUNDCLASS_E_ZWG)
        return false;
    return utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(before.Value), static_cast<utf8proc_int32_t>(c.Value));
}

}  // namespace

std::size_t ClusterEnd(std::string_view text, std::size_t pos) noexcept
{
    TCodePoint previous = CodePointAt(text, pos);
    std::size_t end = pos + static_cast<std::size_t>(previous.Length);
    if (previous.Invalid)
        return end;
    utf8proc_int32_t state = 0;
    while (end < text.size()) {
        const TCodePoint next = CodePointAt(text, end);
        if (next.Invalid || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous.Value),
                                                             static_cast<utf8proc_int32_t>(next.Value), &state))
            break;
        end += static_cast<std::size_t>(next.Length);
        previous = next;
    }
    return end;
}

std::size_t ClusterStart(std::string_view text, std::size_t pos) noexcept
{
    std::size_t start = CharacterStart(text, pos);
    // Back to a break that holds whatever came before it, then forward cluster by cluster.
    TCodePoint here = CodePointAt(text, start);
    for (int step = 0; start > 0 && step < kMaxStepsBack; ++step) {
        const std::size_t before = CharacterStart(text, start - 1);
        const TCodePoint previous = CodePointAt(text, before);
        if (CertainBreak(previous, here))
            break;
        start = before;
        here = previous;
    }
    for (;;) {
        const std::size_t end = ClusterEnd(text, start);
        if (end > pos)
            return start;
        start = end;
    }
}

int ClusterCells(std::string_view text, std::size_t pos, std::size_t end) noexcept
{
    const TCodePoint first = CodePointAt(text, pos);
    if (first.Invalid)
        return 1;
    int cells = DisplayWidth(first.Value);
    if (cells >= 2 || pos + static_cast<std::size_t>(first.Length) >= end)
        return cells;
    if (IsRegionalIndicator(first.Value))
        return 2;
    for (std::size_t at = pos + static_cast<std::size_t>(first.Length); at < end;) {
        const TCodePoint c = CodePointAt(text, at);
        if (c.Value == kEmojiPresentation)
            return 2;
        at += static_cast<std::size_t>(c.Length);
    }
    return cells;
}

}  // namespace vor::utf8
