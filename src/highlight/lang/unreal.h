// The Unreal script highlighter: line and block comments, directive lines, strings and names,
// numbers, symbols, and characters that cannot stand in a script.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TUnrealTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokUnknown,
};

// The state a line begins in.
enum class TUnrealRange : std::int32_t {
    rngComment = 1,
    rngDirective = 2,
    rngNormal = 4,
};

class TUnrealHighlighter : public TCatalogueScanner<TUnrealHighlighter, TUnrealTokenKind, TUnrealRange> {
public:
    using enum TUnrealTokenKind;
    static constexpr TAttributeRow<TUnrealTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {tokUnknown}},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace, {}, clWindow},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Directive", "DirecAttri", {tokDirective}},
    };

    TUnrealHighlighter();

    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* DirecAttri() const noexcept { return Published("DirecAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void DirectiveProc();
    void SlashProc();
    // The rest of a block comment or a continued directive.
    void ContinueProc();
    void StringProc();
    void ConcatProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
    void OtherProc();
};

}  // namespace vor
