// A small highlighter for editor tests: "{" opens a comment that "}" closes, across lines; it
// counts the lines it scans so tests can see how far a rescan went.
#pragma once

#include <string>

#include "highlight/highlighter.h"

namespace vor::testing {

class CommentHighlighter : public TCustomHighlighter {
public:
    CommentHighlighter()
    {
        comment_ = AddAttribute("Comment", TFontStyles{TFontStyle::fsItalic});
        text_ = AddAttribute("Text");
        BindAttributeChanges();
    }

    int linesScanned = 0;
    int tokensRead = 0;
    // Whether it may go on from inside a line: its range state is all it keeps between tokens.
    bool resumable = false;

    THighlighterAttributes* DefaultAttribute(int role) const override
    {
        return role == arComment ? comment_ : nullptr;
    }
    bool AtLineEnd() const override { return atEnd_; }
    std::int32_t RangeState() const override { return inComment_ ? 1 : 0; }
    std::string_view TokenText() const override
    {
        return std::string_view(LineChars() + start_, static_cast<std::size_t>(pos_ - start_));
    }
    THighlighterAttributes* TokenAttribute() const override
    {
        return atEnd_ ? nullptr : (tokenIsComment_ ? comment_ : text_);
    }
    int TokenKind() const override { return atEnd_ ? 0 : (tokenIsComment_ ? 1 : 2); }
    std::int32_t TokenStart() const override { return start_; }
    void SetRangeState(std::int32_t value) override { inComment_ = value == 1; }
    void ResetRangeState() override { inComment_ = false; }
    void StartLine(std::string_view line, std::int32_t) override
    {
        ++linesScanned;
        KeepLine(line);
        pos_ = 0;
        atEnd_ = false;
        NextToken();
    }
    bool CanResumeInLine() const override { return resumable; }
    void ResumeLine(std::string_view line, std::int32_t, std::int32_t offset, std::int32_t state) override
    {
        KeepLine(line);
        pos_ = offset;
        inComment_ = state == 1;
        atEnd_ = false;
        NextToken();
    }
    // One token per character, so every position has an attribute of its own.
    void NextToken() override
    {
        ++tokensRead;
        start_ = pos_;
        if (pos_ >= LineLength()) {
            atEnd_ = true;
            return;
        }
        const char c = LineChars()[pos_++];
        if (c == '{')
            inComment_ = true;
        tokenIsComment_ = inComment_;
        if (c == '}')
            inComment_ = false;
    }

private:
    THighlighterAttributes* comment_;
    THighlighterAttributes* text_;
    bool inComment_ = false;
    bool tokenIsComment_ = false;
    bool atEnd_ = false;
    std::int32_t pos_ = 0;
    std::int32_t start_ = 0;
};

}  // namespace vor::testing
