/*
 * Translates between command numbers and identifiers through one constant table, searched from the
 * top in either direction. The two text functions build on the two lookups and fall back to
 * decimal numbers, so a command without a row can still be written and read. Nothing is changed at
 * run time, and a missing entry is answered with an empty optional.
 */
#include "keys/commandidents.h"

#include <iterator>

#include "base/codepage.h"
#include "keys/numbertext.h"

namespace vor {
namespace {

// One row pairs a number with its spelling, and both lookups read the same rows, so the two
// directions cannot disagree.
struct TCommandIdent {
    TVorEditorCommand Command;
    // Views a string literal, so it stays valid for the whole run of the program.
    std::string_view Identifier;
};

// Every command that has an identifier, in number order; the focus commands have none on purpose.
constexpr TCommandIdent kCommandIdents[] = {
    {ecNone, "ecNone"},
    {ecLeft, "ecLeft"},
    {ecRight, "ecRight"},
    {ecUp, "ecUp"},
    {ecDown, "ecDown"},
    {ecWordLeft, "ecWordLeft"},
    {ecWordRight, "ecWordRight"},
    {ecLineStart, "ecLineStart"},
    {ecLineEnd, "ecLineEnd"},
    {ecPageUp, "ecPageUp"},
    {ecPageDown, "ecPageDown"},
    {ecPageLeft, "ecPageLeft"},
    {ecPageRight, "ecPageRight"},
    {ecPageTop, "ecPageTop"},
    {ecPageBottom, "ecPageBottom"},
    {ecEditorTop, "ecEditorTop"},
    {ecEditorBottom, "ecEditorBottom"},
    {ecGotoXY, "ecGotoXY"},
    {ecSelLeft, "ecSelLeft"},
    {ecSelRight, "ecSelRight"},
    {ecSelUp, "ecSelUp"},
    {ecSelDown, "ecSelDown"},
    {ecSelWordLeft, "ecSelWordLeft"},
    {ecSelWordRight, "ecSelWordRight"},
    {ecSelLineStart, "ecSelLineStart"},
    {ecSelLineEnd, "ecSelLineEnd"},
    {ecSelPageUp, "ecSelPageUp"},
    {ecSelPageDown, "ecSelPageDown"},
    {ecSelPageLeft, "ecSelPageLeft"},
    {ecSelPageRight, "ecSelPageRight"},
    {ecSelPageTop, "ecSelPageTop"},
    {ecSelPageBottom, "ecSelPageBottom"},
    {ecSelEditorTop, "ecSelEditorTop"},
    {ecSelEditorBottom, "ecSelEditorBottom"},
    {ecSelGotoXY, "ecSelGotoXY"},
    {ecSelectAll, "ecSelectAll"},
    {ecCopy, "ecCopy"},
    {ecScrollUp, "ecScrollUp"},
    {ecScrollDown, "ecScrollDown"},
    {ecScrollLeft, "ecScrollLeft"},
    {ecScrollRight, "ecScrollRight"},
    {ecInsertMode, "ecInsertMode"},
    {ecOverwriteMode, "ecOverwriteMode"},
    {ecToggleMode, "ecToggleMode"},
    {ecNormalSelect, "ecNormalSelect"},
    {ecColumnSelect, "ecColumnSelect"},
    {ecLineSelect, "ecLineSelect"},
    {ecMatchBracket, "ecMatchBracket"},
    {ecGotoMarker0, "ecGotoMarker0"},
    {ecGotoMarker1, "ecGotoMarker1"},
    {ecGotoMarker2, "ecGotoMarker2"},
    {ecGotoMarker3, "ecGotoMarker3"},
    {ecGotoMarker4, "ecGotoMarker4"},
    {ecGotoMarker5, "ecGotoMarker5"},
    {ecGotoMarker6, "ecGotoMarker6"},
    {ecGotoMarker7, "ecGotoMarker7"},
    {ecGotoMarker8, "ecGotoMarker8"},
    {ecGotoMarker9, "ecGotoMarker9"},
    {ecSetMarker0, "ecSetMarker0"},
    {ecSetMarker1, "ecSetMarker1"},
    {ecSetMarker2, "ecSetMarker2"},
    {ecSetMarker3, "ecSetMarker3"},
    {ecSetMarker4, "ecSetMarker4"},
    {ecSetMarker5, "ecSetMarker5"},
    {ecSetMarker6, "ecSetMarker6"},
    {ecSetMarker7, "ecSetMarker7"},
    {ecSetMarker8, "ecSetMarker8"},
    {ecSetMarker9, "ecSetMarker9"},
    {ecContextHelp, "ecContextHelp"},
    {ecDeleteLastChar, "ecDeleteLastChar"},
    {ecDeleteChar, "ecDeleteChar"},
    {ecDeleteWord, "ecDeleteWord"},
    {ecDeleteLastWord, "ecDeleteLastWord"},
    {ecDeleteBOL, "ecDeleteBOL"},
    {ecDeleteEOL, "ecDeleteEOL"},
    {ecDeleteLine, "ecDeleteLine"},
    {ecClearAll, "ecClearAll"},
    {ecLineBreak, "ecLineBreak"},
    {ecInsertLine, "ecInsertLine"},
    {ecChar, "ecChar"},
    {ecImeStr, "ecImeStr"},
    {ecUndo, "ecUndo"},
    {ecRedo, "ecRedo"},
    {ecCut, "ecCut"},
    {ecPaste, "ecPaste"},
    {ecBlockIndent, "ecBlockIndent"},
    {ecBlockUnindent, "ecBlockUnindent"},
    {ecTab, "ecTab"},
    {ecShiftTab, "ecShiftTab"},
    {ecUpperCase, "ecUpperCase"},
    {ecLowerCase, "ecLowerCase"},
    {ecToggleCase, "ecToggleCase"},
    {ecTitleCase, "ecTitleCase"},
    {ecString, "ecString"},
    {ecAutoCompletion, "ecAutoCompletion"},
    {ecUserFirst, "ecUserFirst"},
};
// A new command with an identifier needs a row above and a higher count here. The check notices a
// row added or dropped, but not a row whose number and name do not belong together.
static_assert(std::size(kCommandIdents) == 96);

}  // namespace

// The view handed out points into the table's literals, so callers may keep it without copying.
// ecUserFirst has a row but 1002 has none, so only the first user command gets a name.
std::optional<std::string_view> CommandToIdentifier(TVorEditorCommand command) noexcept
{
    for (const TCommandIdent& row : kCommandIdents)
        if (row.Command == command)
            return row.Identifier;
    return std::nullopt;
}

std::optional<TVorEditorCommand> IdentifierToCommand(std::string_view identifier) noexcept
{
    // The comparison ignores letter case, so two rows must not differ in case alone: the later one
    // could never be found.
    for (const TCommandIdent& row : kCommandIdents)
        if (codepage::AnsiSameText(row.Identifier, identifier))
            return row.Command;
    return std::nullopt;
}

// ecLeft gives "ecLeft", and ecEnterFocus, which has no row, gives "700".
std::string CommandToText(TVorEditorCommand command)
{
    if (const auto identifier = CommandToIdentifier(command))
        return std::string(*identifier);
    return std::to_string(command);
}

// Names are tried before numbers, so both forms that CommandToText writes are accepted.
std::optional<TVorEditorCommand> TextToCommand(std::string_view text) noexcept
{
    if (const auto command = IdentifierToCommand(text))
        return command;
    // The number is not looked up in the table, so a command without an identifier comes through
    // as well.
    return TextToUInt16(text);
}

}  // namespace vor
