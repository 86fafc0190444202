// Editor states as marked-up text: '|' is the caret, '<' and '>' the ends of a selection
// (SelFirst and SelLast), lines separated by '\n'. Markers beyond a line's end pad it with '.'.
#pragma once

#include <algorithm>
#include <string>

#include "editor/customvoredit.h"

namespace vor::testing {

// Markers take no column, and columns count bytes from 1. Without '|' the caret is at (1,1). '<'
// and '>' must come as a pair, because only '<' is tested. A '.' is ordinary text here; only State
// uses it as padding.
inline void SetState(TCustomVorEdit& edit, const std::string& marked)
{
    std::string text;
    TPoint caret{1, 1};
    // Lines count from 1, so Y == 0 means that no marker was seen.
    TPoint first{0, 0};
    TPoint last{0, 0};
    TPoint at{1, 1};
    for (char c : marked) {
        switch (c) {
        case '|':
            caret = at;
            break;
        case '<':
            first = at;
            break;
        case '>':
            last = at;
            break;
        case '\n':
            text += c;
            at = TPoint{1, at.Y + 1};
            break;
        default:
            text += c;
            ++at.X;
        }
    }
    edit.Lines().SetText(text);
    if (first.Y == 0) {
        edit.SetCaretAndSelection(caret, caret, caret);
        return;
    }
    // The anchor is the end away from the caret.
    const TPoint anchor = caret == first ? last : first;
    edit.SetCaretAndSelection(caret, anchor, caret == first ? first : last);
}

inline std::string State(const TCustomVorEdit& edit)
{
    const TPoint first = edit.HasSelection() ? edit.SelFirst() : TPoint{0, 0};
    const TPoint last = edit.HasSelection() ? edit.SelLast() : TPoint{0, 0};
    std::string result;
    // A document without lines is shown as one empty line, so its caret still appears as "|".
    const std::int32_t lineCount = std::max(edit.Lines().Count(), 1);
    for (std::int32_t y = 1; y <= lineCount; ++y) {
        std::string line = edit.Lines().Get(y - 1);
        std::string out;
        // A point on another line counts as 0 and does not widen this one.
        auto columnOn = [y](TPoint p) { return static_cast<std::size_t>(p.Y == y ? p.X : 0); };
        // One column past the text leaves room for a marker at the line's end. With "ab" and the
        // caret in column 5 the width is 5 and the result "ab..|".
        const std::size_t width =
            std::max({line.size() + 1, columnOn(edit.CaretXY()), columnOn(first), columnOn(last)});
        for (std::size_t x = 1; x <= width; ++x) {
            const TPoint p{static_cast<std::int32_t>(x), y};
            // Markers that share a position come out in the order '<', '|', '>', so expected
            // strings must use it too.
            if (p == first)
                out += '<';
            if (p == edit.CaretXY())
                out += '|';
            if (p == last)
                out += '>';
            if (x <= line.size())
                out += line[x - 1];
            else if (x < width)
                out += '.';
        }
        result += out;
        if (y < lineCount)
            result += '\n';
    }
    return result;
}

}  // namespace vor::testing
