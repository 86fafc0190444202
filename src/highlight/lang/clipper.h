// The CA-Clipper highlighter: line, star and block comments, strings, preprocessor lines, numbers
// and operators.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// Splits Clipper source into tokens, with TCACRange carrying one fact between lines: whether a
// block comment is still open. NextToken yields the tokens, and the kind of a token picks its row
// in kAttributes; tokNull alone has no row.
enum class TCACTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokOperator,
    tokSpace,
    tokString,
};

// The state a line begins in.
enum class TCACRange : std::int32_t {
    // Numbering starts at 1, so a zeroed range matches neither state.
    rngComment = 1,
    rngNormal = 2,
};

class TCACHighlighter : public TCatalogueScanner<TCACHighlighter, TCACTokenKind, TCACRange> {
public:
    using enum TCACTokenKind;
    // The second string of a row is the name by which Published finds it, so renaming one means
    // changing its accessor too: the row shown as "Preprocessor" is reached through "DirecAttri".
    static constexpr TAttributeRow<TCACTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Operator", "OperatorAttri", {tokOperator}},
        {"Preprocessor", "DirecAttri", {tokDirective}},
    };

    TCACHighlighter();

    [[nodiscard]] THighlighterAttributes* OperatorAttri() const noexcept { return Published("OperatorAttri"); }
    [[nodiscard]] THighlighterAttributes* DirecAttri() const noexcept { return Published("DirecAttri"); }

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void SlashProc();
    // The rest of a block comment.
    void CommentProc();
    void StarProc();
    void StringProc();
    void DirectiveProc();
    void NumberProc();
    void IdentProc();
    void OperatorProc();
    void UnknownProc();
};

}  // namespace vor
