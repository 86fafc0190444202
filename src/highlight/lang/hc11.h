// The 68HC11 assembler highlighter: mnemonics and directives in exact letter case from a chained
// table of its own, comments after a star, operand fields, strings and numbers in three radixes.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class THC11Highlighter : public TScanningHighlighter<THC11Highlighter, THC11TokenKind> {
public:
    THC11Highlighter();

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return invalidAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* DirecAttri() const noexcept { return direcAttri_; }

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
    void SymbolProc();
    void HexProc();
    void BinaryProc();
    void StarProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    TField field_ = TField::fldNoOperand;

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* invalidAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* direcAttri_;
};

}  // namespace vor
