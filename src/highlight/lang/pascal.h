// The Object Pascal highlighter: dialect and context keywords, comments, directives, literals, asm.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/catalogue.h"

namespace vor {

enum class TDelphiVersion : std::uint8_t {
    dvDelphi1 = 0,
    dvDelphi2 = 1,
    dvDelphi3 = 2,
    dvDelphi4 = 3,
    dvDelphi5 = 4,
    dvDelphi6 = 5,
};

enum class TPasTokenKind : std::uint8_t {
    tokAsm = 0,
    tokComment = 1,
    tokIdentifier = 2,
    tokKeyword = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
    tokUnknown = 9,
    tokFloat = 10,
    tokHex = 11,
    tokDirective = 12,
    tokChar = 13,
};

// The state a line begins in; 0 is never used.
enum class TPasRange : std::int32_t {
    rngAnsiComment = 1,
    rngAnsiCommentAsm = 2,
    rngAsm = 3,
    rngBraceComment = 4,
    rngBraceCommentAsm = 5,
    rngProperty = 6,
    rngExports = 7,
    rngNormal = 8,
};

class TPasHighlighter : public TCatalogueScanner<TPasHighlighter, TPasTokenKind, TPasRange> {
public:
    using enum TPasTokenKind;
    static constexpr TAttributeRow<TPasTokenKind> kAttributes[] = {
        {"Assembler", "AsmAttri", {tokAsm}},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Preprocessor", "DirectiveAttri", {tokDirective}, kNoRole, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Float", "FloatAttri", {tokFloat}},
        {"Hexadecimal", "HexAttri", {tokHex}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Character", "CharAttri", {tokChar}},
        {"Symbol", "SymbolAttri", {tokSymbol, tokUnknown}, arSymbol},
    };

    TPasHighlighter();

    [[nodiscard]] THighlighterAttributes* AsmAttri() const noexcept { return Published("AsmAttri"); }
    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return Published("DirectiveAttri"); }
    [[nodiscard]] THighlighterAttributes* FloatAttri() const noexcept { return Published("FloatAttri"); }
    [[nodiscard]] THighlighterAttributes* HexAttri() const noexcept { return Published("HexAttri"); }
    [[nodiscard]] THighlighterAttributes* CharAttri() const noexcept { return Published("CharAttri"); }

    // Inside an asm block everything but comments and white space is reported as assembler.
    [[nodiscard]] TPasTokenKind ReportedKind() const noexcept;
    void NextToken() override;

    // The installed versions of the outside IDE, and importing the colours of one of them.
    bool ImportUserSettings(int index) override;
    void ListUserSettings(std::vector<std::string>& settings) override;

    // Reflects DelphiVersion; setting it has no effect.
    [[nodiscard]] bool D4syntax() const noexcept { return d4syntax_; }
    void SetD4syntax(bool) noexcept {}
    [[nodiscard]] TDelphiVersion DelphiVersion() const noexcept { return delphiVersion_; }
    // Package syntax needs version 3: an older version turns it off, turning it on raises the version.
    void SetDelphiVersion(TDelphiVersion value);
    [[nodiscard]] bool PackageSource() const noexcept { return packageSource_; }
    void SetPackageSource(bool value);

private:
    static const TDispatchTable kDispatch;

    // Scanner routines, one per kind of character a token can start with.
    void CharCodeProc();
    void HexProc();
    void StringProc();
    void RoundOpenProc();
    void AnsiCommentProc();
    void BraceOpenProc();
    void BraceCommentProc(bool opening);
    void PointProc();
    void SlashProc();
    void NumberProc();
    void ColonOrGreaterProc();
    void SemicolonProc();
    void LowerProc();
    void AddressOpProc();
    void IdentProc();
    void UnknownProc();
    void SymbolProc();
    // One character, two when one of `followers` comes next.
    void SymbolPairProc(std::string_view followers);

    // The keyword test on the identifier at the position: its kind and how many characters it
    // decided on; a matching keyword may change the range.
    [[nodiscard]] TPasTokenKind IdentKind(std::int32_t& scanned);

    // Only while the current token is the `asm` that opened the block.
    bool asmStart_ = false;

    bool d4syntax_ = true;
    TDelphiVersion delphiVersion_ = TDelphiVersion::dvDelphi6;
    bool packageSource_ = true;
};

}  // namespace vor
