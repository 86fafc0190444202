// The highlighter of Semanta data dictionaries: brace comments over several lines, numbers,
// reserved words and data types.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TSDDTokenKind : std::uint8_t {
    tokComment,
    tokDatatype,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokSymbol,
};

// The state a line begins in.
enum class TSDDRange : std::int32_t {
    rngComment = 0,
    rngNormal = 1,
};

class TSDDHighlighter : public TCatalogueScanner<TSDDHighlighter, TSDDTokenKind, TSDDRange> {
public:
    using enum TSDDTokenKind;
    static constexpr TAttributeRow<TSDDTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, clGreen},
        {"Data type", "DatatypeAttri", {tokDatatype}, kNoRole, kBold, clTeal},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TSDDHighlighter();

    [[nodiscard]] THighlighterAttributes* DatatypeAttri() const noexcept { return Published("DatatypeAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void BraceOpenProc();
    // The rest of a brace comment.
    void BraceCommentProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
};

}  // namespace vor
