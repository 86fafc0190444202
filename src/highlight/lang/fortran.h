// The Fortran highlighter: comments after an exclamation mark or a star or C in the first column,
// strings in either quote, numbers with E and D exponents, symbols.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TFortranTokenKind : std::uint8_t {
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

class TFortranHighlighter : public TCatalogueScanner<TFortranHighlighter, TFortranTokenKind> {
public:
    using enum TFortranTokenKind;
    static constexpr TAttributeRow<TFortranTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TFortranHighlighter();

private:
    static const TDispatchTable kDispatch;

    void ExclamationProc();
    void StringProc();
    void StarProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
    void UnknownProc();
};

}  // namespace vor
