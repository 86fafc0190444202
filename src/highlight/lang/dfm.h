// The form definition highlighter: the words object, inherited and end in any letter case,
// property values (strings with character codes, numbers, sets and lists) and binary data in braces.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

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

class TDfmHighlighter : public TCatalogueScanner<TDfmHighlighter, TDfmTokenKind, TDfmRange> {
public:
    using enum TDfmTokenKind;
    static constexpr TAttributeRow<TDfmTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Key", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "", {tokSymbol}, arSymbol},
    };

    TDfmHighlighter();

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void CharCodeProc();
    void HexProc();
    void StringProc();
    void NumberProc();
    void BraceOpenProc();
    // Scans the braces' content up to (not including) the closing brace or to the end of the line.
    void CommentProc();
    void BraceCloseProc();
    void EProc();
    void IProc();
    void OProc();
    // `word` (any letter case) not followed by a letter, digit or '_' is a keyword.
    void FixedWordProc(std::string_view word);
    void IdentProc();
    void OtherProc();
};

}  // namespace vor
