// The Baan 4GL highlighter: comments after a vertical bar, directives, strings, numbers, and
// words that may hold points and dollar signs.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// Maps the kinds of token to named display attributes and declares the scan routines that a
// dispatch table picks from a token's first character. The attribute rows carry the published
// names, and the accessors find their attribute by asking for the same name.
enum class TBaanTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokVariable,
};

class TBaanHighlighter : public TCatalogueScanner<TBaanHighlighter, TBaanTokenKind> {
public:
    using enum TBaanTokenKind;
    // A row joins a display name, a published name and the kinds it paints. tokNull has no row, so
    // it has no attribute of its own here.
    static constexpr TAttributeRow<TBaanTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Directive", "DirectiveAttri", {tokDirective}},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}},
    };

    TBaanHighlighter();

    // The string must equal the published name in the table above; the lookup is by text, so
    // renaming one alone breaks it.
    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return Published("DirectiveAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

private:
    static const TDispatchTable kDispatch;

    void CommentProc();
    void StringProc();
    void DirectiveProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
};

}  // namespace vor
