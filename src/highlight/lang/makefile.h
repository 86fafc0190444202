// The makefile highlighter (GNU make): targets of rules, variables assigned in every form,
// references and function calls nested in one another, directives, comments, recipe lines as
// shell commands, and lines continued by a backslash.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TMakefileTokenKind : std::uint8_t {
    tokComment,
    tokFunction,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokTarget,
    tokVariable,
};

// The range packs what the next line continues: bits 0..1 the logical line a backslash carried
// over (0 none, 1 a comment, 2 a make line, 3 a recipe line), bits 2..3 a quote a recipe line
// left open (1 '…', 2 "…"), bits 4..7 the references left open, bits 8..9 how many define blocks
// the line is in, and bit 10 whether a rule came before, so that a line starting with a tab is a
// recipe line.
enum class TMakefileRange : std::int32_t { rngNormal = 0 };

class TMakefileHighlighter : public TCatalogueScanner<TMakefileHighlighter, TMakefileTokenKind, TMakefileRange> {
public:
    using enum TMakefileTokenKind;
    static constexpr TAttributeRow<TMakefileTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Function", "FunctionAttri", {tokFunction}, kNoRole, kBold, clNavy},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}, kNoRole, {}, clBlue},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString, {}, clGreen},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Target", "TargetAttri", {tokTarget}, kNoRole, kBold, clNavy},
        {"Variable", "VariableAttri", {tokVariable}, kNoRole, {}, clPurple},
    };

    TMakefileHighlighter();

    [[nodiscard]] THighlighterAttributes* FunctionAttri() const noexcept { return Published("FunctionAttri"); }
    [[nodiscard]] THighlighterAttributes* TargetAttri() const noexcept { return Published("TargetAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    enum TLineKind : std::uint8_t { lkMake, lkRecipe, lkComment, lkDefineBody };
    enum TLineForm : std::uint8_t { lfText, lfAssignment, lfRule };

    // Works out what the line is and where its parts lie, and the range flags that do not depend
    // on how the scan ends.
    void ClassifyLine(std::string_view line);
    void ClassifyMakeLine(std::string_view line, std::size_t from);
    // The state the next line begins in, from what is open at the end of this one.
    void FinishLine() noexcept;

    void HashProc();
    void DollarProc();
    void QuoteProc();
    void BackslashProc();
    void OpenProc();
    void CloseProc();
    void SymbolProc();
    void WordProc();
    // The rest of a quoted text, up to its closing quote or a reference in it.
    void StringBodyProc();
    // The separator of an assignment or a rule, when the position is at it.
    bool SeparatorProc();

    // What the range says about this line, and what it will say about the next.
    TLineKind lineKind_ = lkMake;
    TLineForm lineForm_ = lfText;
    std::int32_t separatorStart_ = -1;
    std::int32_t separatorEnd_ = -1;
    std::int32_t directiveStart_ = -1;
    std::int32_t directiveEnd_ = -1;
    // Recipe lines: the end of the @, - and + before the command.
    std::int32_t prefixEnd_ = 0;
    // Where the last apostrophe and double quote of the line stand: a make line's quote opens a
    // string only when it closes on the line.
    std::int32_t lastApostrophe_ = -1;
    std::int32_t lastQuote_ = -1;
    bool continued_ = false;
    int defineDepth_ = 0;
    bool afterRule_ = false;

    // Line-local scan state.
    int refDepth_ = 0;
    unsigned char quote_ = 0;
    int quoteRefDepth_ = 0;  // the references open where the quote opened
    bool refNameNext_ = false;
    bool refNameHere_ = false;
    bool inComment_ = false;
};

}  // namespace vor
