// The Visual Basic highlighter: comments after a quote or Rem, strings, date literals, numbers.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TVBTokenKind : std::uint8_t {
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

class TVBHighlighter : public TCatalogueScanner<TVBHighlighter, TVBTokenKind> {
public:
    using enum TVBTokenKind;
    static constexpr TAttributeRow<TVBTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TVBHighlighter();

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void DateProc();
    void ApostropheProc();
    void NumberProc();
    void LowerProc();
    void GreaterProc();
    void IdentProc();
    void SymbolProc();
    void UnknownProc();
};

}  // namespace vor
