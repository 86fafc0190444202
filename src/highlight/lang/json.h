// The JSON highlighter: object keys apart from string values, numbers, the three literals, the
// comments JSON with comments allows, and everything JSON does not allow marked invalid.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// An unshared set of kinds: a string token becomes either tokKey or tokString, and true, false and
// null all become tokLiteral.
enum class TJSONTokenKind : std::uint8_t {
    tokComment,
    tokInvalid,
    tokKey,
    tokLiteral,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

// NextToken tests for rngComment to choose CommentProc over the dispatch table; CommentProc is
// handed rngNormal as the state to return to.
enum class TJSONRange : std::int32_t { rngNormal = 0, rngComment = 1 };

class TJSONHighlighter : public TCatalogueScanner<TJSONHighlighter, TJSONTokenKind, TJSONRange> {
public:
    using enum TJSONTokenKind;
    // tokNull is the one kind without a row. Invalid and number tokens name no shared role, only a
    // colour.
    static constexpr TAttributeRow<TJSONTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Invalid", "InvalidAttri", {tokInvalid}, kNoRole, {}, clRed},
        {"Key", "KeyNameAttri", {tokKey}, arIdentifier, {}, clNavy},
        {"Reserved word", "KeyAttri", {tokLiteral}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TJSONHighlighter();

    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* KeyNameAttri() const noexcept { return Published("KeyNameAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    // Finds the closing quote first, then looks past blanks for a colon: in {"a" : "b"} the first
    // string is a key, the second a value.
    void StringProc();
    // Takes the whole run before judging it: -1.5e3 is a number, while +1 and 1. are invalid in
    // full.
    void NumberProc();
    void WordProc();
    void SlashProc();
    void CommentProc();
    void SymbolProc();
    void InvalidProc();
};

}  // namespace vor
