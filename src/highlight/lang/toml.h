// The TOML highlighter: table headers, keys (bare, quoted, dotted), the four kinds of strings
// (multi-line ones over lines), numbers, dates and times, booleans, arrays over lines, inline
// tables and comments; what TOML does not allow is marked invalid.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TTOMLTokenKind : std::uint8_t {
    tokComment,
    tokDate,
    tokInvalid,
    tokKey,
    tokLiteral,
    tokNull,
    tokNumber,
    tokSection,
    tokSpace,
    tokString,
    tokSymbol,
};

// Bits 0..1: the multi-line string open at the line's end (1 """, 2 '''); from bit 2 on: how many
// arrays are open (arrays go on over lines; inline tables do not).
enum class TTOMLRange : std::int32_t { rngNormal = 0 };

class TTOMLHighlighter : public TCatalogueScanner<TTOMLHighlighter, TTOMLTokenKind, TTOMLRange> {
public:
    using enum TTOMLTokenKind;
    static constexpr TAttributeRow<TTOMLTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Date", "DateAttri", {tokDate}, kNoRole, {}, clTeal},
        {"Invalid", "InvalidAttri", {tokInvalid}, kNoRole, {}, clRed},
        {"Key", "KeyNameAttri", {tokKey}, arIdentifier, {}, clNavy},
        {"Reserved word", "KeyAttri", {tokLiteral}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Section", "SectionAttri", {tokSection}, kNoRole, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TTOMLHighlighter();

    [[nodiscard]] THighlighterAttributes* DateAttri() const noexcept { return Published("DateAttri"); }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* KeyNameAttri() const noexcept { return Published("KeyNameAttri"); }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return Published("SectionAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    [[nodiscard]] std::uint32_t Packed() const noexcept { return static_cast<std::uint32_t>(range_); }
    [[nodiscard]] std::uint32_t OpenString() const noexcept { return Packed() & 3U; }
    void SetOpenString(std::uint32_t kind) noexcept { range_ = static_cast<TTOMLRange>((Packed() & ~3U) | kind); }
    [[nodiscard]] std::uint32_t Arrays() const noexcept { return Packed() >> 2; }
    void SetArrays(std::uint32_t count) noexcept { range_ = static_cast<TTOMLRange>((count << 2) | OpenString()); }

    void BareProc();
    void QuoteProc();
    // The rest of a multi-line string from the position.
    void MultiLineProc();
    void NumberProc();
    void OpenProc();
    void CloseProc();
    void CommaProc();
    void HashProc();
    void EqualsProc();
    void DotProc();
    void InvalidProc();
    void TableHeaderProc();
    // The rest of a table header up to its next quoted key or its end.
    void HeaderProc();
    // A bracket closes the innermost open array or inline table.
    void Pop();

    // Whether the next word is a key: at a line's start outside arrays, and inside an inline table
    // after '{' or ','.
    bool expectKey_ = false;
    // The brackets open on this line beyond the arrays carried in: one bit each, set for an
    // inline table (levels past 64 count as arrays).
    std::uint64_t tables_ = 0;
    std::uint32_t depth_ = 0;
    bool inHeader_ = false;
};

}  // namespace vor
