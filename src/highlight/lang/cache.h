// The Cache Object script highlighter: labels, commands by column and by the white space before
// them, functions, macros, class references, directives, and embedded SQL and HTML sections whose
// brackets are counted.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TCacheTokenKind : std::uint8_t {
    tokClass = 0,
    tokComment = 1,
    tokFunction = 2,
    tokIdentifier = 3,
    tokKeyword = 4,
    tokNull = 5,
    tokNumber = 6,
    tokDirective = 7,
    tokSpace = 8,
    tokString = 9,
    tokSymbol = 10,
    tokIndirect = 11,
    tokLabel = 12,
    tokMacro = 13,
    tokUserFunction = 14,
    tokEmbedded = 15,
    tokEmbeddedText = 16,
    tokUnknown = 17,
};

// The construct a line begins in: the low byte of the state (see RangeState).
enum class TCacheRange : std::int32_t {
    rngCacheNormal = 0,
    rngCacheSql = 1,
    rngCacheHtml = 2,
    // Just after a word scanned in command position.
    rngCacheCommand = 3,
};

class TCacheHighlighter : public TCatalogueScanner<TCacheHighlighter, TCacheTokenKind, TCacheRange> {
public:
    using enum TCacheTokenKind;
    static constexpr TAttributeRow<TCacheTokenKind> kAttributes[] = {
        {"Class", "ClassAttri", {tokClass}},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Function", "FunctionAttri", {tokFunction}},
        {"Identifier", "IdentifierAttri", {tokIdentifier, tokUnknown}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Direction", "PreprocesorAttri", {tokDirective}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Indirect", "IndirectAttri", {tokIndirect}},
        {"Label", "LabelAttri", {tokLabel}},
        {"Macro", "MacroAttri", {tokMacro}},
        {"User functions", "UserFunctionAttri", {tokUserFunction}},
        {"Embedded SQL", "EmbededSQLandHTMLAttri", {tokEmbedded}},
        {"Embedded text", "EmbededTextAttri", {tokEmbeddedText}},
    };

    TCacheHighlighter();

    [[nodiscard]] THighlighterAttributes* ClassAttri() const noexcept { return Published("ClassAttri"); }
    [[nodiscard]] THighlighterAttributes* FunctionAttri() const noexcept { return Published("FunctionAttri"); }
    [[nodiscard]] THighlighterAttributes* PreprocesorAttri() const noexcept { return Published("PreprocesorAttri"); }
    [[nodiscard]] THighlighterAttributes* IndirectAttri() const noexcept { return Published("IndirectAttri"); }
    [[nodiscard]] THighlighterAttributes* LabelAttri() const noexcept { return Published("LabelAttri"); }
    [[nodiscard]] THighlighterAttributes* MacroAttri() const noexcept { return Published("MacroAttri"); }
    [[nodiscard]] THighlighterAttributes* UserFunctionAttri() const noexcept { return Published("UserFunctionAttri"); }
    [[nodiscard]] THighlighterAttributes* EmbededSQLandHTMLAttri() const noexcept
    {
        return Published("EmbededSQLandHTMLAttri");
    }
    [[nodiscard]] THighlighterAttributes* EmbededTextAttri() const noexcept { return Published("EmbededTextAttri"); }

    void NextToken() override;

    // The state holds everything a line's tokens depend on, so that any line scans alike on its
    // own: the range in the low byte, whether a command is expected, and inside an embedded
    // section its open brackets and whether its opening bracket is still to come.
    [[nodiscard]] std::int32_t RangeState() const override;
    void SetRangeState(std::int32_t value) override;
    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void ResetRangeState() override;

private:
    friend class TScanningHighlighter<TCacheHighlighter, TCacheTokenKind, TCacheRange>;
    static const TDispatchTable kDispatch;

    void BlankProc();
    void CacheLineFeedProc();
    void CacheCarriageReturnProc();
    void StringProc();
    void HashProc();
    void DollarProc();
    // A word or a number at column 0.
    void LabelProc();
    void WordProc();
    void AmpersandProc();
    void NumberProc();
    void CommentProc();
    void IndirectionProc();
    void UnknownProc();
    void SymbolProc();
    // The rest of an embedded section on this line, up to the bracket that closes it.
    void EmbeddedProc();

    // The keyword test on the run at the position: the kind its word answers and the run's length;
    // an embedded-section word also gives the range it opens.
    [[nodiscard]] TCacheTokenKind KeywordKind(std::int32_t& length, TCacheRange& embeds) const;
    [[nodiscard]] bool InEmbeddedSection() const noexcept;
    // Whether only blanks and '#' stand before the position in the line.
    [[nodiscard]] bool OnlyBlanksOrHashesBefore(std::int32_t pos) noexcept;

    bool commandExpected_ = false;
    std::int32_t bracketDepth_ = 0;
    bool firstBracketPending_ = false;
    // Where the line's leading run of blanks and '#' ends, measured at the line's first '#' only
    // (negative until then): most lines have none, and the head is read once however many follow.
    std::int32_t headEnd_ = -1;
};

}  // namespace vor
