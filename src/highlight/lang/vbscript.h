// The VBScript highlighter: reserved words in any letter case, comments after a quote, strings,
// date literals, numbers and operators.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TVBScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

class TVBScriptHighlighter : public TScanningHighlighter<TVBScriptHighlighter, TVBScriptTokenKind> {
public:
    TVBScriptHighlighter();

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void DateProc();
    void SymbolProc();
    void LowerProc();
    void GreaterProc();
    void CommentProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
