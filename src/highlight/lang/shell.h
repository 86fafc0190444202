// The shell script highlighter (POSIX sh and bash): comments, the three kinds of quotes, parameter
// and command expansions nested in one another, here-documents, reserved words and builtins.
#pragma once

#include <array>
#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TShellTokenKind : std::uint8_t {
    tokBuiltin,
    tokComment,
    tokHereDoc,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokVariable,
};

// The range packs what a line begins inside. Bits 0..1 say which form it has:
//   0: a stack of nested contexts; bits 2..3 a quote open on top of it (1 '…', 2 $'…'), and from
//      bit 4 on up to nine contexts of three bits each, outermost first (1 $(…), 2 "…", 3 `…`,
//      4 ${…}, 5 $(…) with a case statement open in it); 0 is code at the top level;
//   1 or 2: the body of a here-document whose text is expanded (1) or taken literally (2); bit 2
//      set when tabs before the end word are dropped (<<-), bits 8..31 the end word's hash.
enum class TShellRange : std::int32_t { rngCode = 0 };

class TShellHighlighter : public TCatalogueScanner<TShellHighlighter, TShellTokenKind, TShellRange> {
public:
    using enum TShellTokenKind;
    static constexpr TAttributeRow<TShellTokenKind> kAttributes[] = {
        {"Builtin", "BuiltinAttri", {tokBuiltin}, kNoRole, kBold, clNavy},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Here document", "HereDocAttri", {tokHereDoc}, kNoRole, kBold, clGreen},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, {}, clPurple},
    };

    TShellHighlighter();

    [[nodiscard]] THighlighterAttributes* BuiltinAttri() const noexcept { return Published("BuiltinAttri"); }
    [[nodiscard]] THighlighterAttributes* HereDocAttri() const noexcept { return Published("HereDocAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

    // The contexts a stack range can hold, innermost last.
    static constexpr int kMaxContexts = 9;

private:
    static const TDispatchTable kDispatch;

    // ctxCaseCommand: a $(…) in which a case statement is open, so that ')' ends a pattern.
    enum TContext : std::uint8_t {
        ctxNone = 0,
        ctxCommand = 1,
        ctxDoubleQuote = 2,
        ctxBacktick = 3,
        ctxParameter = 4,
        ctxCaseCommand = 5,
    };
    enum TQuote : std::uint8_t { quoteNone = 0, quoteSingle = 1, quoteAnsi = 2 };

    [[nodiscard]] std::uint32_t Packed() const noexcept { return static_cast<std::uint32_t>(range_); }
    void SetPacked(std::uint32_t value) noexcept
    {
        range_ = static_cast<TShellRange>(value);
        depth_ = DepthOf(value);
    }
    // The contexts fill their fields from the bottom up, so the highest bit set tells their number.
    [[nodiscard]] static int DepthOf(std::uint32_t packed) noexcept;
    [[nodiscard]] bool InHereDoc() const noexcept { return (Packed() & 3U) == 1U || (Packed() & 3U) == 2U; }
    [[nodiscard]] int Depth() const noexcept { return depth_; }
    [[nodiscard]] TContext Top() const noexcept;
    [[nodiscard]] TQuote OpenQuote() const noexcept { return static_cast<TQuote>((Packed() >> 2) & 3U); }
    void SetOpenQuote(TQuote quote) noexcept { SetPacked((Packed() & ~0xCU) | (static_cast<std::uint32_t>(quote) << 2)); }
    void Push(TContext context) noexcept;
    void Pop() noexcept;
    void SetTop(TContext context) noexcept;
    // Parentheses opened and not yet closed in the innermost context, on this line.
    [[nodiscard]] int& OpenParens() noexcept { return openParens_[static_cast<std::size_t>(Depth())]; }

    // Code: the routines of the dispatch table.
    void CommentProc();
    void WordProc();
    void SingleQuoteProc();
    void DoubleQuoteProc();
    void BacktickProc();
    void DollarProc();
    void EscapeProc();
    void LessProc();
    void GreaterProc();
    void OpenParenProc();
    void CloseParenProc();
    void OperatorProc();

    // The rest of a quote open at the position.
    void QuoteBodyProc(TQuote quote);
    // Inside "…": text up to an expansion, a backquote or the closing quote.
    void DoubleQuoteBodyProc();
    // Inside ${…}: the name and operators, quotes and expansions, and the closing brace.
    void ParameterBodyProc();
    // The delimiter word after <<, which opens a here-document on the next line; the token
    // takes in the operator before it.
    [[nodiscard]] bool StartsHereDocWord() const noexcept;
    void HereDocWordProc(bool stripTabs);
    // A line of a here-document's body, or its end word.
    void HereDocBodyProc();
    // Whether the character after a '$' starts an expansion here (`inString`: within "…" or a
    // here-document, where $'…' and $"…" are not quotes).
    [[nodiscard]] bool StartsExpansion(bool inString) const noexcept;
    // An expansion within a here-document's line: it ends on the line, at the latest with it.
    void InlineExpansionProc();

    // The number of contexts the range holds, kept with it (set again at each line's start).
    int depth_ = 0;
    // Line-local scan state (the range holds all that crosses lines).
    std::array<int, kMaxContexts + 1> openParens_{};
    int arithmetic_ = 0;
    std::uint32_t pendingHereDoc_ = 0;  // the range after this line when a here-document opened on it
    bool hereDocEndsHere_ = false;
    bool afterAssignedName_ = false;
};

}  // namespace vor
