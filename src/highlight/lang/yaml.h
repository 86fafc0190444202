// The YAML highlighter: comments, mapping keys, anchors, aliases and tags, block scalars and
// quoted scalars over lines, document markers and directives, and flow collections.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TYAMLTokenKind : std::uint8_t {
    tokAnchor,
    tokBlock,
    tokComment,
    tokDirective,
    tokDocument,
    tokIdentifier,
    tokKey,
    tokMapKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokTag,
};

// The range packs bits 0..1: what the line begins inside (0 nothing, 1 a block scalar, 2 a
// '…' scalar, 3 a "…" scalar); bits 2..5 the flow collections open around it; for a block scalar
// bits 8..23 one more than the column its lines must be indented beyond, and bit 6 set once its
// first line has fixed that indentation.
enum class TYAMLRange : std::int32_t { rngNormal = 0 };

class TYAMLHighlighter : public TCatalogueScanner<TYAMLHighlighter, TYAMLTokenKind, TYAMLRange> {
public:
    using enum TYAMLTokenKind;
    static constexpr TAttributeRow<TYAMLTokenKind> kAttributes[] = {
        {"Anchor", "AnchorAttri", {tokAnchor}, kNoRole, {}, clPurple},
        {"Block scalar", "BlockAttri", {tokBlock}, kNoRole, {}, clGreen},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Directive", "DirectiveAttri", {tokDirective}, kNoRole, {}, clOlive},
        {"Document marker", "DocumentAttri", {tokDocument}, kNoRole, kBold, clMaroon},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Key", "MapKeyAttri", {tokMapKey}, kNoRole, kBold, clNavy},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Tag", "TagAttri", {tokTag}, kNoRole, {}, clTeal},
    };

    TYAMLHighlighter();

    [[nodiscard]] THighlighterAttributes* AnchorAttri() const noexcept { return Published("AnchorAttri"); }
    [[nodiscard]] THighlighterAttributes* BlockAttri() const noexcept { return Published("BlockAttri"); }
    [[nodiscard]] THighlighterAttributes* DirectiveAttri() const noexcept { return Published("DirectiveAttri"); }
    [[nodiscard]] THighlighterAttributes* DocumentAttri() const noexcept { return Published("DocumentAttri"); }
    [[nodiscard]] THighlighterAttributes* MapKeyAttri() const noexcept { return Published("MapKeyAttri"); }
    [[nodiscard]] THighlighterAttributes* TagAttri() const noexcept { return Published("TagAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    enum TOpen : std::uint32_t { openNothing = 0, openBlock = 1, openSingle = 2, openDouble = 3 };

    [[nodiscard]] TOpen Open() const noexcept { return static_cast<TOpen>(static_cast<std::uint32_t>(range_) & 3U); }
    [[nodiscard]] int Flow() const noexcept { return static_cast<int>((static_cast<std::uint32_t>(range_) >> 2) & 15U); }
    // `indentFixed`: a block scalar's first line set its indentation (to one beyond `blockParent`).
    void SetRange(TOpen open, int flow, int blockParent = -1, bool indentFixed = false) noexcept;
    // Whether the character at `pos` ends a token as a blank, the line's end or break does.
    [[nodiscard]] bool IsBlankOrEnd(std::int32_t pos) const noexcept { return IsBlank(Char(pos)) || IsLineBreakOrEnd(pos); }
    [[nodiscard]] bool IsFlowIndicator(unsigned char c) const noexcept;

    void CommentProc();
    void DashProc();
    void DotProc();
    void IndicatorProc();
    void QuoteProc();
    void AnchorProc();
    void TagProc();
    void BlockHeaderProc();
    void FlowOpenProc();
    void FlowCloseProc();
    void CommaProc();
    void DirectiveProc();
    void PlainProc();
    // The rest of a quoted scalar open at the position.
    void QuotedBodyProc(unsigned char quote);

    // Line-local: where the line's text begins, the columns of its last key and its last '-',
    // whether a document marker began it, and where a block scalar opened on it must be indented.
    std::int32_t indent_ = 0;
    std::int32_t lastKeyColumn_ = -1;
    std::int32_t lastDashColumn_ = -1;
    bool afterDocumentMarker_ = false;
    bool blockContent_ = false;
    int pendingBlockParent_ = -2;  // -2: no block scalar opened on the line
};

}  // namespace vor
