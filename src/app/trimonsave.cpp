/*
 * Selects the blanks and tabs at the end of a line and replaces them with nothing through the
 * recorded edit, line by line in one undo block, then puts back the selection mode and the caret,
 * but not a selection.
 */
#include "app/trimonsave.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "editor/customvoredit.h"
#include "editor/editorguards.h"

namespace vor {

void TrimTrailingBlanksRecorded(TCustomVorEdit& editor)
{
    if (editor.ReadOnly())
        return;
    const TPoint caret = editor.CaretXY();
    const TVorSelectionMode mode = editor.SelectionMode();
    editor.SetSelectionMode(TVorSelectionMode::smNormal);
    editor.UndoList().AddGroupBreak();
    {
        TUndoBlock block(editor.UndoList());
        for (std::int32_t y = 1; y <= editor.Lines().Count(); ++y) {
            const std::string_view line = editor.Lines().LineView(y - 1);
            // With only blanks npos + 1 wraps to 0 and the whole line is emptied; "ab" with two
            // blanks keeps 2 and selects columns 3 to 5.
            const std::size_t keep = line.find_last_not_of(" \t") + 1;
            if (keep == line.size())
                continue;
            const TPoint from{static_cast<std::int32_t>(keep) + 1, y};
            const TPoint to{static_cast<std::int32_t>(line.size()) + 1, y};
            editor.SetCaretAndSelection(to, from, to);
            editor.ReplaceSelectionRecorded({});
        }
    }
    editor.UndoList().AddGroupBreak();
    editor.SetSelectionMode(mode);
    const std::int32_t y = std::min(caret.Y, std::max(editor.Lines().Count(), 1));
    const auto length = editor.Lines().Count() == 0 ? 0 : static_cast<std::int32_t>(editor.Lines().LineView(y - 1).size());
    // A caret beyond the shortened line moves to its new end.
    const TPoint at{std::min(caret.X, length + 1), y};
    editor.SetCaretAndSelection(at, at, at);
}

}  // namespace vor
