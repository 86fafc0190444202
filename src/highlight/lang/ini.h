// The INI file highlighter: sections, keys and their values told apart by their place in the line.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TIniHighlighter : public TScanningHighlighter<TIniHighlighter, TIniTokenKind> {
public:
    TIniHighlighter();

    void StartLine(std::string_view line, std::int32_t lineIndex) override;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return textAttri_; }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return sectionAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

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

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* textAttri_;
    THighlighterAttributes* sectionAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
