// The 68HC11 assembler highlighter: mnemonics and directives in exact letter case from a chained
// table of its own, comments after a star, operand fields, strings and numbers in three radixes.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class THC11TokenKind : std::uint8_t {
    tokComment = 0,
    tokDirective = 1,
    tokIdentifier = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
};

class THC11Highlighter : public TCatalogueScanner<THC11Highlighter, THC11TokenKind> {
public:
    using enum THC11TokenKind;
    static constexpr TAttributeRow<THC11TokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {}},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Preprocessor", "DirecAttri", {tokDirective}},
    };

    THC11Highlighter();

    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* DirecAttri() const noexcept { return Published("DirecAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    // Where the scan stands in the fields of an instruction line.
    enum class TField : std::uint8_t {
        // Before the mnemonic.
        fldNoOperand,
        // After a mnemonic that takes an operand, before the operand.
        fldOperandNext,
        fldOperand,
        // After the operand, or after a mnemonic that takes none.
        fldAfterOperand,
    };

    void StringProc();
    void HexProc();
    void BinaryProc();
    void StarProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    TField field_ = TField::fldNoOperand;
};

}  // namespace vor
