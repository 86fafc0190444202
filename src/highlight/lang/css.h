// The style sheet highlighter: hyphenated keywords in any letter case, numbers with their units,
// colour values, single-quoted strings, braces and block comments over lines.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TCssTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
    tokUnknown = 8,
};

enum class TCssRange : std::int32_t {
    rngCssNormal = 0,
    // Inside a block comment not closed on its line.
    rngCssComment = 1,
};

class TCssHighlighter : public TCatalogueScanner<TCssHighlighter, TCssTokenKind, TCssRange> {
public:
    using enum TCssTokenKind;
    static constexpr TAttributeRow<TCssTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier, tokUnknown}, arIdentifier},
        {"Key", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TCssHighlighter();

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void UnknownProc();
    void ColorNumberProc();
    void BraceProc();
    void NumberProc();
    void MinusProc();
    void SlashProc();
    void StringProc();
    void WordProc();
    // Scans a block comment from the position up to its close or the end of the line.
    void CommentProc();
};

}  // namespace vor
