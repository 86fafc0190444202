// The CORBA IDL highlighter: comments, preprocessor lines, strings and characters continued by a
// backslash at the end of a line, numbers, reserved words and data types.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TIdlTokenKind : std::uint8_t {
    tokComment,
    tokDatatype,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokPreprocessor,
    tokSpace,
    tokString,
    tokSymbol,
};

// The state a line begins in.
enum class TIdlRange : std::int32_t {
    rngNormal = 0,
    rngComment = 1,
    rngString = 2,
    rngChar = 3,
};

class TIdlHighlighter : public TCatalogueScanner<TIdlHighlighter, TIdlTokenKind, TIdlRange> {
public:
    using enum TIdlTokenKind;
    static constexpr TAttributeRow<TIdlTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Data type", "DatatypeAttri", {tokDatatype}, kNoRole, kBold, clTeal},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Preprocessor", "PreprocessorAttri", {tokPreprocessor}, kNoRole, {}, clRed},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clBlue},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TIdlHighlighter();

    [[nodiscard]] THighlighterAttributes* DatatypeAttri() const noexcept { return Published("DatatypeAttri"); }
    [[nodiscard]] THighlighterAttributes* PreprocessorAttri() const noexcept { return Published("PreprocessorAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringOpenProc();
    // The rest of a string or character from the position.
    void StringProc();
    void PreprocessorProc();
    void SlashProc();
    // The rest of a block comment, string or character.
    void ContinueProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
};

}  // namespace vor
