// The style sheet highlighter: hyphenated keywords in any letter case, numbers with their units,
// colour values, single-quoted strings, braces and block comments over lines.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TCssTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
    tokUnknown = 8,
};

enum class TCssRange : std::int32_t {
    rngCssNormal = 0,
    // Inside a block comment not closed on its line.
    rngCssComment = 1,
};

class TCssHighlighter : public TScanningHighlighter<TCssHighlighter, TCssTokenKind, TCssRange> {
public:
    TCssHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    static const TDispatchTable kDispatch;

    void UnknownProc();
    void SymbolProc();
    void ColorNumberProc();
    void BraceProc();
    void NumberProc();
    void MinusProc();
    void SlashProc();
    void StringProc();
    void WordProc();
    // Scans a block comment from the position up to its close or the end of the line.
    void BlockCommentRest();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
