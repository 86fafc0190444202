// The Dockerfile highlighter: instructions, comment lines, arguments going on over lines after a
// backslash (quotes too), the JSON form of arguments, variables, options and numbers.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TDockerfileTokenKind : std::uint8_t {
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokOption,
    tokSpace,
    tokString,
    tokSymbol,
    tokVariable,
};

// Bit 0: the line goes on over the next one (it ends with a backslash); bits 1..2: the quote
// open at the line's end (1 double, 2 single), kept only when the line goes on.
enum class TDockerfileRange : std::int32_t { rngNormal = 0 };

class TDockerfileHighlighter
    : public TCatalogueScanner<TDockerfileHighlighter, TDockerfileTokenKind, TDockerfileRange> {
public:
    using enum TDockerfileTokenKind;
    static constexpr TAttributeRow<TDockerfileTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, clNavy},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Option", "OptionAttri", {tokOption}, kNoRole, {}, clTeal},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, {}, clPurple},
    };

    TDockerfileHighlighter();

    [[nodiscard]] THighlighterAttributes* OptionAttri() const noexcept { return Published("OptionAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    [[nodiscard]] std::uint32_t Packed() const noexcept { return static_cast<std::uint32_t>(range_); }
    [[nodiscard]] std::uint32_t OpenQuote() const noexcept { return (Packed() >> 1) & 3U; }
    void SetOpenQuote(std::uint32_t quote) noexcept
    {
        range_ = static_cast<TDockerfileRange>((Packed() & ~6U) | (quote << 1));
    }

    void WordProc();
    void StringOpenProc();
    // The rest of a quoted text from the position, the quote in the range.
    void StringProc();
    [[nodiscard]] bool StartsVariable() const noexcept;
    void VariableProc();
    void NumberProc();
    void DashProc();
    void PathProc();
    void HashProc();
    void SymbolProc();

    // The next word is an instruction: the first of a line that does not go on from the one
    // before, and the one after ONBUILD.
    bool atInstruction_ = false;
    // The instruction the arguments belong to, where it has words of its own (FROM's AS,
    // HEALTHCHECK's CMD).
    enum class TInstruction : std::uint8_t { inOther, inFrom, inHealthcheck };
    TInstruction instruction_ = TInstruction::inOther;
    bool goesOn_ = false;
};

}  // namespace vor
