// The Perl highlighter: reserved words, word operators, pragmas, the named and punctuation
// variables, numbers, strings, comments and operators, each line scanned on its own.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// Every kind but tokNull has a row in kAttributes; a new kind needs one as well to get a colour.
enum class TPerlTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    // Word operators such as "eq" and "xor" only; "==" and "&&" are reported as tokSymbol.
    tokOperator = 5,
    tokPragma = 6,
    tokSpace = 7,
    tokString = 8,
    tokSymbol = 9,
    tokUnknown = 10,
    tokVariable = 11,
};

// Names no range type, unlike the Pascal scanner, because no Perl token here leaves anything open
// for the next line.
class TPerlHighlighter : public TCatalogueScanner<TPerlHighlighter, TPerlTokenKind> {
public:
    using enum TPerlTokenKind;
    static constexpr TAttributeRow<TPerlTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {tokUnknown}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Operator", "OperatorAttri", {tokOperator}},
        {"Pragma", "PragmaAttri", {tokPragma}, kNoRole, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace, {}, clWindow},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, kBold},
    };

    TPerlHighlighter();

    // The accessors find their attribute by name, so the string must equal the second column of a
    // kAttributes row; the compiler does not check this.
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* OperatorAttri() const noexcept { return Published("OperatorAttri"); }
    [[nodiscard]] THighlighterAttributes* PragmaAttri() const noexcept { return Published("PragmaAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

private:
    static const TDispatchTable kDispatch;

    // Each routine starts with run_ on the token's first character and must move it forward by at
    // least one, or scanning would not advance.
    void WordProc();
    void NumberProc();
    void OperatorProc();
    void DoubleQuoteProc();
    void SingleQuoteProc();
    void CommentProc();
    void SymbolProc();
    void UnknownProc();
    void SymbolOf(std::int32_t length);
    // Stores in `length` how many characters the lookup covered; the caller advances run_.
    [[nodiscard]] TPerlTokenKind KeywordKind(std::int32_t& length) const;
};

}  // namespace vor
