// The Progress 4GL highlighter: four classes of hyphenated keywords compared without letter case,
// strings, numbers, nested comments, include and preprocessor references with nesting braces, and
// preprocessor lines continued by a tilde; the range value carries the nesting depth.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"
#include "highlight/hashentries.h"

namespace vor {

enum class TProgressTokenKind : std::uint8_t {
    tokComment = 0,
    tokEvent = 1,
    tokIdentifier = 2,
    tokInclude = 3,
    tokKeyword = 4,
    tokNonReservedKeyword = 5,
    tokNull = 6,
    tokNumber = 7,
    tokPreprocessor = 8,
    tokSpace = 9,
    tokDatatype = 10,
    tokString = 11,
    tokSymbol = 12,
    tokUnknown = 13,
};

// The construct a line begins in: the low byte of the range value. For an include reference, a
// preprocessor reference and a comment the value also holds their nesting depth × 65536.
enum class TProgressRange : std::int32_t {
    rngProgressNormal = 0,
    rngProgressInclude = 1,
    rngProgressPreprocessorLine = 2,
    rngProgressPreprocessorRef = 3,
    rngProgressComment = 4,
};

class TProgressHighlighter : public TCatalogueScanner<TProgressHighlighter, TProgressTokenKind, TProgressRange> {
public:
    using enum TProgressTokenKind;
    // No default roles: the editor paints the background and line ends in its own colours.
    static constexpr TAttributeRow<TProgressTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, kNoRole, {}, clRed},
        {"Event", "EventAttri", {tokEvent}, kNoRole, {}, clOlive},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, kNoRole, {}, clNavy},
        {"Include", "IncludeAttri", {tokInclude}, kNoRole, {}, clPurple},
        {"Reserved word", "KeyAttri", {tokKeyword}, kNoRole, {}, clMaroon},
        {"Non-reserved keyword", "NonReservedKeyAttri", {tokNonReservedKeyword}, kNoRole, {}, clTeal},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clMaroon},
        {"Preprocessor", "PreprocessorAttri", {tokPreprocessor}, kNoRole, {}, clPurple},
        {"Space", "SpaceAttri", {tokSpace}},
        {"Data type", "DataTypeAttri", {tokDatatype}, kNoRole, {}, clSilver},
        {"String", "StringAttri", {tokString}, kNoRole, {}, clBlue},
        {"Symbol", "SymbolAttri", {tokSymbol, tokUnknown}},
    };

    TProgressHighlighter();

    [[nodiscard]] THighlighterAttributes* EventAttri() const noexcept { return Published("EventAttri"); }
    [[nodiscard]] THighlighterAttributes* IncludeAttri() const noexcept { return Published("IncludeAttri"); }
    [[nodiscard]] THighlighterAttributes* NonReservedKeyAttri() const noexcept
    {
        return Published("NonReservedKeyAttri");
    }
    [[nodiscard]] THighlighterAttributes* PreprocessorAttri() const noexcept { return Published("PreprocessorAttri"); }
    [[nodiscard]] THighlighterAttributes* DataTypeAttri() const noexcept { return Published("DataTypeAttri"); }

    void NextToken() override;
    [[nodiscard]] std::int32_t RangeState() const override;
    void SetRangeState(std::int32_t value) override;
    void ResetRangeState() override;

private:
    static const TDispatchTable kDispatch;

    void WordProc();
    void NumberProc();
    void StringProc();
    void PreprocessorLineProc();
    void SlashProc();
    void BraceProc();
    void SymbolProc();
    void UnknownProc();
    // Continuations of the constructs that go on over lines.
    void PreprocessorLineContinuation();
    void CommentContinuation();
    void IncludeContinuation();
    void PreprocessorRefContinuation();

    // Runs to the end of the line; a last character '~' continues the preprocessor line.
    void PreprocessorLineRest();
    // Up to the '*/' that closes the outermost comment, or to the end of the line.
    void CommentScan();
    // Lowers a depth at a closer; true when that closed the construct (the state is then normal).
    bool Close(std::int32_t& depth);

    TVorHashEntryList keywords_;
    std::int32_t commentDepth_ = 0;
    std::int32_t includeDepth_ = 0;
    std::int32_t preprocessorDepth_ = 0;
};

}  // namespace vor
