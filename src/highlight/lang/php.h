// The PHP highlighter: reserved words, '$' variables, strings and '/*' comments over lines, operators.
// The whole text is taken as script; markup outside the script tags has no rules of its own.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TPHPTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokInvalidSymbol = 2,
    tokKeyword = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
    tokUnknown = 9,
    tokVariable = 10,
};

// The state a line begins in.
enum class TPHPRange : std::int32_t {
    rngPhpNormal = 0,
    rngPhpSingleString = 1,
    rngPhpDoubleString = 2,
    rngPhpComment = 3,
};

class TPHPHighlighter : public TCatalogueScanner<TPHPHighlighter, TPHPTokenKind, TPHPRange> {
public:
    using enum TPHPTokenKind;
    static constexpr TAttributeRow<TPHPTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier, tokUnknown}, arIdentifier},
        {"Invalid symbol", "InvalidSymbolAttri", {tokInvalidSymbol}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}},
    };

    TPHPHighlighter();

    [[nodiscard]] THighlighterAttributes* InvalidSymbolAttri() const noexcept
    {
        return Published("InvalidSymbolAttri");
    }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void NextToken() override;

private:
    friend class TScanningHighlighter<TPHPHighlighter, TPHPTokenKind, TPHPRange>;
    static const TDispatchTable kDispatch;

    void SymbolProc();
    void OperatorEqualProc();
    void OperatorDoublingProc();
    void MinusProc();
    void LowerProc();
    void SlashProc();
    void HashCommentProc();
    void VariableProc();
    void InvalidSymbolProc();
    void UnknownProc();
    void NumberProc();
    void IdentProc();
    void ApostropheProc();
    void DoubleQuoteProc();

    // A string opened at the position: the quote, then up to the closing quote or the line's end,
    // stepping over a backslash followed by the quote or by another backslash.
    void StringProc(char quote, TPHPRange openRange);
    // A string's continuation line, from the position: up to the first quote not escaped by a
    // backslash (for the double quote only: continuation lines know no other escape).
    void StringContinuationProc(char quote, bool backslashEscapesQuote);
    // From the position: up to and including "*/" (closing the comment) or the line's end.
    void CommentBodyProc();
};

}  // namespace vor
