// The VBScript highlighter: reserved words in any letter case, comments after a quote, strings,
// date literals, numbers and operators.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TVBScriptTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    // None of the scanner routines declared below sets this kind.
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

class TVBScriptHighlighter : public TCatalogueScanner<TVBScriptHighlighter, TVBScriptTokenKind> {
public:
    using enum TVBScriptTokenKind;
    static constexpr TAttributeRow<TVBScriptTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TVBScriptHighlighter();

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void DateProc();
    void LowerProc();
    void GreaterProc();
    void CommentProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();
};

}  // namespace vor
