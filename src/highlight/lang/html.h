// The HTML highlighter: text, character entities, known and unknown tags, attribute names and
// values, comments and server-script blocks, carried over lines by the range state.
#pragma once

#include <cstdint>
#include <string_view>

#include "highlight/catalogue.h"

namespace vor {

enum class THTMLTokenKind : std::uint8_t {
    tokEntity = 0,
    tokAsp = 1,
    tokComment = 2,
    tokIdentifier = 3,  // an attribute name
    tokKeyword = 4,     // a known tag name
    tokNull = 5,
    tokSpace = 6,
    tokString = 7,  // double-quoted text outside an attribute value
    tokSymbol = 8,
    tokText = 9,
    tokUndefinedTag = 10,
    tokValue = 11,  // an attribute value
};

// 6 is not used.
enum class THTMLRange : std::int32_t {
    rngHtmlEntity = 0,  // the next token is the entity the text found
    rngHtmlAsp = 1,
    rngHtmlComment = 2,
    rngHtmlTagName = 3,  // after the less-than sign of a tag
    rngHtmlTag = 4,      // inside a tag, after its name
    rngHtmlText = 5,
    rngHtmlValue = 7,  // after an equals sign inside a tag
    // Inside a double-quoted attribute value, or other double-quoted text of a tag, that goes on
    // over the line's end.
    rngHtmlQuotedValue = 8,
    rngHtmlQuotedString = 9,
};

class THTMLHighlighter : public TCatalogueScanner<THTMLHighlighter, THTMLTokenKind, THTMLRange> {
public:
    using enum THTMLTokenKind;
    static constexpr TAttributeRow<THTMLTokenKind> kAttributes[] = {
        {"Asp", "ASPAttri", {tokAsp}, kNoRole, {}, clBlack, clYellow},
        {"Comment", "CommentAttri", {tokComment}, arComment},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier, kBold},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold, 0xFF0080},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol, kBold},
        {"Text", "TextAttri", {tokText}},
        {"Unknown word", "UndefKeyAttri", {tokUndefinedTag}, kNoRole, kBold, clRed},
        {"Value", "ValueAttri", {tokString, tokValue}, kNoRole, {}, 0xFF8000},
        {"Escape ampersand", "AndAttri", {tokEntity}, kNoRole, kBold, clLime},
    };

    THTMLHighlighter();

    [[nodiscard]] THighlighterAttributes* ASPAttri() const noexcept { return Published("ASPAttri"); }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return Published("TextAttri"); }
    [[nodiscard]] THighlighterAttributes* UndefKeyAttri() const noexcept { return Published("UndefKeyAttri"); }
    [[nodiscard]] THighlighterAttributes* ValueAttri() const noexcept { return Published("ValueAttri"); }
    [[nodiscard]] THighlighterAttributes* AndAttri() const noexcept { return Published("AndAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    // Scanner routines, one per kind of character a token can start with.
    void BlankProc();
    void QuoteProc();
    void EntityProc();
    void TagOpenProc();
    void EqualsProc();
    void GreaterProc();
    void WordProc();
    // Continuations of the ranges that do not dispatch.
    void AspProc();
    void CommentProc();
    void TextProc();
    void QuotedRestProc();
    // Runs quoted text on to its closing quote, after which the tag goes on; or to the line's end.
    void QuotedRest(THTMLRange continued);
    // Runs a comment or script block on to the closer: a '>' after `before`, or the line's end.
    void BlockRest(THTMLTokenKind kind, std::string_view before);

    // The tag name at the position: known or not, and how many characters it takes.
    [[nodiscard]] THTMLTokenKind TagKind(std::int32_t& length) const;

    // The length of the entity the text routine found, for the entity token after it; 0 when none.
    std::int32_t entityLength_ = 0;
};

}  // namespace vor
