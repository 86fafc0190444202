// The Markdown highlighter: ATX and setext headings, emphasis, code spans, fenced code blocks over
// lines, block quotes, lists, links and images, HTML blocks and comments, and horizontal rules.
#pragma once

#include <array>
#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TMarkdownTokenKind : std::uint8_t {
    tokCode,
    tokComment,
    tokEmphasis,
    tokEscape,
    tokFence,
    tokHeading,
    tokHtml,
    tokIdentifier,
    tokLink,
    tokLinkText,
    tokList,
    tokNull,
    tokQuote,
    tokRule,
    tokSpace,
    tokStrike,
    tokString,
    tokStrong,
    tokSymbol,
};

// The range packs bits 0..2: what the line begins inside (0 nothing, 1 a fenced code block, 2 an
// HTML block, 3 an HTML comment, 4 a code span); bits 4..11 the length of the fence or of the code
// span's backquote run, and bit 3 set for a fence of tildes; bit 12 set when the line before was a
// paragraph's text (so that a line of '=' or '-' under it makes it a heading).
enum class TMarkdownRange : std::int32_t { rngNormal = 0 };

class TMarkdownHighlighter : public TCatalogueScanner<TMarkdownHighlighter, TMarkdownTokenKind, TMarkdownRange> {
public:
    using enum TMarkdownTokenKind;
    static constexpr TAttributeRow<TMarkdownTokenKind> kAttributes[] = {
        {"Block quote", "QuoteAttri", {tokQuote}, kNoRole, {}, clGray},
        {"Code", "CodeAttri", {tokCode, tokFence}, kNoRole, {}, clMaroon},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Emphasis", "EmphasisAttri", {tokEmphasis}, kNoRole, kItalic},
        {"Heading", "HeadingAttri", {tokHeading}, arKeyword, kBold, clNavy},
        {"HTML", "HtmlAttri", {tokHtml}, kNoRole, {}, clPurple},
        {"Horizontal rule", "RuleAttri", {tokRule}, kNoRole, {}, clGray},
        {"Link", "LinkAttri", {tokLink}, kNoRole, {}, clBlue},
        {"Link text", "LinkTextAttri", {tokLinkText}, kNoRole, {}, clTeal},
        {"List marker", "ListAttri", {tokList}, kNoRole, kBold, clNavy},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Strikeout", "StrikeAttri", {tokStrike}, kNoRole, TFontStyles{TFontStyle::fsStrikeOut}},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Strong", "StrongAttri", {tokStrong}, kNoRole, kBold},
        {"Symbol", "SymbolAttri", {tokSymbol, tokEscape}, arSymbol},
        {"Text", "TextAttri", {tokIdentifier}, arIdentifier},
    };

    TMarkdownHighlighter();

    [[nodiscard]] THighlighterAttributes* CodeAttri() const noexcept { return Published("CodeAttri"); }
    [[nodiscard]] THighlighterAttributes* EmphasisAttri() const noexcept { return Published("EmphasisAttri"); }
    [[nodiscard]] THighlighterAttributes* HeadingAttri() const noexcept { return Published("HeadingAttri"); }
    [[nodiscard]] THighlighterAttributes* HtmlAttri() const noexcept { return Published("HtmlAttri"); }
    [[nodiscard]] THighlighterAttributes* LinkAttri() const noexcept { return Published("LinkAttri"); }
    [[nodiscard]] THighlighterAttributes* LinkTextAttri() const noexcept { return Published("LinkTextAttri"); }
    [[nodiscard]] THighlighterAttributes* ListAttri() const noexcept { return Published("ListAttri"); }
    [[nodiscard]] THighlighterAttributes* QuoteAttri() const noexcept { return Published("QuoteAttri"); }
    [[nodiscard]] THighlighterAttributes* RuleAttri() const noexcept { return Published("RuleAttri"); }
    [[nodiscard]] THighlighterAttributes* StrikeAttri() const noexcept { return Published("StrikeAttri"); }
    [[nodiscard]] THighlighterAttributes* StrongAttri() const noexcept { return Published("StrongAttri"); }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return Published("TextAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    enum TOpen : std::uint32_t {
        openNothing = 0,
        openFence = 1,
        openHtmlBlock = 2,
        openHtmlComment = 3,
        openCodeSpan = 4,
    };
    // Lines that are one token from their first character to their last.
    enum TLineKind : std::uint8_t { lkInline, lkWhole };

    [[nodiscard]] TOpen Open() const noexcept { return static_cast<TOpen>(static_cast<std::uint32_t>(range_) & 7U); }
    void SetRange(TOpen open, std::uint32_t fence = 0, bool afterParagraph = false) noexcept;
    // Works out what the line is: a whole-line token, or markers and then inline text.
    void ClassifyLine(std::string_view line);
    void ClassifyBlockStart(std::string_view line, std::size_t at);

    void TextProc();
    void EscapeProc();
    void BacktickProc();
    void EmphasisProc();
    void BracketProc();
    void LinkTextProc();
    void BangProc();
    void LessProc();
    // The rest of an HTML comment, up to its -->.
    void HtmlCommentProc();
    void CodeSpanProc(std::int32_t length);

    // The first position from `from` on where a run of `c` at least `length` long starts that can
    // close an emphasis (or, for '`', a code span of exactly that length); the line's length when
    // none does. Each kind of search moves only forward over a line, so a line costs linear time.
    [[nodiscard]] std::int32_t CloserFrom(unsigned char c, std::int32_t length, std::int32_t from);
    [[nodiscard]] std::int32_t NextOf(unsigned char c, std::int32_t from);
    [[nodiscard]] std::int32_t RunLength(std::int32_t pos) const noexcept;

    // Line-local state.
    TLineKind lineKind_ = lkInline;
    TMarkdownTokenKind wholeKind_ = tokIdentifier;
    std::int32_t markerEnd_ = 0;  // the block quote and list markers before the text
    bool definition_ = false;  // the line defines a link reference: [label]: target "title"
    int definitionStage_ = 0;  // 0 the label, 1 the target, 2 the title
    std::int32_t linkTextEnd_ = -1;  // after the ']' of the link text the position is in
    std::int32_t linkTargetEnd_ = -1;  // after [text], the (target) that follows it ends here
    std::array<std::int32_t, 16> closers_{};
};

}  // namespace vor
