// A readable dump of an undo list for test expectations: one item per line, oldest first, as
// "kind start-end 'text' mode", with group breaks shown as "--" and line breaks in text as "\n".
#pragma once

#include <string>

#include "text/undolist.h"

namespace vor::testing {

// Turns an undo list into text that a test can compare with a single expected string. UndoDump
// walks the items by index, writes group breaks itself and asks KindName for the first word of the
// other lines. A kind that has no case in the switch still shows up, by its number.
inline std::string KindName(TChangeKind kind)
{
    switch (kind) {
    case TChangeKind::ckInsert: return "Insert";
    case TChangeKind::ckPaste: return "Paste";
    case TChangeKind::ckDropInsert: return "DropInsert";
    case TChangeKind::ckDeleteCaretAtStart: return "DeleteCaretAtStart";
    case TChangeKind::ckDeleteCaretAtEnd: return "DeleteCaretAtEnd";
    case TChangeKind::ckLineBreak: return "LineBreak";
    case TChangeKind::ckIndent: return "Indent";
    case TChangeKind::ckUnindent: return "Unindent";
    case TChangeKind::ckDeleteBeforeCaret: return "DeleteBeforeCaret";
    case TChangeKind::ckDeleteAfterCaret: return "DeleteAfterCaret";
    case TChangeKind::ckPadding: return "Padding";
    default: return "kind " + std::to_string(static_cast<int>(kind));
    }
}

inline std::string UndoDump(const TVorEditUndoList& list, bool withNumbers = false)
{
    // Indexed by the numeric value of SelMode, so the order must follow that enum, and a further
    // mode needs an entry here.
    static const char* const modes[] = {"normal", "line", "column"};
    std::string result;
    for (std::int32_t i = 0; i < list.ItemCount(); ++i) {
        const TVorEditUndoItem& item = list.Item(i);
        // The separator goes in front of later items, so the dump has no trailing line break and
        // an empty list gives an empty string.
        if (!result.empty())
            result += '\n';
        if (item.Kind == TChangeKind::ckGroupBreak) {
            result += "--";
            continue;
        }
        std::string text;
        // Carriage returns are dropped, so "a\r\nb" and "a\nb" both print as a\nb on one line of
        // the dump.
        for (const char c : item.Text)
            text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
        result += KindName(item.Kind) + " (" + std::to_string(item.StartPos.X) + "," +
                  std::to_string(item.StartPos.Y) + ")-(" + std::to_string(item.EndPos.X) + "," +
                  std::to_string(item.EndPos.Y) + ") '" + text + "' " + modes[static_cast<int>(item.SelMode)];
        // Group breaks have already left the loop body through continue, so they carry no number
        // even when numbers are asked for.
        if (withNumbers)
            result += " #" + std::to_string(item.ChangeNumber);
    }
    return result;
}

}  // namespace vor::testing
