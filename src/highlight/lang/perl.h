// The Perl highlighter: reserved words, word operators, pragmas, the named and punctuation
// variables, numbers, strings, comments and operators, each line scanned on its own.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

// Declares a scanner that sorts Perl text into token kinds and ties each kind to a display
// attribute. The private routines without parameters have the shape that a table of scan routines
// holds, and kDispatch is the one such table shared by all instances. A kind tells what a token
// is, while the attributes behind the public getters tell how it looks.
enum class TPerlTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokOperator = 5,
    tokPragma = 6,
    tokSpace = 7,
    tokString = 8,
    tokSymbol = 9,
    tokUnknown = 10,
    tokVariable = 11,
};

// The base gets this class as its first argument and so can name its routines; with no range type
// as a third argument, no range values are declared here.
class TPerlHighlighter : public TScanningHighlighter<TPerlHighlighter, TPerlTokenKind> {
public:
    TPerlHighlighter();

    // The getters are const but return pointers to non-const attributes, so a caller can restyle a
    // kind through them.
    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return invalidAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* OperatorAttri() const noexcept { return operatorAttri_; }
    [[nodiscard]] THighlighterAttributes* PragmaAttri() const noexcept { return pragmaAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return variableAttri_; }

private:
    static const TDispatchTable kDispatch;

    void WordProc();
    void NumberProc();
    void OperatorProc();
    void DoubleQuoteProc();
    void SingleQuoteProc();
    void CommentProc();
    void SymbolProc();
    void UnknownProc();
    void SymbolOf(std::int32_t length);
    // As a const method it cannot move the scan position, so the word's length goes back through
    // the reference.
    [[nodiscard]] TPerlTokenKind KeywordKind(std::int32_t& length) const;

    // None of these pointers has an initialiser, so the constructor has to set all eleven before a
    // getter is used.
    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* invalidAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* operatorAttri_;
    THighlighterAttributes* pragmaAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* variableAttri_;
};

}  // namespace vor
