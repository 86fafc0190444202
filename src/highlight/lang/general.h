// The general highlighter: no language of its own, but switchable comment notations, one string
// delimiter, an optional preprocessor-line rule and a keyword list supplied by its user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/enumset.h"
#include "highlight/catalogue.h"

namespace vor {

enum class TGeneralTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKeyword = 2,
    tokNull = 3,
    tokNumber = 4,
    tokPreprocessor = 5,
    tokSpace = 6,
    tokString = 7,
    tokSymbol = 8,
    tokUnknown = 9,
};

// The state a line begins in: inside one of the comments that may span lines, or none.
enum class TGeneralRange : std::int32_t {
    rngGenAnsi = 1,
    rngGenBrace = 2,
    rngGenC = 3,
    rngGenNormal = 4,
};

enum class TCommentStyle : std::uint8_t {
    csAnsiStyle = 0,  // (* ... *)
    csPasStyle = 1,   // { ... }
    csCStyle = 2,     // /* ... */
    csAsmStyle = 3,   // ; to the end of the line
    csBasStyle = 4,   // the same
};
using TCommentStyles = TEnumSet<TCommentStyle>;

enum class TStringDelim : std::uint8_t { sdSingleQuote = 0, sdDoubleQuote = 1 };

class TRadUvieralHighlighter : public TCatalogueScanner<TRadUvieralHighlighter, TGeneralTokenKind, TGeneralRange> {
public:
    using enum TGeneralTokenKind;
    static constexpr TAttributeRow<TGeneralTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol, tokUnknown}, arSymbol},
        {"Preprocessor", "PreprocessorAttri", {tokPreprocessor}},
    };

    TRadUvieralHighlighter();

    [[nodiscard]] THighlighterAttributes* PreprocessorAttri() const noexcept { return Published("PreprocessorAttri"); }

    void NextToken() override;
    // Whether the word is in KeyWords, letter case ignored.
    [[nodiscard]] bool IsKeywordText(std::string_view text) const override;
    // What the editor takes as word characters; the scanner's identifiers do not change with it.
    [[nodiscard]] TVorCharSet IdentifierChars() const override;

    // The "KeyWords" value (one keyword per line) beside the attributes under the key.
    bool LoadSettingsFromRegistry(HKEY rootKey, std::string_view key) override;
    bool SaveSettingsToRegistry(HKEY rootKey, std::string_view key) override;

    [[nodiscard]] TCommentStyles Comments() const noexcept { return comments_; }
    // Attached editors repaint.
    void SetComments(TCommentStyles value);
    [[nodiscard]] bool DetectPreprocessor() const noexcept { return detectPreprocessor_; }
    // Attached editors repaint when it changes.
    void SetDetectPreprocessor(bool value);
    // The identifier characters in ascending order; setting them notifies nobody.
    [[nodiscard]] std::string IdentifierCharsText() const;
    void SetIdentifierChars(std::string_view value);
    // Sorted, letter case ignored, without duplicates.
    [[nodiscard]] const std::vector<std::string>& KeyWords() const noexcept { return keyWords_; }
    // Upper-cases the given list in place, takes it, and lets attached editors repaint.
    void SetKeyWords(std::vector<std::string>& words);
    // The keywords one a line (CR LF between them); setting takes the lines as they are.
    [[nodiscard]] std::string KeyWordsText() const;
    void SetKeyWordsText(std::string_view text);
    [[nodiscard]] TStringDelim StringDelim() const noexcept;
    // Notifies nobody.
    void SetStringDelim(TStringDelim value) noexcept;

private:
    friend class TScanningHighlighter<TRadUvieralHighlighter, TGeneralTokenKind, TGeneralRange>;
    static const TDispatchTable kDispatch;

    void IdentProc();
    void HashProc();
    void HexProc();
    void NumberProc();
    void RoundOpenProc();
    void BraceOpenProc();
    void SlashProc();
    void SemicolonProc();
    void QuoteProc();
    void UnknownProc();
    void SymbolProc(std::int32_t length);
    // The comment of the range from the position: up to and including its closing characters
    // (back to the normal range) or to the line's end.
    void CommentBodyProc();
    void AddKeyWord(std::string word);

    TCommentStyles comments_;
    bool detectPreprocessor_ = false;
    TVorCharSet identifierChars_;
    std::vector<std::string> keyWords_;
    char stringDelim_ = '\'';
};

}  // namespace vor
