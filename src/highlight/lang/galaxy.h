// The Galaxy orders highlighter: order words from a list the application fills, looked up in any
// letter case, comments and messages that run over lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "highlight/catalogue.h"
#include "highlight/keywords.h"

namespace vor {

enum class TGalaxyTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokMessage = 3,
    tokNull = 4,
    tokSpace = 5,
    tokSymbol = 6,
};

enum class TGalaxyRange : std::int32_t {
    rngNormal = 0,
    // Inside a message opened by an at sign and not closed by another.
    rngMessage = 1,
};

class TGalaxyHighlighter : public TCatalogueScanner<TGalaxyHighlighter, TGalaxyTokenKind, TGalaxyRange> {
public:
    using enum TGalaxyTokenKind;
    static constexpr TAttributeRow<TGalaxyTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Message", "MessageAttri", {tokMessage}},
        {"Symbol", "", {tokSymbol}, arSymbol},
    };

    TGalaxyHighlighter();

    [[nodiscard]] THighlighterAttributes* MessageAttri() const noexcept { return Published("MessageAttri"); }

    void NextToken() override;
    [[nodiscard]] bool IsKeywordText(std::string_view text) const override;

    // The order words; empty until the application fills it. Changing it notifies the attached editors.
    [[nodiscard]] const std::vector<std::string>& KeyWords() const noexcept { return keyWords_; }
    void SetKeyWords(std::vector<std::string> words);

private:
    static const TDispatchTable kDispatch;

    void CommentProc();
    void MessageProc();
    // Scans a message from the position up to its closing at sign or the end of the line.
    void MessageRest();
    void IdentProc();

    std::vector<std::string> keyWords_;
    TWordList keyWordList_{TWordList::TCase::Any};
};

// The order words the application gives its instance, in stored order.
[[nodiscard]] std::vector<std::string> GalaxyOrderWords();

}  // namespace vor
