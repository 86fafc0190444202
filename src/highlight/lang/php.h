// The PHP highlighter: reserved words, '$' variables, strings and '/*' comments over lines, operators.
// The whole text is taken as script; markup outside the script tags has no rules of its own.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TPHPHighlighter : public TScanningHighlighter<TPHPHighlighter, TPHPTokenKind, TPHPRange> {
public:
    TPHPHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InvalidSymbolAttri() const noexcept { return invalidSymbolAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return variableAttri_; }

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

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* invalidSymbolAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* variableAttri_;
};

}  // namespace vor
