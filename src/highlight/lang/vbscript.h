// The VBScript highlighter: reserved words in any letter case, comments after a quote, strings,
// date literals, numbers and operators.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TVBScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    // None of the scanner routines declared below sets this kind.
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

class TVBScriptHighlighter : public TCatalogueScanner<TVBScriptHighlighter, TVBScriptTokenKind> {
public:
    TVBScriptHighlighter();

    // The accessors return the pointers the constructor stored. They are const but hand out
    // non-const attributes, so a caller can restyle tokens through a const highlighter.
    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return attributes_.comment; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return attributes_.identifier; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return attributes_.key; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return attributes_.number; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return attributes_.space; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return attributes_.string; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return attributes_.symbol; }

private:
    static const TDispatchTable kDispatch;

    // These routines are entered with run_ on the token's first character and must set tokenKind_
    // and leave run_ behind the token.
    void StringProc();
    void DateProc();
    void SymbolProc();
    void LowerProc();
    void GreaterProc();
    void CommentProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    // Filled in the constructor's body, after the base class is built, so the base constructor
    // cannot rely on it.
    TBasicAttributes attributes_{};
};

}  // namespace vor
