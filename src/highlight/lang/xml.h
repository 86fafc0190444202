// The XML highlighter: a state machine over elements, attributes and their values, namespace
// declarations, entity references, comments, processing instructions, CDATA, DOCTYPE and text.
#pragma once

#include <cstdint>

#include "highlight/scanner.h"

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

class TXMLHighlighter : public TScanningHighlighter<TXMLHighlighter, TXmlTokenKind, TXmlRange> {
public:
    TXMLHighlighter();

    void NextToken() override;

    // Kept with the settings; no scanning rule depends on it.
    [[nodiscard]] bool WantBracesParsed() const noexcept { return wantBracesParsed_; }
    void SetWantBracesParsed(bool value) noexcept { wantBracesParsed_ = value; }

    [[nodiscard]] THighlighterAttributes* ElementAttri() const noexcept { return elementAttri_; }
    [[nodiscard]] THighlighterAttributes* TextAttri() const noexcept { return textAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* EntityRefAttri() const noexcept { return entityRefAttri_; }
    [[nodiscard]] THighlighterAttributes* ProcessingInstructionAttri() const noexcept { return processingInstructionAttri_; }
    [[nodiscard]] THighlighterAttributes* CDATAAttri() const noexcept { return cdataAttri_; }
    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* DocTypeAttri() const noexcept { return docTypeAttri_; }
    [[nodiscard]] THighlighterAttributes* AttributeAttri() const noexcept { return attributeAttri_; }
    [[nodiscard]] THighlighterAttributes* NamespaceAttributeAttri() const noexcept { return namespaceAttributeAttri_; }
    [[nodiscard]] THighlighterAttributes* AttributeValueAttri() const noexcept { return attributeValueAttri_; }
    [[nodiscard]] THighlighterAttributes* NamespaceAttributeValueAttri() const noexcept
    {
        return namespaceAttributeValueAttri_;
    }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }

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

    THighlighterAttributes* elementAttri_;
    THighlighterAttributes* textAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* entityRefAttri_;
    THighlighterAttributes* processingInstructionAttri_;
    THighlighterAttributes* cdataAttri_;
    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* docTypeAttri_;
    THighlighterAttributes* attributeAttri_;
    THighlighterAttributes* namespaceAttributeAttri_;
    THighlighterAttributes* attributeValueAttri_;
    THighlighterAttributes* namespaceAttributeValueAttri_;
    THighlighterAttributes* symbolAttri_;
};

}  // namespace vor
