// The KiXtart script highlighter: commands, functions and macros in any letter case, variables,
// comments, strings and numbers.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TKixHighlighter : public TScanningHighlighter<TKixHighlighter, TKixTokenKind> {
public:
    TKixHighlighter();

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* MiscellaneousAttri() const noexcept { return miscellaneousAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return variableAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void VariableProc();
    void MacroProc();
    void NumberProc();
    void CommentProc();
    void PrintProc();
    void IdentProc();
    void OtherProc();
    // The prefix character and the word after it, as `kind`.
    void PrefixedWordProc(TKixTokenKind kind);

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* miscellaneousAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* variableAttri_;
};

}  // namespace vor
