// The Object Pascal highlighter: dialect and context keywords, comments, directives, literals, asm.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/highlighter.h"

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

class TPasHighlighter : public TCustomHighlighter {
public:
    TPasHighlighter();

    [[nodiscard]] THighlighterAttributes* DefaultAttribute(int role) const override;
    [[nodiscard]] bool IsFilterStored() const override;
    [[nodiscard]] TVorCharSet IdentifierChars() const override;
    [[nodiscard]] std::string SampleSource() const override;
    [[nodiscard]] THighlighterCapabilities Capabilities() const override;
    [[nodiscard]] std::string LanguageName() const override;

    [[nodiscard]] bool AtLineEnd() const override { return tokenKind_ == TPasTokenKind::tokNull; }
    [[nodiscard]] std::int32_t RangeState() const override { return static_cast<std::int32_t>(range_); }
    [[nodiscard]] std::string_view TokenText() const override;
    [[nodiscard]] THighlighterAttributes* TokenAttribute() const override;
    [[nodiscard]] int TokenKind() const override { return static_cast<int>(ReportedKind()); }
    [[nodiscard]] std::int32_t TokenStart() const override { return tokenPos_; }
    void NextToken() override;
    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void SetRangeState(std::int32_t value) override { range_ = static_cast<TPasRange>(value); }
    void ResetRangeState() override { range_ = TPasRange::rngNormal; }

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

    [[nodiscard]] THighlighterAttributes* AsmAttri() const noexcept { return asmAttri_; }
    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return directiveAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* FloatAttri() const noexcept { return floatAttri_; }
    [[nodiscard]] THighlighterAttributes* HexAttri() const noexcept { return hexAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* CharAttri() const noexcept { return charAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

private:
    using TScanRoutine = void (TPasHighlighter::*)();
    static const std::array<TScanRoutine, 256> kDispatch;

    // Scanner routines, one per kind of character a token can start with.
    void EndOfLineProc();
    void SpaceProc();
    void LineFeedProc();
    void CarriageReturnProc();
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

    // Whether the line ends, or breaks, at `pos`.
    [[nodiscard]] bool IsLineBreakOrEnd(std::int32_t pos) const noexcept;
    // Scans the end-of-line or line-break token when one is at the position.
    bool LineBreakProc();

    // The keyword test on the identifier at the position: its kind and how many characters it
    // decided on; a matching keyword may change the range.
    [[nodiscard]] TPasTokenKind IdentKind(std::int32_t& scanned);

    [[nodiscard]] TPasTokenKind ReportedKind() const noexcept;

    const char* line_ = nullptr;
    std::int32_t lineLength_ = 0;
    std::int32_t run_ = 0;
    std::int32_t tokenPos_ = 0;
    TPasTokenKind tokenKind_ = TPasTokenKind::tokNull;
    TPasRange range_ = TPasRange::rngNormal;
    // Only while the current token is the `asm` that opened the block.
    bool asmStart_ = false;

    bool d4syntax_ = true;
    TDelphiVersion delphiVersion_ = TDelphiVersion::dvDelphi6;
    bool packageSource_ = true;

    THighlighterAttributes* asmAttri_;
    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* directiveAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* floatAttri_;
    THighlighterAttributes* hexAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* charAttri_;
    THighlighterAttributes* symbolAttri_;
    // The attribute of each token kind; none for the end of the line.
    std::array<THighlighterAttributes*, 14> kindAttributes_{};
};

}  // namespace vor
