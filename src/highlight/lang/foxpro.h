// The Foxpro highlighter: comments after a star that begins a line or after two ampersands,
// strings in either quote, date literals in braces, numbers and symbols.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TFoxproTokenKind : std::uint8_t {
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

class TFoxproHighlighter : public TCatalogueScanner<TFoxproHighlighter, TFoxproTokenKind> {
public:
    using enum TFoxproTokenKind;
    static constexpr TAttributeRow<TFoxproTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TFoxproHighlighter();

private:
    static const TDispatchTable kDispatch;

    void AmpersandProc();
    void StarProc();
    void CommentProc();
    void StringProc();
    void DateProc();
    void AtProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
};

}  // namespace vor
