// The x86 assembly highlighter: instructions from a keyword hash list in any letter case, three
// comment notations, strings and numbers with their radix letters.
#pragma once

#include <cstdint>

#include "highlight/hashentries.h"
#include "highlight/scanner.h"

namespace vor {

enum class TAsmTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

class TAsmHighlighter : public TScanningHighlighter<TAsmHighlighter, TAsmTokenKind> {
public:
    TAsmHighlighter();

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void CommentProc();
    void SlashProc();
    void SymbolProc();
    void LowerProc();
    void GreaterProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    TVorHashEntryList keywords_;

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
