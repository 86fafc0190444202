// The HP48 highlighter: RPL with SASM and Asm blocks, scanned by blank-separated words, the SASM
// column fields carried from line to line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "highlight/highlighter.h"
#include "highlight/lang/hp48utils.h"

namespace vor {

enum class TRangeState : std::int32_t {
    rsRpl = 0,
    rsComRpl = 1,   // inside an RPL comment in parentheses
    rssasm1 = 2,    // SASM, the label field next
    rssasm2 = 3,    // SASM, the opcode field next
    rssasm3 = 4,    // SASM, the comment field next
    rsAsm = 5,
    rsComAsm2 = 6,  // inside an Asm comment closed by "*/"
    rsComAsm1 = 7,  // inside an Asm comment closed by "*)"
};

// Token kinds are the indexes of the ten attributes.
enum class THP48TokenKind : std::uint8_t {
    tkNull = 0,
    tkAsmKey = 1,
    tkAsm = 2,
    tkAsmComment = 3,
    tksAsmKey = 4,
    tksAsm = 5,
    tksAsmComment = 6,
    tkRplKey = 7,
    tkRpl = 8,
    tkRplComment = 9,
};

class THP48Highlighter : public TCustomHighlighter {
public:
    static constexpr int kAttributeCount = 10;

    THP48Highlighter();

    [[nodiscard]] int AttributeCount() const override { return kAttributeCount; }
    [[nodiscard]] THighlighterAttributes* AttributeAt(int index) const override;
    [[nodiscard]] THighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
    [[nodiscard]] std::string LanguageName() const override { return "HP48"; }

    [[nodiscard]] bool AtLineEnd() const override { return atLineEnd_; }
    [[nodiscard]] std::string_view TokenText() const override;
    // The end-of-line token has no attribute, as with every highlighter.
    [[nodiscard]] THighlighterAttributes* TokenAttribute() const override
    {
        return atLineEnd_ ? nullptr : AttributeAt(static_cast<int>(kind_));
    }
    [[nodiscard]] int TokenKind() const override { return static_cast<int>(kind_); }
    [[nodiscard]] std::int32_t TokenStart() const override { return tokenPos_; }
    void NextToken() override;
    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    [[nodiscard]] std::int32_t RangeState() const override { return static_cast<std::int32_t>(range_); }
    void SetRangeState(std::int32_t value) override { range_ = static_cast<TRangeState>(value); }
    void ResetRangeState() override { range_ = baseRange_; }

    bool LoadSettingsFromRegistry(HKEY rootKey, std::string_view key) override;
    bool SaveSettingsToRegistry(HKEY rootKey, std::string_view key) override;
    void Assign(const TCustomHighlighter& source) override;

    [[nodiscard]] TRangeState BaseRange() const noexcept { return baseRange_; }
    void SetBaseRange(TRangeState value) noexcept { baseRange_ = value; }

    // The published attributes; setting one assigns the given look to the highlighter's own.
    [[nodiscard]] THighlighterAttributes* AsmKey() const { return Attribute(THP48TokenKind::tkAsmKey); }
    [[nodiscard]] THighlighterAttributes* AsmTxt() const { return Attribute(THP48TokenKind::tkAsm); }
    [[nodiscard]] THighlighterAttributes* AsmComment() const { return Attribute(THP48TokenKind::tkAsmComment); }
    [[nodiscard]] THighlighterAttributes* sAsmKey() const { return Attribute(THP48TokenKind::tksAsmKey); }
    [[nodiscard]] THighlighterAttributes* sAsmTxt() const { return Attribute(THP48TokenKind::tksAsm); }
    [[nodiscard]] THighlighterAttributes* sAsmComment() const { return Attribute(THP48TokenKind::tksAsmComment); }
    [[nodiscard]] THighlighterAttributes* RplKey() const { return Attribute(THP48TokenKind::tkRplKey); }
    [[nodiscard]] THighlighterAttributes* RplTxt() const { return Attribute(THP48TokenKind::tkRpl); }
    [[nodiscard]] THighlighterAttributes* RplComment() const { return Attribute(THP48TokenKind::tkRplComment); }
    void SetAttribute(THP48TokenKind kind, const THighlighterAttributes& value) { Attribute(kind)->Assign(value); }

    [[nodiscard]] TSpeedStringList& AsmWords() noexcept { return asmWords_; }
    [[nodiscard]] TSpeedStringList& RplWords() noexcept { return rplWords_; }
    [[nodiscard]] const TSpeedStringList& SasmOpcodes() const noexcept { return sasmOpcodes_; }

private:
    using enum THP48TokenKind;

    [[nodiscard]] THighlighterAttributes* Attribute(THP48TokenKind kind) const
    {
        return attributes_[static_cast<std::size_t>(kind)].get();
    }

    // Scanning on the line copy: `run_` is the 0-based position (the 1-based column is run_ + 1).
    [[nodiscard]] bool IsPastEnd(std::int32_t pos) const noexcept { return pos >= LineLength(); }
    [[nodiscard]] bool IsBlankAt(std::int32_t pos) const noexcept;
    [[nodiscard]] bool IsWordAt(std::int32_t pos) const noexcept { return !IsPastEnd(pos) && !IsBlankAt(pos); }
    // At column 1 or after a blank.
    [[nodiscard]] bool StartsField(std::int32_t pos) const noexcept { return pos == 0 || IsBlankAt(pos - 1); }
    // At the end of the line or on a blank.
    [[nodiscard]] bool EndsField(std::int32_t pos) const noexcept { return IsPastEnd(pos) || IsBlankAt(pos); }
    [[nodiscard]] char At(std::int32_t pos) const noexcept { return LineChars()[pos]; }
    void SkipBlanks() noexcept;
    std::string_view SkipWord() noexcept;
    void SkipToEnd() noexcept { run_ = LineLength(); }

    THP48TokenKind Scan();
    THP48TokenKind SpaceProc();
    THP48TokenKind WordProc();
    THP48TokenKind PercentProc();
    THP48TokenKind ParenProc();
    THP48TokenKind SlashProc();
    THP48TokenKind RplCommentContinuation();
    THP48TokenKind AsmCommentContinuation(char closer);
    THP48TokenKind SasmLabelField();
    THP48TokenKind SasmOpcodeField();
    THP48TokenKind SasmCommentField();

    std::array<std::unique_ptr<THighlighterAttributes>, kAttributeCount> attributes_;
    TSpeedStringList asmWords_;
    TSpeedStringList rplWords_;
    TSpeedStringList sasmOpcodes_;
    TRangeState range_ = TRangeState::rsRpl;
    TRangeState baseRange_ = TRangeState::rsRpl;
    std::int32_t run_ = 0;
    std::int32_t tokenPos_ = 0;
    THP48TokenKind kind_ = tkNull;
    bool atLineEnd_ = false;
};

}  // namespace vor
