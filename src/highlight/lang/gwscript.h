// The GW-TEL script highlighter: C-like reserved words in exact letter case, both comment
// notations, strings with escapes, numbers, operators and illegal characters.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TGWScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokInvalid = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
};

enum class TGWScriptRange : std::int32_t {
    // Inside a block comment not closed on its line.
    rngComment = 0,
    rngNormal = 1,
};

class TGWScriptHighlighter : public TCatalogueScanner<TGWScriptHighlighter, TGWScriptTokenKind, TGWScriptRange> {
public:
    using enum TGWScriptTokenKind;
    static constexpr TAttributeRow<TGWScriptTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {tokInvalid}},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace, {}, clWindow},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TGWScriptHighlighter();

    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void SlashProc();
    void CommentProc();
    void NumberProc();
    void IdentProc();
    void InvalidProc();
    // A symbol of one character, or two when one of `followers` comes next.
    void OperatorProc(std::string_view followers);
    // !, %, *, = and ^, each alone or with '='.
    void AssignOperatorProc();
    void AmpersandProc();
    void PlusProc();
    void MinusProc();
    void ColonProc();
    void BarProc();
    void ShiftProc();
};

}  // namespace vor
