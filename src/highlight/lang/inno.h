// The Inno Setup script highlighter: sections, directive and parameter names from a keyword hash
// list in any letter case, constants in braces, comments, strings and values.
#pragma once

#include <cstdint>

#include "highlight/hashentries.h"
#include "highlight/scanner.h"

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

class TInnoHighlighter : public TScanningHighlighter<TInnoHighlighter, TInnoTokenKind> {
public:
    TInnoHighlighter();

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    // The word string is reported as a reserved word or a parameter, as its place says.
    [[nodiscard]] TInnoTokenKind ReportedKind() const noexcept;

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* InvalidAttri() const noexcept { return invalidAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* ConstantAttri() const noexcept { return constantAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* ParameterAttri() const noexcept { return parameterAttri_; }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return sectionAttri_; }

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    void SymbolProc();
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

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* invalidAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* constantAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* parameterAttri_;
    THighlighterAttributes* sectionAttri_;
};

}  // namespace vor
