// The Standard ML highlighter: comments in round brackets with stars (ending with their line),
// strings, character literals, type variables, numbers, operators and symbols.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// Every kind except tokNull has its own row in kAttributes below.
enum class TSMLTokenKind : std::uint8_t {
    tokCharacter,
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokOperator,
    tokSpace,
    tokString,
    tokSymbol,
    tokSyntaxError,
};

// The base class gets no range type, so nothing is carried from one line to the next: the text
// after an unclosed (* is a comment up to the line's end, and the following line is scanned as
// ordinary code.
class TSMLHighlighter : public TCatalogueScanner<TSMLHighlighter, TSMLTokenKind> {
public:
    using enum TSMLTokenKind;
    static constexpr TAttributeRow<TSMLTokenKind> kAttributes[] = {
        {"Character", "CharacterAttri", {tokCharacter}, kNoRole, {}, clBlue},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, clGreen},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clRed},
        {"Operator", "OperatorAttri", {tokOperator}, kNoRole, {}, clMaroon},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clBlue},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"SyntaxError", "SyntaxErrorAttri", {tokSyntaxError}, kNoRole, kBold, clRed},
    };

    TSMLHighlighter();

    [[nodiscard]] THighlighterAttributes* CharacterAttri() const noexcept { return Published("CharacterAttri"); }
    [[nodiscard]] THighlighterAttributes* OperatorAttri() const noexcept { return Published("OperatorAttri"); }
    [[nodiscard]] THighlighterAttributes* SyntaxErrorAttri() const noexcept { return Published("SyntaxErrorAttri"); }

    // Whether @ and ^, the list and string operators of the basis library, count as operators.
    [[nodiscard]] bool Basis() const noexcept { return basis_; }
    // BasisProc reads the flag at each @ or ^ it meets, so the value in force during the scan
    // decides between tokOperator and tokIdentifier.
    void SetBasis(bool value) noexcept { basis_ = value; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    // Judges the literal by the count of characters between its quotes: #"a" has 1 and #"\n" has 2
    // led by a backslash, both tokCharacter, while #"ab" has 2 without one and becomes
    // tokSyntaxError.
    void CharacterProc();
    void TypeVariableProc();
    void RoundOpenProc();
    void OperatorProc();
    void ColonProc();
    void BasisProc();
    // A point is taken only when a digit follows it, so 12.x gives the number 12 and leaves the
    // point to SymbolProc.
    void NumberProc();
    void IdentProc();
    void UnknownProc();

    bool basis_ = true;
};

}  // namespace vor
