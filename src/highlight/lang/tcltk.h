// The Tcl/Tk highlighter: two keyword lists the user can change, looked up in any letter case,
// comments where a command begins, strings over lines, numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "highlight/catalogue.h"
#include "highlight/keywords.h"

namespace vor {

enum class TTclTkTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSecondKey = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
};

enum class TTclTkRange : std::int32_t {
    rngTclNormal = 0,
    // Inside a string not closed on its line.
    rngTclString = 1,
};

class TTclTkHighlighter : public TCatalogueScanner<TTclTkHighlighter, TTclTkTokenKind, TTclTkRange> {
public:
    using enum TTclTkTokenKind;
    static constexpr TAttributeRow<TTclTkTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Second reserved word", "SecondKeyAttri", {tokSecondKey}, kNoRole, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TTclTkHighlighter();

    [[nodiscard]] THighlighterAttributes* SecondKeyAttri() const noexcept { return Published("SecondKeyAttri"); }

    void NextToken() override;
    [[nodiscard]] bool IsKeywordText(std::string_view text) const override;

    // The words of the two classes; changing either list notifies the attached editors.
    [[nodiscard]] const std::vector<std::string>& KeyWords() const noexcept { return keyWords_; }
    void SetKeyWords(std::vector<std::string> words);
    [[nodiscard]] const std::vector<std::string>& SecondKeyWords() const noexcept { return secondKeyWords_; }
    void SetSecondKeyWords(std::vector<std::string> words);

private:
    static const TDispatchTable kDispatch;

    void StringProc();
    // Scans a string from the position up to its closing quote or the end of the line.
    void StringRest();
    void HashProc();
    void SlashProc();
    void BackslashProc();
    void NumberProc();
    void IdentProc();
    // Whether a command begins at the position: only blanks lie between it and the start of the
    // line, a ';', a '{' or a '['.
    [[nodiscard]] bool AtCommandStart() const noexcept;

    std::vector<std::string> keyWords_;
    std::vector<std::string> secondKeyWords_;
    TWordList keyWordList_{TWordList::TCase::Any};
    TWordList secondKeyWordList_{TWordList::TCase::Any};
};

}  // namespace vor
