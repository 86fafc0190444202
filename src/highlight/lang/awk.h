// The AWK highlighter: reserved words, built-in functions and system variables in exact letter
// case, line comments, strings, numbers and operators.
#pragma once

#include <array>
#include <cstdint>

#include "highlight/catalogue.h"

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

class TAWKHighlighter : public TCatalogueScanner<TAWKHighlighter, TAWKTokenKind> {
public:
    using enum TAWKTokenKind;
    static constexpr TAttributeRow<TAWKTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, {}, clBlue},
        {"Identifier", "IdentifierAttri", {tokIdentifier}},
        {"Internal function", "InterFuncAttri", {tokInterFunc}, kNoRole, kBold, 0x408080},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, 0xFF0080},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, kNoRole, {}, clTeal},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol, kBold},
        {"System value", "SysVarAttri", {tokSysVar}, kNoRole, kBold, 0x0080FF},
    };

    TAWKHighlighter();

    [[nodiscard]] THighlighterAttributes* InterFuncAttri() const noexcept { return Published("InterFuncAttri"); }
    [[nodiscard]] THighlighterAttributes* SysVarAttri() const noexcept { return Published("SysVarAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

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
};

}  // namespace vor
