#include "app/togglecomment.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/customvoredit.h"
#include "text/stringlist.h"

namespace vor {
namespace {

constexpr std::string_view kWhite = " \t";

bool IsBlank(std::string_view line) { return line.find_first_not_of(kWhite) == std::string_view::npos; }

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

// Lines with only blanks are left alone; one blank after the prefix is written and taken away
// with it.
std::vector<std::string> ToggledLines(std::vector<std::string> lines, std::string_view prefix)
{
    const bool commented = std::ranges::all_of(lines, [prefix](const std::string& line) {
        return IsBlank(line) || std::string_view(line).substr(line.find_first_not_of(kWhite)).starts_with(prefix);
    });
    std::size_t indent = std::string::npos;
    for (const std::string& line : lines)
        if (!IsBlank(line))
            indent = std::min(indent, line.find_first_not_of(kWhite));
    for (std::string& line : lines) {
        if (IsBlank(line))
            continue;
        if (commented) {
            const std::size_t at = line.find_first_not_of(kWhite);
            const std::size_t length = prefix.size() + (line.compare(at + prefix.size(), 1, " ") == 0 ? 1 : 0);
            line.erase(at, length);
        } else {
            line.insert(indent, std::string(prefix) + ' ');
        }
    }
    return lines;
}

// White space at either end of the selection stays outside the comment: selecting the same
// indented lines again then finds the comment's ends and unwraps it.
std::string ToggledBlock(const std::string& text, const TCommentForms& forms)
{
    constexpr std::string_view kWhiteOrBreak = " \t\r\n";
    const std::size_t begin = text.find_first_not_of(kWhiteOrBreak);
    if (begin == std::string::npos)
        return text;
    const std::size_t end = text.find_last_not_of(kWhiteOrBreak) + 1;
    const std::string_view opening = forms.BlockStart;
    const std::string_view closing = forms.BlockEnd;
    std::string_view inner = std::string_view(text).substr(begin, end - begin);
    std::string core;
    if (inner.size() >= opening.size() + closing.size() && inner.starts_with(opening) && inner.ends_with(closing)) {
        inner = inner.substr(opening.size(), inner.size() - opening.size() - closing.size());
        if (inner.starts_with(' ') && inner.ends_with(' ') && inner.size() >= 2)
            inner = inner.substr(1, inner.size() - 2);
        core = inner;
    } else {
        core = std::string(opening) + ' ' + std::string(inner) + ' ' + std::string(closing);
    }
    return text.substr(0, begin) + core + text.substr(end);
}

}  // namespace

TCommentForms CommentFormsOf(const TCustomVorEdit& editor) noexcept
{
    const auto* family = dynamic_cast<const TFamilyHighlighter*>(editor.Highlighter());
    return family ? family->CommentForms() : TCommentForms{};
}

void ToggleComment(TCustomVorEdit& editor, const TCommentForms& forms)
{
    const bool lineForm = !forms.Line.empty();
    if (editor.ReadOnly() || (!lineForm && (forms.BlockStart.empty() || forms.BlockEnd.empty())))
        return;
    const TVorEditStringList& lines = editor.Lines();
    if (lines.Count() == 0)
        return;
    const bool selected = editor.HasSelection();
    const TVorSelectionMode mode = editor.SelectionMode();
    TPoint first = selected ? editor.SelFirst() : editor.CaretXY();
    TPoint last = selected ? editor.SelLast() : editor.CaretXY();
    // A stream selection ending at the start of a line does not take that line in; line and
    // column selections hold every line they touch, whatever their columns.
    const bool stream = selected && mode == TVorSelectionMode::smNormal;
    if (stream && last.X == 1 && last.Y > first.Y)
        last = TPoint{static_cast<std::int32_t>(lines.LineView(last.Y - 2).size()) + 1, last.Y - 1};
    if (lineForm || !stream) {
        first.X = 1;
        last.X = static_cast<std::int32_t>(lines.LineView(last.Y - 1).size()) + 1;
    }
    std::string replacement;
    if (lineForm) {
        std::vector<std::string> texts;
        for (std::int32_t y = first.Y; y <= last.Y; ++y)
            texts.emplace_back(lines.LineView(y - 1));
        replacement = Joined(ToggledLines(std::move(texts), forms.Line));
    } else if (!selected && IsBlank(lines.LineView(first.Y - 1))) {
        return;
    }
    // The lines as they stand, whatever shape the selection had.
    editor.SetSelectionMode(TVorSelectionMode::smNormal);
    editor.SetCaretAndSelection(last, first, last);
    if (!lineForm)
        replacement = ToggledBlock(editor.SelectedText(), forms);
    if (editor.SelectedText() != replacement) {
        // A step of its own: undo never joins it to typing or to the toggle before it.
        editor.UndoList().AddGroupBreak();
        editor.ReplaceSelectionRecorded(replacement);
        editor.UndoList().AddGroupBreak();
    }
    const TPoint end = editor.CaretXY();
    editor.SetCaretAndSelection(end, selected ? first : end, end);
    editor.SetSelectionMode(mode);
}

}  // namespace vor
