// The Python highlighter: reserved words, '#' comments, strings, triple-quoted strings over lines.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TPythonTokenKind : std::uint8_t {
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

// The state a line begins in; 0 and 1 are never produced.
enum class TPythonRange : std::int32_t {
    rngPythonNormal = 2,
    // Inside a string opened by three apostrophes, or by three double quotes.
    rngPythonTripleApos = 3,
    rngPythonTripleQuote = 4,
};

class TPythonHighlighter : public TCatalogueScanner<TPythonHighlighter, TPythonTokenKind, TPythonRange> {
public:
    using enum TPythonTokenKind;
    static constexpr TAttributeRow<TPythonTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clTeal},
        {"Identifier", "IdentifierAttri", {tokIdentifier}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, kNoRole, {}, clBlue},
        {"Symbol", "SymbolAttri", {tokSymbol, tokUnknown}, arSymbol},
    };

    TPythonHighlighter();

    void NextToken() override;

private:
    friend class TScanningHighlighter<TPythonHighlighter, TPythonTokenKind, TPythonRange>;
    static const TDispatchTable kDispatch;

    void UnknownProc();
    void SymbolProc();
    void PointProc();
    void LowerProc();
    void GreaterProc();
    void CommentProc();
    void HexProc();
    void NumberProc();
    void IdentProc();
    void DoubleQuoteProc();
    void ApostropheProc();
    // A string opened by `quote` at the position: of one line, or the first line of a triple-quoted one.
    void StringProc(char quote, TPythonRange tripleRange);
    // The rest of a triple-quoted string on this line, from the position.
    void TripleStringRest();
};

}  // namespace vor
