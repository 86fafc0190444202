// The Java highlighter: block, documentation and line comments, strings and characters with
// escapes, numbers, symbols, and characters that cannot stand in a program.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TJavaTokenKind : std::uint8_t {
    tokComment,
    tokDocument,
    tokIdentifier,
    tokInvalid,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
};

// The state a line begins in.
enum class TJavaRange : std::int32_t {
    rngComment = 1,
    rngDocument = 2,
    rngNormal = 3,
};

class TJavaHighlighter : public TCatalogueScanner<TJavaHighlighter, TJavaTokenKind, TJavaRange> {
public:
    using enum TJavaTokenKind;
    static constexpr TAttributeRow<TJavaTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Documentation", "DocumentAttri", {tokDocument}, kNoRole, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Invalid symbol", "InvalidAttri", {tokInvalid}},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace, {}, clWindow},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TJavaHighlighter();

    [[nodiscard]] THighlighterAttributes* DocumentAttri() const noexcept { return Published("DocumentAttri"); }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void PointProc();
    void SlashProc();
    // The rest of a block or documentation comment.
    void CommentProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
    void InvalidProc();
};

}  // namespace vor
