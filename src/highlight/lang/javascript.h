// The JavaScript highlighter: three keyword classes in exact letter case, both comment notations,
// strings, numbers and operators of up to three characters.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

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

class TJScriptHighlighter : public TCatalogueScanner<TJScriptHighlighter, TJScriptTokenKind, TJScriptRange> {
public:
    using enum TJScriptTokenKind;
    static constexpr TAttributeRow<TJScriptTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Non-reserved keyword", "NonReservedKeyAttri", {tokNonReservedKeyword}},
        {"Event", "EventAttri", {tokEvent}},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TJScriptHighlighter();

    [[nodiscard]] THighlighterAttributes* NonReservedKeyAttri() const noexcept
    {
        return Published("NonReservedKeyAttri");
    }
    [[nodiscard]] THighlighterAttributes* EventAttri() const noexcept { return Published("EventAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void UnknownProc();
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
    void CommentProc();
    // A symbol of one character, or two when one of `followers` comes next.
    void OperatorProc(std::string_view followers);
};

}  // namespace vor
