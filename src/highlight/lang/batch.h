// The MS-DOS batch highlighter: commands as keywords in any letter case, variables, labels and the
// two comment forms.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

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

class TBatHighlighter : public TCatalogueScanner<TBatHighlighter, TBatTokenKind> {
public:
    using enum TBatTokenKind;
    static constexpr TAttributeRow<TBatTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Key", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, {}, clGreen},
    };

    TBatHighlighter();

    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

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
};

}  // namespace vor
