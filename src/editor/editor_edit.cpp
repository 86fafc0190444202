// Commands that change the text: the dispatcher, typing, input-method text, line breaks, clear all.
#include <algorithm>

#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "text/miscprocs.h"

namespace vor {

void TCustomVorEdit::RunEditCommand(TVorEditorCommand command, char ch, const TCommandData& data)
{
    if (readOnly_)
        return;
    // Edits select text to replace or delete it, even where the user may not select.
    TTemporaryOption selecting(*this, TVorEditorOption::eoNoSelection, false);
    if (command == ecUndo || command == ecRedo) {
        command == ecUndo ? Undo() : Redo();
        return;
    }
    // Everything one command records is one change.
    TUndoBlock block(*undoList_);
    switch (command) {
    case ecChar:
        if (const std::string* sequence = std::get_if<std::string>(&data))
            TypeSequence(*sequence);
        else
            TypeCharacter(ch);
        break;
    case ecImeStr:
        if (const std::string* text = std::get_if<std::string>(&data))
            TypeImeText(*text);
        break;
    case ecLineBreak:
    case ecInsertLine:
        LineBreak(command == ecLineBreak);
        break;
    case ecDeleteLastChar:
        DeleteLastChar();
        break;
    case ecDeleteChar:
        DeleteChar();
        break;
    case ecDeleteWord:
    case ecDeleteEOL:
        DeleteToWordOrLineEnd(command == ecDeleteWord);
        break;
    case ecDeleteLastWord:
    case ecDeleteBOL:
        DeleteToWordOrLineStart(command == ecDeleteLastWord);
        break;
    case ecDeleteLine:
        DeleteLine();
        break;
    case ecClearAll:
        ClearAll();
        break;
    case ecBlockIndent:
        BlockIndent();
        break;
    case ecBlockUnindent:
        BlockUnindent();
        break;
    case ecTab:
        TabKey();
        break;
    case ecShiftTab:
        BackTabKey();
        break;
    case ecUpperCase:
    case ecLowerCase:
    case ecTitleCase:
        ChangeCase(command);
        break;
    case ecToggleCase:
        ToggleCase();
        break;
    default:
        break;
    }
}

// ---- typing ----

void TCustomVorEdit::TypeCharacter(char ch)
{
    const auto code = static_cast<unsigned char>(ch);
    if (code < 32 || code == 127)
        return;
    TypeText(std::string_view(&ch, 1));
    FirePaintTransient(TTransientType::ttAfter);
}

void TCustomVorEdit::TypeSequence(std::string_view sequence)
{
    if (sequence.empty())
        return;
    TypeText(sequence);
    FirePaintTransient(TTransientType::ttAfter);
}

// Composed text may hold line breaks, which break the line as they do in pasted text, and a NUL
// ends it; a line break leaves nothing to overwrite, so such a text is inserted.
void TCustomVorEdit::TypeImeText(const std::string& composed)
{
    const std::string_view text = std::string_view(composed).substr(0, composed.find('\0'));
    if (text.empty())
        return;
    const bool replacing = HasSelection();
    if (FindLineEnd(text) < text.size()) {
        TLinesUpdate bracket(*lines_);
        TUndoBlock block(*undoList_);
        if (replacing)
            DeleteSelectionAsReplaced();
        InsertTextRecorded(TVorSelectionMode::smNormal, text);
    } else {
        TypeText(text);
    }
    if (replacing)
        InvalidateGutterLines(-1, -1);
}

// Overwriting replaces as many characters as the text has: whole sequences in a UTF-8 document.
std::size_t TCustomVorEdit::OverwrittenBytes(std::string_view line, std::size_t at, std::string_view text) const noexcept
{
    if (encoding_ != TTextEncoding::Utf8)
        return text.size();
    auto x = static_cast<std::int32_t>(at) + 1;
    for (std::int32_t typed = 1; typed <= static_cast<std::int32_t>(text.size());
         typed = charsteps::NextChar(text, typed, encoding_))
        x = charsteps::NextChar(line, x, encoding_);
    return std::min(static_cast<std::size_t>(x - 1), line.size()) - at;
}

// Typed text replaces the selection; otherwise it goes in at the caret, inserted or overwriting.
// Right of the line's end the line is first padded up to the caret; the padding is recorded so
// that undo takes it away again. Overwriting there has nothing to overwrite, so it inserts.
void TCustomVorEdit::TypeText(std::string_view text)
{
    TLinesUpdate bracket(*lines_);
    if (HasSelection()) {
        ReplaceSelectionRecorded(std::string(text));
    } else {
        TUndoBlock block(*undoList_);
        TTemporaryOption pastEol(*this, TVorEditorOption::eoScrollPastEol, true);
        const std::int32_t y = caretY_;
        const std::string_view line = lines_->LineView(y - 1);
        const auto length = static_cast<std::int32_t>(line.size());
        std::int32_t x = caretX_;
        std::int32_t padding = 0;
        std::string overwritten;
        if (length < x - 1) {
            std::string padded =
                length == 0 ? IndentString(x - 1) : std::string(static_cast<std::size_t>(x - 1 - length), ' ');
            padding = static_cast<std::int32_t>(padded.size());
            x = length + padding + 1;
            padded += text;
            ReplaceInLine(y - 1, static_cast<std::size_t>(length), 0, padded);
        } else {
            const auto at = static_cast<std::size_t>(x - 1);
            if (!insertMode_)
                overwritten = std::string(line.substr(at, OverwrittenBytes(line, at, text)));
            ReplaceInLine(y - 1, at, overwritten.size(), text);
        }
        const TPoint end{x + static_cast<std::int32_t>(text.size()), y};
        if (padding > 0)
            undoList_->AddChange(TChangeKind::ckPadding, TPoint{x, y}, TPoint{length + 1, y}, std::string(),
                                 TVorSelectionMode::smNormal);
        undoList_->AddChange(TChangeKind::ckInsert, TPoint{x, y}, end, std::move(overwritten),
                             TVorSelectionMode::smNormal);
        PlaceCaret(end, true);
    }
    const std::int32_t column = encoding_ == TTextEncoding::Utf8 ? LogicalToDisplay(CaretXY()).X : caretX_;
    if (column >= leftChar_ + visibleColumns_)
        SetLeftChar(leftChar_ + std::min(25, visibleColumns_ - 1));
}

// ---- line breaks ----

// ecLineBreak moves the caret to the new line, ecInsertLine leaves it. The undo item's end is
// where the caret went, so redo can tell which of the two made the break.
void TCustomVorEdit::LineBreak(bool moveCaret)
{
    TLinesUpdate bracket(*lines_);
    // The selection it replaces goes with the break in one undo step.
    TUndoBlock block(*undoList_);
    if (HasSelection())
        DeleteSelectionAsReplaced();
    const TPoint caret = CaretXY();
    const std::int32_t x = caret.X;
    const std::int32_t y = caret.Y;
    const std::string line(lines_->LineView(y - 1));
    const auto length = static_cast<std::int32_t>(line.size());
    TPoint target = caret;
    std::string moved;
    if (length == 0) {
        if (lines_->Count() == 0)
            lines_->Add(std::string());
        // The indentation of the nearest line above that has text.
        std::int32_t width = 0;
        for (std::int32_t j = y; j >= 1; --j) {
            const std::string_view above = lines_->LineView(j - 1);
            width = LeadingWhiteWidth(above, true);
            if (!above.empty())
                break;
        }
        lines_->Insert(y - 1, std::string());
        if (moveCaret)
            target = TPoint{width + 1, y + 1};
    } else if (length < x) {
        const std::int32_t white = LeadingWhiteWidth(line, false);
        lines_->Insert(y, moveCaret ? line.substr(0, static_cast<std::size_t>(white)) : std::string());
        if (moveCaret)
            target = TPoint{white + 1, y + 1};
    } else if (x < 2) {
        lines_->Insert(y - 1, std::string());
        moved = line;
        if (moveCaret)
            target = TPoint{x, y + 1};
    } else {
        std::string left = line.substr(0, static_cast<std::size_t>(x - 1));
        const std::string indent = IndentString(LeadingWhiteWidth(left, true));
        moved = line.substr(static_cast<std::size_t>(x - 1));
        const std::size_t earlierTrims = trimmedBlanks_.size();
        PutLine(y - 1, std::move(left));
        lines_->Insert(y, indent + moved);
        FollowSplitLineEnd(y, earlierTrims, y + 1);
        if (moveCaret)
            target = TPoint{static_cast<std::int32_t>(indent.size()) + 1, y + 1};
    }
    undoList_->AddChange(TChangeKind::ckLineBreak, caret, target, std::move(moved), TVorSelectionMode::smNormal);
    MarksLinesInserted(target.Y - (x == 1 ? 1 : 0), 1);
    PlaceCaret(target, false);
    SetSelAnchor(CaretXY());
    EnsureCaretVisible();
}

// ---- clearing ----

void TCustomVorEdit::ClearAll()
{
    lines_->Clear();
    marks_->Detach();
    undoList_->Clear();
    SetModified(false);
}

}  // namespace vor
