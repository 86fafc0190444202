// The XML highlighter: a state machine over elements, attributes and their values, namespace
// declarations, entity references, comments, processing instructions, CDATA, DOCTYPE and text.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TXmlTokenKind : std::uint8_t {
    tokAposValue = 0,
    tokAposEntityRef = 1,
    tokAttribute = 2,
    tokCData = 3,
    tokComment = 4,
    tokElement = 5,
    tokEntityRef = 6,
    tokEqual = 7,
    tokNull = 8,
    tokProcessingInstruction = 9,
    tokQuotValue = 10,
    tokQuotEntityRef = 11,
    tokSpace = 12,
    tokSymbol = 13,
    tokText = 14,
    tokNsAposValue = 15,
    tokNsAposEntityRef = 16,
    tokNsAttribute = 17,
    tokNsEqual = 18,
    tokNsQuotValue = 19,
    tokNsQuotEntityRef = 20,
    tokDocType = 21,
};

// The state machine's state, carried from token to token and from line to line.
enum class TXmlRange : std::uint8_t {
    rngXmlAposValue = 0,
    rngXmlAposEntityRef = 1,
    rngXmlAttribute = 2,
    rngXmlCData = 3,
    rngXmlComment = 4,
    rngXmlElement = 5,
    rngXmlEntityRef = 6,
    rngXmlEqual = 7,
    rngXmlProcessingInstruction = 8,
    rngXmlQuotValue = 9,
    rngXmlQuotEntityRef = 10,
    rngXmlText = 11,
    rngXmlNsAposValue = 12,
    rngXmlNsAposEntityRef = 13,
    rngXmlNsEqual = 14,
    rngXmlNsQuotValue = 15,
    rngXmlNsQuotEntityRef = 16,
    rngXmlDocType = 17,
    rngXmlDocTypeSubset = 18,
};

class TXMLHighlighter : public TCatalogueScanner<TXMLHighlighter, TXmlTokenKind, TXmlRange> {
public:
    using enum TXmlTokenKind;
    static constexpr TAttributeRow<TXmlTokenKind> kAttributes[] = {
        {"Symbol", "SymbolAttri", {tokSymbol, tokEqual, tokNsEqual}, arSymbol, {}, clBlue},
        {"Processing Instruction", "ProcessingInstructionAttri", {tokProcessingInstruction}, kNoRole, {}, clBlue},
        {"DOCTYPE Section", "DocTypeAttri", {tokDocType}, kNoRole, kItalic, clBlue},
        {"Comment", "CommentAttri", {tokComment}, arComment, kBoldItalic, clGray, clSilver},
        {"Element Name", "ElementAttri", {tokElement}, arKeyword, kBold, clMaroon},
        {"Attribute Name", "AttributeAttri", {tokAttribute}, arIdentifier, {}, clMaroon},
        {"Namespace Attribute Name", "NamespaceAttributeAttri", {tokNsAttribute}, kNoRole, {}, clRed},
        {"Attribute Value", "AttributeValueAttri", {tokAposValue, tokQuotValue}, kNoRole, kBold, clNavy},
        {"Namespace Attribute Value",
         "NamespaceAttributeValueAttri",
         {tokNsAposValue, tokNsQuotValue},
         kNoRole,
         kBold,
         clRed},
        {"Entity Reference",
         "EntityRefAttri",
         {tokEntityRef, tokAposEntityRef, tokQuotEntityRef, tokNsAposEntityRef, tokNsQuotEntityRef},
         kNoRole,
         kBold,
         clBlue},
        {"CDATA Section", "CDATAAttri", {tokCData}, kNoRole, kItalic, clOlive},
        {"Whitespace", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Text", "TextAttri", {tokText}, kNoRole, kBold, clBlack},
    };

    TXMLHighlighter();

    [[nodiscard]] THighlighterAttributes* ProcessingInstructionAttri() const noexcept
    {
        return Published("ProcessingInstructionAttri");
    }
    [[nodiscard]] THighlighterAttributes* DocTypeAttri() const noexcept { return Published("DocTypeAttri"); }
    [[nodiscard]] THighlighterAttributes* ElementAttri() const noexcept { return Published("ElementAttri"); }
    [[nodiscard]] THighlighterAttributes* AttributeAttri() const noexcept { return Published("AttributeAttri"); }
    [[nodiscard]] THighlighterAttributes* NamespaceAttributeAttri() const noexcept
    {
        return Published("NamespaceAttributeAttri");
    }
    [[nodiscard]] THighlighterAttributes* AttributeValueAttri() const noexcept
    {
        return Published("AttributeValueAttri");
    }
    [[nodiscard]] THighlighterAttributes* NamespaceAttributeValueAttri() const noexcept
    {
        return Published("NamespaceAttributeValueAttri");
    }
    [[nodiscard]] THighlighterAttributes* EntityRefAttri() const noexcept { return Published("EntityRefAttri"); }
    [[nodiscard]] THighlighterAttributes* CDATAAttri() const noexcept { return Published("CDATAAttri"); }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return Published("TextAttri"); }

    void NextToken() override;

    // Kept with the settings; no scanning rule depends on it.
    [[nodiscard]] bool WantBracesParsed() const noexcept { return wantBracesParsed_; }
    void SetWantBracesParsed(bool value) noexcept { wantBracesParsed_ = value; }

private:
    static const TDispatchTable kDispatch;

    // Routines of the dispatch table. White space here is not ended by line breaks only: a tab
    // also ends it.
    void BlankProc();
    void OpenProc();
    void CloseProc();
    // What the other characters start depends on the range.
    void ByRangeProc();

    void ElementNameProc();
    void AttributeNameProc();
    void EqualProc();
    // An attribute value up to its closing `quote`, the line's end or an entity reference.
    void ValueProc(char quote);
    // An entity reference; afterwards the scan goes on in `after`.
    void EntityRefProc(TXmlTokenKind kind, TXmlRange after);

    // Routines of the ranges that do not dispatch on the character.
    void TextProc();
    void CommentProc();
    // A processing instruction or CDATA section, closed by `>` after `closer`.
    void ClosedSectionProc(TXmlTokenKind kind, char closer);
    void DocTypeProc();

    bool wantBracesParsed_ = true;
};

}  // namespace vor
