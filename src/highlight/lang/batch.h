// The MS-DOS batch highlighter: commands as keywords in any letter case, variables, labels and the
// two comment forms.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

namespace vor {

enum class TBatTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokVariable = 6,
};

class TBatHighlighter : public TScanningHighlighter<TBatHighlighter, TBatTokenKind> {
public:
    TBatHighlighter();

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return variableAttri_; }

private:
    static const TDispatchTable kDispatch;

    void VariableProc();
    void NumberProc();
    void ColonProc();
    void RemProc();
    void IdentProc();
    void OtherProc();

    // Where the command of the line begins: after the leading blanks and '@' signs.
    std::int32_t commandAt_ = 0;

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* variableAttri_;
};

}  // namespace vor
