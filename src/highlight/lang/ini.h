// The INI file highlighter: sections, keys and their values told apart by their place in the line.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TIniTokenKind : std::uint8_t {
    tokComment = 0,
    tokText = 1,
    tokSection = 2,
    tokKey = 3,
    tokNull = 4,
    tokNumber = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
};

class TIniHighlighter : public TCatalogueScanner<TIniHighlighter, TIniTokenKind> {
public:
    using enum TIniTokenKind;
    static constexpr TAttributeRow<TIniTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGreen},
        {"Text", "TextAttri", {tokText}},
        {"Section", "SectionAttri", {tokSection}, kNoRole, kBold},
        {"Key", "KeyAttri", {tokKey}, arKeyword},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TIniHighlighter();

    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return Published("TextAttri"); }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return Published("SectionAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

private:
    static const TDispatchTable kDispatch;

    void CommentProc();
    void SectionProc();
    void EqualsProc();
    void StringProc();
    void NumberProc();
    void WordProc();
    // The key: everything up to the '=' but the blanks before it.
    void KeyProc();
    // Text of a value, or of a line that is no key: a run up to a blank or a quote.
    void TextProc();

    // Whether the token at the position is the first thing on the line but blanks.
    [[nodiscard]] bool AtLineHead() const noexcept { return run_ == headEnd_; }
    // Whether the token at the position lies before the '=' of a line that has one.
    [[nodiscard]] bool InKey() const noexcept { return equalsAt_ >= 0 && run_ < equalsAt_; }

    // The first character of the line that is not a blank, and the first '=' (-1 for none).
    std::int32_t headEnd_ = 0;
    std::int32_t equalsAt_ = -1;
};

}  // namespace vor
