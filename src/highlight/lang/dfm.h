// The form definition highlighter: the words object, inherited and end in any letter case,
// property values (strings with character codes, numbers, sets and lists) and binary data in braces.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TDfmTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

enum class TDfmRange : std::int32_t {
    // Inside braces not closed on their line.
    rngComment = 0,
    rngNone = 2,
};

class TDfmHighlighter : public TScanningHighlighter<TDfmHighlighter, TDfmTokenKind, TDfmRange> {
public:
    TDfmHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }

private:
    static const TDispatchTable kDispatch;

    void CharCodeProc();
    void HexProc();
    void StringProc();
    void SymbolProc();
    void NumberProc();
    void BraceOpenProc();
    // Scans the braces' content up to (not including) the closing brace or to the end of the line.
    void CommentRest();
    void BraceCloseProc();
    void EProc();
    void IProc();
    void OProc();
    // `word` (any letter case) not followed by a letter, digit or '_' is a keyword.
    void FixedWordProc(std::string_view word);
    void IdentProc();
    void OtherProc();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
