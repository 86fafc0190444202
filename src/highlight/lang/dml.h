// The Gembase highlighter: comments after an exclamation mark, strings, variables, numbers, and
// words whose class depends on the character before them (qualifiers after a slash, special
// variables after a percent sign).
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

// Declares the token kinds, the single range value and the highlighter that ties them to display
// attributes. The scanner base gets the class itself, its kinds and its range as template
// arguments, and the constructor gives it the dispatch table. StartLine and NextToken are not
// overridden, since no construct outlives its line and the inherited ones are enough. The private
// routines are reached through the table, by the character a token begins with.
enum class TDmlTokenKind : std::uint8_t {
    tokBlock,
    tokComment,
    tokForm,
    tokFunction,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokQualifier,
    tokSpace,
    tokSpecial,
    tokString,
    tokSymbol,
    tokVariable,
};

// The language keeps no construct open between lines; its range stays at this value.
enum class TDmlRange : std::int32_t {
    rngUnknown = 3,
};

class TDmlHighlighter : public TCatalogueScanner<TDmlHighlighter, TDmlTokenKind, TDmlRange> {
public:
    using enum TDmlTokenKind;
    // The second column is the name that the accessors below pass to Published, so the two
    // spellings must be changed together. tokNull has no row.
    static constexpr TAttributeRow<TDmlTokenKind> kAttributes[] = {
        {"Form", "FormAttri", {tokForm}, kNoRole, kBold, clBlue},
        {"Block", "BlockAttri", {tokBlock}, kNoRole, kBold, clGreen},
        {"Key", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Comment", "CommentAttri", {tokComment}, arComment, kBold, clRed},
        {"Qualifier", "QualiAttri", {tokQualifier}, kNoRole, kItalic, clGreen},
        {"Function", "FunctionAttri", {tokFunction}, kNoRole, kItalic, clBlack},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, kBoldItalic, clBlack},
        {"Special variable", "SpecialAttri", {tokSpecial}, kNoRole, kItalic, clBlack},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TDmlHighlighter();

    // Looks the attribute up by its published name, which must match the "FormAttri" row of
    // kAttributes; the accessors after it work the same way.
    [[nodiscard]] THighlighterAttributes* FormAttri() const noexcept { return Published("FormAttri"); }
    [[nodiscard]] THighlighterAttributes* BlockAttri() const noexcept { return Published("BlockAttri"); }
    [[nodiscard]] THighlighterAttributes* QualiAttri() const noexcept { return Published("QualiAttri"); }
    [[nodiscard]] THighlighterAttributes* FunctionAttri() const noexcept { return Published("FunctionAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }
    [[nodiscard]] THighlighterAttributes* SpecialAttri() const noexcept { return Published("SpecialAttri"); }

private:
    // Only declared here: its value takes the addresses of the private routines below and is given
    // in the source file, where the class is complete.
    static const TDispatchTable kDispatch;

    void ExclamationProc();
    void StringProc();
    void VariableProc();
    void NumberProc();
    void IdentProc();
};

}  // namespace vor
