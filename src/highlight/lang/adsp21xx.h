// The ADSP21xx assembly highlighter: instructions, registers, conditions and number letters in
// any letter case, comments in three notations (two of them over lines), strings and numbers.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TADSP21xxTokenKind : std::uint8_t {
    tokComment = 0,
    tokCondition = 1,
    tokIdentifier = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokRegister = 6,
    tokSpace = 7,
    tokString = 8,
    tokSymbol = 9,
};

enum class TADSP21xxRange : std::int32_t {
    rngNormal = 0,
    // Inside a comment in braces, or between a slash-star and a star-slash, not closed on its line.
    rngBraceComment = 1,
    rngSlashComment = 2,
};

class TADSP21xxHighlighter : public TCatalogueScanner<TADSP21xxHighlighter, TADSP21xxTokenKind, TADSP21xxRange> {
public:
    using enum TADSP21xxTokenKind;
    static constexpr TAttributeRow<TADSP21xxTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clTeal},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clOlive},
        {"Register", "RegisterAttri", {tokRegister}, kNoRole, {}, clBlue},
        {"Condition", "ConditionAttri", {tokCondition}, kNoRole, {}, clFuchsia},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"String", "StringAttri", {tokString}, arString},
        {"Null", "", {}},
        {"Unknown word", "", {}},
    };

    TADSP21xxHighlighter();

    [[nodiscard]] THighlighterAttributes* RegisterAttri() const noexcept { return Published("RegisterAttri"); }
    [[nodiscard]] THighlighterAttributes* ConditionAttri() const noexcept { return Published("ConditionAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void LineCommentProc();
    void HexProc();
    void StringProc();
    void SlashProc();
    void BraceProc();
    // Scans a comment of the current range from the position up to its close or the end of the line.
    void CommentProc();
    void NumberProc();
    void GreaterProc();
    void IdentProc();
};

}  // namespace vor
