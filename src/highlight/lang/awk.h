// The AWK highlighter: reserved words, built-in functions and system variables in exact letter
// case, line comments, strings, numbers and operators.
#pragma once

#include <array>
#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TAWKTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokInterFunc = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
    tokSysVar = 9,
};

class TAWKHighlighter : public TScanningHighlighter<TAWKHighlighter, TAWKTokenKind> {
public:
    TAWKHighlighter();

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InterFuncAttri() const noexcept { return interFuncAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* SysVarAttri() const noexcept { return sysVarAttri_; }

private:
    static const TDispatchTable kDispatch;

    void CommentProc();
    void StringProc();
    void FieldProc();
    void ExclamationProc();
    void AssignOperatorProc();
    void StarProc();
    void GreaterProc();
    void PlusProc();
    void MinusProc();
    void AmpersandProc();
    void BarProc();
    void QuestionProc();
    void BracketProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
    // A symbol of one character, or two when one of `followers` comes next.
    void OperatorProc(std::string_view followers);
    // A doubled character is a symbol; a single one an identifier.
    void DoubledProc();

    // The last ':' of the line (-1 for none): a '?' before it is the conditional operator.
    std::int32_t lastColon_ = -1;
    // A quote of the kind (0 '"', 1 '\'') before this position has no closing quote on the line:
    // the search from an earlier such quote ran to here, passing this one as an escaped character
    // (else it would have closed), so a search from it would end the same way.
    std::array<std::int32_t, 2> unclosedQuoteUntil_{};

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* interFuncAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* sysVarAttri_;
};

}  // namespace vor
