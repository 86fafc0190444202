// The highlighter of COAS Product Manager reports: nesting brace comments, strings, numbers, and
// reserved words, system routines, special variables and SQL words.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TCPMTokenKind : std::uint8_t {
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokSQLKey,
    tokString,
    tokSymbol,
    tokSpecialVar,
    tokSystem,
};

// Two halves: the low one is 1 outside comments and 0 inside a brace comment, whose nesting depth
// the high one holds.
enum class TCPMRange : std::int32_t {
    rngNormal = 1,
};

class TCPMHighlighter : public TCatalogueScanner<TCPMHighlighter, TCPMTokenKind, TCPMRange> {
public:
    using enum TCPMTokenKind;
    static constexpr TAttributeRow<TCPMTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, clGreen},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"SQL keyword", "SQLKeyAttri", {tokSQLKey}, kNoRole, kBold, clTeal},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Special variable", "SpecialVarAttri", {tokSpecialVar}, kNoRole, kBold},
        {"System functions and variables", "SystemAttri", {tokSystem}, kNoRole, kBold, 0x0080FF},
        {"Variable", "VariableAttri", {}, kNoRole, {}, clMaroon},
    };

    TCPMHighlighter();

    [[nodiscard]] THighlighterAttributes* SQLKeyAttri() const noexcept { return Published("SQLKeyAttri"); }
    [[nodiscard]] THighlighterAttributes* SpecialVarAttri() const noexcept { return Published("SpecialVarAttri"); }
    [[nodiscard]] THighlighterAttributes* SystemAttri() const noexcept { return Published("SystemAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void BraceOpenProc();
    // The rest of a brace comment, counting the braces inside it.
    void BraceCommentProc();
    void StringProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();

    [[nodiscard]] bool InComment() const noexcept;
    [[nodiscard]] std::uint32_t Depth() const noexcept;
    void SetDepth(std::uint32_t depth) noexcept;
};

}  // namespace vor
