// The GW-TEL script highlighter: C-like reserved words in exact letter case, both comment
// notations, strings with escapes, numbers, operators and illegal characters.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TGWScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokInvalid = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
};

enum class TGWScriptRange : std::int32_t {
    // Inside a block comment not closed on its line.
    rngComment = 0,
    rngNormal = 1,
};

class TGWScriptHighlighter : public TScanningHighlighter<TGWScriptHighlighter, TGWScriptTokenKind, TGWScriptRange> {
public:
    TGWScriptHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return invalidAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void SlashProc();
    void BlockCommentRest();
    void NumberProc();
    void IdentProc();
    void InvalidProc();
    void SymbolProc();
    // A symbol of one character, or two when one of `followers` comes next.
    void OperatorProc(std::string_view followers);
    // !, %, *, = and ^, each alone or with '='.
    void AssignOperatorProc();
    void AmpersandProc();
    void PlusProc();
    void MinusProc();
    void ColonProc();
    void BarProc();
    void ShiftProc();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* invalidAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
