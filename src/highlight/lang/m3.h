// The Modula-3 highlighter: exact-case keywords and reserved identifiers, nested comments and
// pragmas over several lines, text and character literals, and the number forms with bases.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"
#include "highlight/hashentries.h"

namespace vor {

enum class TM3TokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokPragma = 5,
    tokReservedWord = 6,
    tokSpace = 7,
    tokString = 8,
    tokSymbol = 9,
    tokUnknown = 10,
    tokSyntaxError = 11,
};

// The construct a line begins in. Inside a comment or pragma the range value also carries the
// nesting depth beyond the first opener (see RangeState), so a value of 1 or 2 is a single level.
enum class TM3Range : std::int32_t {
    rngM3Normal = 0,
    rngM3Comment = 1,
    rngM3Pragma = 2,
};

class TM3Highlighter : public TCatalogueScanner<TM3Highlighter, TM3TokenKind, TM3Range> {
public:
    using enum TM3TokenKind;
    static constexpr TAttributeRow<TM3TokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier, tokUnknown}, arIdentifier},
        {"Key", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Preprocessor", "PragmaAttri", {tokPragma}, kNoRole, kBold},
        {"Reserved word", "ReservedAttri", {tokReservedWord}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"SyntaxError", "SyntaxErrorAttri", {tokSyntaxError}, kNoRole, {}, clRed},
    };

    TM3Highlighter();

    [[nodiscard]] THighlighterAttributes* PragmaAttri() const noexcept { return Published("PragmaAttri"); }
    [[nodiscard]] THighlighterAttributes* ReservedAttri() const noexcept { return Published("ReservedAttri"); }
    [[nodiscard]] THighlighterAttributes* SyntaxErrorAttri() const noexcept { return Published("SyntaxErrorAttri"); }

    void NextToken() override;
    // The state, plus (depth − 1) × 65536 inside a comment or pragma.
    [[nodiscard]] std::int32_t RangeState() const override;
    void SetRangeState(std::int32_t value) override;
    void ResetRangeState() override;

private:
    static const TDispatchTable kDispatch;

    void IdentProc();
    void TextProc();
    void CharProc();
    void RoundOpenProc();
    void LowerProc();
    void NumberProc();
    void SymbolProc();
    void UnknownProc();
    // After an opener: the token ends with the line, or goes on as the body of the construct.
    void Open(TM3Range range, char opener);
    // The rest of a comment (opener '(') or pragma (opener '<') on this line, up to its closer.
    void NestedBody(char opener, char closer);
    // A continued comment or pragma at the start of a token.
    void Continue(char opener, char closer);
    // The digits of a number after its base prefix (or without one); false when none follows.
    bool SkipDigitsOfBase(int base);
    void SkipDecimalPart();

    TVorHashEntryList keywords_;
    std::int32_t depth_ = 0;
};

}  // namespace vor
