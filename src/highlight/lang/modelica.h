// The Modelica highlighter: line and block comments, strings and quoted names over several lines,
// directive lines, numbers and symbols.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TModelicaTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

// The state a line begins in.
enum class TModelicaRange : std::int32_t {
    rngNormal = 0,
    rngComment = 1,
    rngString = 2,
    rngQuotedName = 3,
};

class TModelicaHighlighter : public TCatalogueScanner<TModelicaHighlighter, TModelicaTokenKind, TModelicaRange> {
public:
    using enum TModelicaTokenKind;
    static constexpr TAttributeRow<TModelicaTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Directive", "DirectiveAttri", {tokDirective}},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TModelicaHighlighter();

    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return Published("DirectiveAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringOpenProc();
    // The rest of a string or quoted name from the position.
    void StringProc();
    void DirectiveProc();
    void SlashProc();
    // The rest of a block comment, string or quoted name.
    void ContinueProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
};

}  // namespace vor
