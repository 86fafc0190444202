// The highlighter of message files that describe highlighters: section keywords in any letter
// case, brace comments and quoted strings over lines, section terminators and symbols.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TMsgTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokSpace = 4,
    tokString = 5,
    tokSymbol = 6,
    tokTerminator = 7,
};

enum class TMsgRange : std::int32_t {
    rngNormal = 0,
    // Inside a comment in braces, or a quoted string, not closed on its line.
    rngBraceComment = 1,
    rngString = 2,
};

class TMsgHighlighter : public TCatalogueScanner<TMsgHighlighter, TMsgTokenKind, TMsgRange> {
public:
    using enum TMsgTokenKind;
    static constexpr TAttributeRow<TMsgTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Terminator", "TerminatorAttri", {tokTerminator}},
    };

    TMsgHighlighter();

    [[nodiscard]] THighlighterAttributes* TerminatorAttri() const noexcept { return Published("TerminatorAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void BraceProc();
    // Scans the comment or string of the current range up to its close or the end of the line.
    void RangeRest();
    void BarProc();
    void IdentProc();
    void OtherProc();
};

}  // namespace vor
