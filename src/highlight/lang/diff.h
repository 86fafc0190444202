// The diff highlighter: file headers, hunk headers, added, removed, changed and context lines, in
// unified, context and normal diffs. A unified hunk's line counts are kept in the range, so a
// removed line that reads "-- x" is not taken for a file header.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TDiffTokenKind : std::uint8_t {
    tokAdded,
    tokChanged,
    tokComment,
    tokContext,
    tokHeader,
    tokHunk,
    tokNull,
    tokRemoved,
    tokSpace,
    tokText,
};

// 0 outside a unified hunk; inside one, the old lines still to come in bits 0..14 and the new
// ones in bits 15..29 (a count too large to hold stays at the largest and is not counted down).
enum class TDiffRange : std::int32_t { rngOutside = 0 };

class TDiffHighlighter : public TCatalogueScanner<TDiffHighlighter, TDiffTokenKind, TDiffRange> {
public:
    using enum TDiffTokenKind;
    static constexpr TAttributeRow<TDiffTokenKind> kAttributes[] = {
        {"Added", "AddedAttri", {tokAdded}, kNoRole, {}, clGreen},
        {"Changed", "ChangedAttri", {tokChanged}, kNoRole, {}, clOlive},
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Context", "ContextAttri", {tokContext}, arIdentifier},
        {"Header", "HeaderAttri", {tokHeader}, arKeyword, kBold},
        {"Hunk", "HunkAttri", {tokHunk}, kNoRole, kBold, clPurple},
        {"Removed", "RemovedAttri", {tokRemoved}, kNoRole, {}, clRed},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Text", "TextAttri", {tokText}},
    };

    TDiffHighlighter();

    [[nodiscard]] THighlighterAttributes* AddedAttri() const noexcept { return Published("AddedAttri"); }
    [[nodiscard]] THighlighterAttributes* ChangedAttri() const noexcept { return Published("ChangedAttri"); }
    [[nodiscard]] THighlighterAttributes* ContextAttri() const noexcept { return Published("ContextAttri"); }
    [[nodiscard]] THighlighterAttributes* HeaderAttri() const noexcept { return Published("HeaderAttri"); }
    [[nodiscard]] THighlighterAttributes* HunkAttri() const noexcept { return Published("HunkAttri"); }
    [[nodiscard]] THighlighterAttributes* RemovedAttri() const noexcept { return Published("RemovedAttri"); }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return Published("TextAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    // What a line is, from its first characters, counting a unified hunk's lines down.
    [[nodiscard]] TDiffTokenKind LineKind(std::string_view line);
    // The kind of a line outside a unified hunk; opens one at "@@".
    [[nodiscard]] TDiffTokenKind OutsideKind(std::string_view line);
    void LineProc();

    TDiffTokenKind lineKind_ = tokText;
    // Where the line's text ends: at its first break, or its end.
    std::int32_t lineBreak_ = 0;
};

}  // namespace vor
