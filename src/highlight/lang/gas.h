// The GNU assembler highlighter (AT&T syntax): '#', '//' and block comments, directives, labels,
// instructions, registers, immediates, numbers, strings and characters, and the C preprocessor's
// lines of .S files.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TGasTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokImmediate,
    tokKey,
    tokLabel,
    tokNull,
    tokNumber,
    tokPreprocessor,
    tokRegister,
    tokSpace,
    tokString,
    tokSymbol,
};

// The state a line begins in.
enum class TGasRange : std::int32_t {
    rngNormal = 0,
    rngComment = 1,
    // A preprocessor line that a backslash continues.
    rngPreprocessor = 2,
};

class TGasHighlighter : public TCatalogueScanner<TGasHighlighter, TGasTokenKind, TGasRange> {
public:
    using enum TGasTokenKind;
    static constexpr TAttributeRow<TGasTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Directive", "DirectiveAttri", {tokDirective}, kNoRole, kBold, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Immediate", "ImmediateAttri", {tokImmediate}, kNoRole, {}, clBlue},
        {"Label", "LabelAttri", {tokLabel}, kNoRole, kBold, clNavy},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Preprocessor", "PreprocessorAttri", {tokPreprocessor}, kNoRole, {}, clOlive},
        {"Register", "RegisterAttri", {tokRegister}, kNoRole, {}, clMaroon},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TGasHighlighter();

    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return Published("DirectiveAttri"); }
    [[nodiscard]] THighlighterAttributes* ImmediateAttri() const noexcept { return Published("ImmediateAttri"); }
    [[nodiscard]] THighlighterAttributes* LabelAttri() const noexcept { return Published("LabelAttri"); }
    [[nodiscard]] THighlighterAttributes* PreprocessorAttri() const noexcept { return Published("PreprocessorAttri"); }
    [[nodiscard]] THighlighterAttributes* RegisterAttri() const noexcept { return Published("RegisterAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void HashProc();
    void SlashProc();
    void CommentProc();
    void PreprocessorProc();
    void IdentProc();
    void NumberProc();
    void RegisterProc();
    void ImmediateProc();
    void StringProc();
    void CharProc();
    void SeparatorProc();
    void SymbolProc();

    [[nodiscard]] bool EndsWithBackslash() const noexcept { return lineLength_ > 0 && line_[lineLength_ - 1] == '\\'; }

    // Whether the next word begins a statement (at the line's start, after a label or a ';').
    bool statementStart_ = true;
    // Whether the line is a preprocessor line (or continues one).
    bool inPreprocessor_ = false;
};

}  // namespace vor
