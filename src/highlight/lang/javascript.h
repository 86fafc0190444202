// The JavaScript highlighter: three keyword classes in exact letter case, both comment notations,
// strings, numbers and operators of up to three characters.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TJScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
    tokUnknown = 8,
    tokNonReservedKeyword = 9,
    tokEvent = 10,
};

enum class TJScriptRange : std::int32_t {
    rngJScriptNormal = 0,
    // Inside a block comment not closed on its line.
    rngJScriptComment = 1,
};

class TJScriptHighlighter
    : public TScanningHighlighter<TJScriptHighlighter, TJScriptTokenKind, TJScriptRange> {
public:
    TJScriptHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NonReservedKeyAttri() const noexcept { return nonReservedKeyAttri_; }
    [[nodiscard]] THighlighterAttributes* EventAttri() const noexcept { return eventAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void UnknownProc();
    void SymbolProc();
    void PercentProc();
    void AmpersandProc();
    void StarProc();
    void PlusProc();
    void MinusProc();
    void BarProc();
    void PointProc();
    void SlashProc();
    void NumberProc();
    void IdentProc();
    // Scans a block comment from the position up to its close or the end of the line.
    void BlockCommentRest();
    // A symbol of one character, or two when one of `followers` comes next.
    void OperatorProc(std::string_view followers);

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* nonReservedKeyAttri_;
    THighlighterAttributes* eventAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
