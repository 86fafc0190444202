// The C/C++ highlighter: preprocessor lines continued by a backslash, comments, strings and
// character literals with escapes, numbers with validated suffixes, operators, asm statements.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/catalogue.h"

namespace vor {

enum class TCppTokenKind : std::uint8_t {
    tokAsm = 0,
    tokComment = 1,
    tokDirective = 2,
    tokIdentifier = 3,
    tokKeyword = 4,
    tokNull = 5,
    tokNumber = 6,
    tokSpace = 7,
    tokString = 8,
    tokSymbol = 9,
    tokUnknown = 10,
    tokChar = 11,
    tokFloat = 12,
    tokHex = 13,
    tokOctal = 14,
};

// The state a line begins in; 6, 8 and 9 are never used.
enum class TCppRange : std::uint8_t {
    rngCppNormal = 0,
    rngCppComment = 1,
    rngCppCommentAsm = 2,
    rngCppCommentAsmBlock = 3,
    rngCppAsm = 4,
    rngCppAsmBlock = 5,
    rngCppDirectiveComment = 7,
    rngCppString = 10,
    rngCppDirective = 11,
};

class TCppHighlighter : public TCatalogueScanner<TCppHighlighter, TCppTokenKind, TCppRange> {
public:
    using enum TCppTokenKind;
    static constexpr TAttributeRow<TCppTokenKind> kAttributes[] = {
        {"Assembler", "AsmAttri", {tokAsm}},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {tokUnknown}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Character", "CharAttri", {tokChar}},
        {"Float", "FloatAttri", {tokFloat}},
        {"Hexadecimal", "HexAttri", {tokHex}},
        {"Octal", "OctalAttri", {tokOctal}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace, {}, clWindow},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Preprocessor", "DirecAttri", {tokDirective}},
    };

    TCppHighlighter();

    [[nodiscard]] THighlighterAttributes* AsmAttri() const noexcept { return Published("AsmAttri"); }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* CharAttri() const noexcept { return Published("CharAttri"); }
    [[nodiscard]] THighlighterAttributes* FloatAttri() const noexcept { return Published("FloatAttri"); }
    [[nodiscard]] THighlighterAttributes* HexAttri() const noexcept { return Published("HexAttri"); }
    [[nodiscard]] THighlighterAttributes* OctalAttri() const noexcept { return Published("OctalAttri"); }
    [[nodiscard]] THighlighterAttributes* DirecAttri() const noexcept { return Published("DirecAttri"); }

    // Inside an asm statement or block everything but comments and white space is assembler.
    [[nodiscard]] TCppTokenKind ReportedKind() const noexcept;
    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

    // The installed versions of the outside IDE, and importing the colours of one of them.
    bool ImportUserSettings(int index) override;
    void ListUserSettings(std::vector<std::string>& settings) override;

private:
    static const TDispatchTable kDispatch;

    // Scanner routines, one per kind of character a token can start with.
    void StringProc();
    void CharProc();
    void DirectiveProc();
    void SlashProc();
    void PointProc();
    void NumberProc();
    void IdentProc();
    void UnknownProc();
    void OperatorProc();
    void SemicolonProc();
    void BraceOpenProc();
    void BraceCloseProc();

    void BlockCommentProc();

    // Continuations of the constructs that go on over lines.
    void CommentProc();
    void DirectiveContinuation();
    void StringContinuation();

    // Runs a block comment to its end or the line's; true when it closed.
    bool ScanCommentBody();
    // The range after a block comment closed: the one it was opened in.
    void CloseComment();
    // Runs the directive token from the position to its first stop.
    void ScanDirectiveBody();
    // Runs a quoted literal from the position to its closing `quote` or the line's end; a string
    // may go on in the next line after a trailing backslash.
    void ScanQuoted(char quote, bool mayContinue);

    // Only while the current token is the one that opened an asm statement or block.
    bool asmStart_ = false;
    // A preprocessor token ended before "/*": the next token opens the comment.
    bool commentOpens_ = false;
};

}  // namespace vor
