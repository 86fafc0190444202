// The KiXtart script highlighter: commands, functions and macros in any letter case, variables,
// comments, strings and numbers.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TKixTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokMiscellaneous = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
    tokVariable = 9,
};

// No range type is passed to the base and NextToken is not overridden, since no construct here
// spans lines.
class TKixHighlighter : public TCatalogueScanner<TKixHighlighter, TKixTokenKind> {
public:
    using enum TKixTokenKind;
    // tokNull is the one kind without a row. The miscellaneous, number and variable rows name no
    // role, unlike the other six.
    static constexpr TAttributeRow<TKixTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Key", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Miscellaneous", "MiscellaneousAttri", {tokMiscellaneous}},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}},
    };

    TKixHighlighter();

    [[nodiscard]] THighlighterAttributes* MiscellaneousAttri() const noexcept
    {
        return Published("MiscellaneousAttri");
    }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

private:
    // Holds the routines below as entries, apart from PrefixedWordProc, which VariableProc and
    // MacroProc call with their own kind.
    static const TDispatchTable kDispatch;

    // One routine serves three opening characters: the double quote, the single quote and '#'.
    void StringProc();
    void VariableProc();
    void MacroProc();
    void NumberProc();
    void CommentProc();
    // Gives '?' the key kind directly, as it is a command that the word list does not hold.
    void PrintProc();
    void IdentProc();
    void OtherProc();
    // The prefix character and the word after it, as `kind`.
    void PrefixedWordProc(TKixTokenKind kind);
};

}  // namespace vor
