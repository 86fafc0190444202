// The Inno Setup script highlighter: sections, directive and parameter names from a keyword hash
// list in any letter case, constants in braces, comments, strings and values.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"
#include "highlight/hashentries.h"

namespace vor {

enum class TInnoTokenKind : std::uint8_t {
    tokComment = 0,
    tokConstant = 1,
    tokIdentifier = 2,
    tokKey = 3,
    // The word string: a reserved word where a ':' or '=' follows it, a parameter elsewhere.
    tokKeyOrParameter = 4,
    tokNull = 5,
    tokNumber = 6,
    tokParameter = 7,
    tokSection = 8,
    tokSpace = 9,
    tokString = 10,
    tokSymbol = 11,
};

class TInnoHighlighter : public TCatalogueScanner<TInnoHighlighter, TInnoTokenKind> {
public:
    using enum TInnoTokenKind;
    static constexpr TAttributeRow<TInnoTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Illegal char", "InvalidAttri", {}},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold, clNavy},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clMaroon},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clBlue},
        {"Directive", "ConstantAttri", {tokConstant}, kNoRole, kBoldItalic, clTeal},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Preprocessor", "ParameterAttri", {tokParameter}, kNoRole, kBold, clOlive},
        {"Section", "SectionAttri", {tokSection}, kNoRole, kBold, clRed},
    };

    TInnoHighlighter();

    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return Published("InvalidAttri"); }
    [[nodiscard]] THighlighterAttributes* ConstantAttri() const noexcept { return Published("ConstantAttri"); }
    [[nodiscard]] THighlighterAttributes* ParameterAttri() const noexcept { return Published("ParameterAttri"); }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return Published("SectionAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    // The word string is reported as a reserved word or a parameter, as its place says.
    [[nodiscard]] TInnoTokenKind ReportedKind() const noexcept;

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void NumberProc();
    void SemicolonProc();
    void ValueProc();
    void SectionProc();
    void ConstantProc();
    void IdentProc();
    void OtherProc();

    TVorHashEntryList keywords_;
    // The first character of the line that is not a blank.
    std::int32_t headEnd_ = 0;
    // A '{' before this position has no '}' after it on the line: the brace search from an earlier
    // '{' ran to here without finding one, and a search from any later '{' would end the same way.
    std::int32_t unclosedBraceUntil_ = 0;
    // Whether the current word string is followed by a ':' or '='.
    bool stringIsKey_ = false;
};

}  // namespace vor
