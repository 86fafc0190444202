// The highlighter of message files that describe highlighters: section keywords in any letter
// case, brace comments and quoted strings over lines, section terminators and symbols.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TMsgHighlighter : public TScanningHighlighter<TMsgHighlighter, TMsgTokenKind, TMsgRange> {
public:
    TMsgHighlighter();

    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* TerminatorAttri() const noexcept { return terminatorAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void BraceProc();
    // Scans the comment or string of the current range up to its close or the end of the line.
    void RangeRest();
    void BarProc();
    void SymbolProc();
    void IdentProc();
    void OtherProc();

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* terminatorAttri_;
};

}  // namespace vor
