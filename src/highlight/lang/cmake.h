// The CMake highlighter: commands, bracket arguments and bracket comments over lines, quoted
// arguments over lines, variable references, environment and cache references, generator
// expressions, and comments.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TCMakeTokenKind : std::uint8_t {
    tokCommand,
    tokComment,
    tokGenerator,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokVariable,
};

// The range packs bits 0..1: what the line begins inside (0 nothing, 1 a quoted argument, 2 a
// bracket argument, 3 a bracket comment); bits 2..9 the number of '=' of that bracket; bits
// 10..17 the parentheses open around it (a word before '(' names a command only outside them).
enum class TCMakeRange : std::int32_t { rngNormal = 0 };

class TCMakeHighlighter : public TCatalogueScanner<TCMakeHighlighter, TCMakeTokenKind, TCMakeRange> {
public:
    using enum TCMakeTokenKind;
    static constexpr TAttributeRow<TCMakeTokenKind> kAttributes[] = {
        {"Command", "CommandAttri", {tokCommand}, kNoRole, kBold, clNavy},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Generator expression", "GeneratorAttri", {tokGenerator}, kNoRole, {}, clTeal},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, {}, clPurple},
    };

    TCMakeHighlighter();

    [[nodiscard]] THighlighterAttributes* CommandAttri() const noexcept { return Published("CommandAttri"); }
    [[nodiscard]] THighlighterAttributes* GeneratorAttri() const noexcept { return Published("GeneratorAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    enum TOpen : std::uint32_t { openNothing = 0, openQuoted = 1, openBracket = 2, openBracketComment = 3 };

    [[nodiscard]] TOpen Open() const noexcept { return static_cast<TOpen>(static_cast<std::uint32_t>(range_) & 3U); }
    [[nodiscard]] std::uint32_t Level() const noexcept { return (static_cast<std::uint32_t>(range_) >> 2) & 0xFFU; }
    [[nodiscard]] std::uint32_t Parens() const noexcept { return (static_cast<std::uint32_t>(range_) >> 10) & 0xFFU; }
    void SetRange(TOpen open, std::uint32_t level, std::uint32_t parens) noexcept;
    // Whether `name` follows the '$' at the position.
    [[nodiscard]] bool LooksAtPrefixed(std::string_view name) const noexcept;
    // The number of '=' of a bracket [=[ opening at the position, or -1 when none opens there.
    [[nodiscard]] int BracketLevelHere(std::int32_t bracketAt) const noexcept;

    void CommentProc();
    void BracketProc();
    void QuoteProc();
    void DollarProc();
    void EscapeProc();
    void OpenParenProc();
    void CloseParenProc();
    void CloseBraceProc();
    void GreaterProc();
    void IdentProc();
    void NumberProc();
    void SymbolProc();
    // The rest of a bracket argument or comment, up to its closing bracket.
    void BracketBodyProc();
    // The rest of a quoted argument, up to its closing quote or a reference in it.
    void QuotedBodyProc();

    // References and generator expressions open on this line (they do not cross lines).
    int refDepth_ = 0;
    int generatorDepth_ = 0;
    bool generatorNameNext_ = false;
    bool generatorNameHere_ = false;
    // References and generator expressions open where the quote opened.
    int quoteDepth_ = 0;
};

}  // namespace vor
