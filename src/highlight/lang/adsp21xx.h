// The ADSP21xx assembly highlighter: instructions, registers, conditions and number letters in
// any letter case, comments in three notations (two of them over lines), strings and numbers.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TADSP21xxHighlighter : public TScanningHighlighter<TADSP21xxHighlighter, TADSP21xxTokenKind, TADSP21xxRange> {
public:
    TADSP21xxHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* RegisterAttri() const noexcept { return registerAttri_; }
    [[nodiscard]] THighlighterAttributes* ConditionAttri() const noexcept { return conditionAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }

private:
    static const TDispatchTable kDispatch;

    void LineCommentProc();
    void HexProc();
    void StringProc();
    void SlashProc();
    void BraceProc();
    // Scans a comment of the current range from the position up to its close or the end of the line.
    void CommentRest();
    void NumberProc();
    void GreaterProc();
    void IdentProc();
    void SymbolProc();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* registerAttri_;
    THighlighterAttributes* conditionAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* stringAttri_;
};

}  // namespace vor
