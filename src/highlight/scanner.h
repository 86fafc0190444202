// The line scanner every language highlighter is built on: the scan state, the 256-entry dispatch
// table with the family's routines for white space, line breaks and the end of the line, and the
// range value carried from line to line.
//
// A language derives as   class TFooHighlighter : public TScanningHighlighter<TFooHighlighter, TFooKind, TFooRange>
// where TFooKind is an enumeration with at least tokNull (the end of the line) and tokSpace, and
// TFooRange its range enumeration (leave it out when the language keeps no state between lines).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "base/codepage.h"
#include "highlight/familyhighlighter.h"
#include "highlight/inlineresume.h"

namespace vor {

// The range of a language without multi-line constructs: always 0.
enum class TNoRange : std::int32_t {};

template <class Derived, class Kind, class Range = TNoRange>
class TScanningHighlighter : public TFamilyHighlighter {
public:
    [[nodiscard]] bool AtLineEnd() const override { return tokenKind_ == Kind::tokNull; }
    [[nodiscard]] std::string_view TokenText() const override
    {
        return {line_ + tokenPos_, static_cast<std::size_t>(run_ - tokenPos_)};
    }
    [[nodiscard]] std::int32_t TokenStart() const override { return tokenPos_; }
    [[nodiscard]] int TokenKind() const override { return static_cast<int>(Self().ReportedKind()); }
    [[nodiscard]] THighlighterAttributes* TokenAttribute() const override
    {
        return KindAttribute(static_cast<int>(Self().ReportedKind()));
    }

    void StartLine(std::string_view line, std::int32_t) override
    {
        KeepLine(line);
        line_ = LineChars();
        lineLength_ = LineLength();
        run_ = 0;
        NextToken();
    }
    // The line's own start runs first: a language may note things there.
    void ResumeLine(std::string_view line, std::int32_t lineIndex, std::int32_t offset, std::int32_t state) override
    {
        if (!CanResumeInLine()) {
            TFamilyHighlighter::ResumeLine(line, lineIndex, offset, state);
            return;
        }
        Self().StartLine(line, lineIndex);
        SetRangeState(state);
        run_ = std::clamp(offset, 0, lineLength_);
        NextToken();
    }
    [[nodiscard]] bool CanResumeInLine() const override { return ResumesInLine(Info().LanguageName); }
    // Languages with multi-line constructs continue them here before dispatching.
    void NextToken() override
    {
        tokenPos_ = run_;
        Dispatch();
    }

    [[nodiscard]] std::int32_t RangeState() const override { return static_cast<std::int32_t>(range_); }
    void SetRangeState(std::int32_t value) override { range_ = static_cast<Range>(value); }
    void ResetRangeState() override { range_ = initialRange_; }

    // The kind TokenKind and TokenAttribute report; a language may report another than it scanned
    // by declaring its own (public) ReportedKind.
    [[nodiscard]] Kind ReportedKind() const noexcept { return tokenKind_; }

protected:
    using TScanRoutine = void (Derived::*)();

    struct TDispatchTable {
        std::array<TScanRoutine, 256> routines{};
        // For a NUL inside the line, which is an ordinary character there.
        TScanRoutine innerNul{};
    };

    // The family's table: 1..32 white space, LF, CR, NUL the end of the line, letters and '_'
    // `ident`, every other character `other` (also taken by a NUL inside the line). A language
    // then sets the characters that have routines of their own.
    static constexpr TDispatchTable FamilyDispatch(TScanRoutine ident, TScanRoutine other)
    {
        TDispatchTable table;
        table.routines.fill(other);
        table.innerNul = other;
        for (int c = 1; c <= 32; ++c)
            table.routines[static_cast<std::size_t>(c)] = &TScanningHighlighter::SpaceProc;
        table.routines[0] = &TScanningHighlighter::EndOfLineProc;
        table.routines['\n'] = &TScanningHighlighter::LineFeedProc;
        table.routines['\r'] = &TScanningHighlighter::CarriageReturnProc;
        for (std::size_t c = 0; c < 256; ++c)
            if (kAsciiLetters[c] || c == '_')
                table.routines[c] = ident;
        return table;
    }

    TScanningHighlighter(const THighlighterInfo& info, const TDispatchTable& dispatch, Range initialRange = Range{})
        : TFamilyHighlighter(info), range_(initialRange), dispatch_(dispatch), initialRange_(initialRange)
    {
    }

    // Scans the token that starts with the character at the position.
    void Dispatch() { (Self().*dispatch_.routines[static_cast<unsigned char>(line_[run_])])(); }

    [[nodiscard]] unsigned char Char(std::int32_t pos) const noexcept { return static_cast<unsigned char>(line_[pos]); }
    [[nodiscard]] unsigned char Current() const noexcept { return Char(run_); }
    // The NUL that ends the line; one inside it is an ordinary character.
    [[nodiscard]] bool IsEnd(std::int32_t pos) const noexcept { return line_[pos] == '\0' && pos >= lineLength_; }
    [[nodiscard]] bool IsLineBreakOrEnd(std::int32_t pos) const noexcept
    {
        return line_[pos] == '\n' || line_[pos] == '\r' || IsEnd(pos);
    }
    // Whether the characters at the position are `text` (which holds no NUL).
    [[nodiscard]] bool LooksAt(std::string_view text) const noexcept
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (line_[run_ + static_cast<std::int32_t>(i)] != text[i])
                return false;  // at the latest at the NUL after the line
        return true;
    }
    // Runs the position over the characters of the table.
    void SkipChars(const TCharTable& chars) noexcept
    {
        while (chars[Current()])
            ++run_;
    }
    // Runs the position to the end of the line or the next line break.
    void SkipToLineBreak() noexcept
    {
        while (!IsLineBreakOrEnd(run_))
            ++run_;
    }

    // The family's routines.
    void EndOfLineProc()
    {
        if (run_ < lineLength_)
            (Self().*dispatch_.innerNul)();
        else
            tokenKind_ = Kind::tokNull;
    }
    void SpaceProc()
    {
        tokenKind_ = Kind::tokSpace;
        do
            ++run_;
        while (IsBlank(Current()));
    }
    void LineFeedProc()
    {
        tokenKind_ = Kind::tokSpace;
        ++run_;
    }
    void CarriageReturnProc()
    {
        tokenKind_ = Kind::tokSpace;
        ++run_;
        if (line_[run_] == '\n')
            ++run_;
    }
    // Scans the end-of-line or line-break token when one is at the position; a construct that
    // goes on over lines calls it first.
    bool LineBreakProc()
    {
        if (line_[run_] == '\n')
            LineFeedProc();
        else if (line_[run_] == '\r')
            CarriageReturnProc();
        else if (IsEnd(run_))
            EndOfLineProc();
        else
            return false;
        return true;
    }
    // A one-character token of the kind; two when it is the lead byte of a double-byte character
    // (never past the line).
    void CharTokenProc(Kind kind) noexcept
    {
        tokenKind_ = kind;
        const bool pair = codepage::IsLeadByte(Current()) && run_ + 1 < lineLength_;
        run_ += pair ? 2 : 1;
    }
    // One character of the kind, two when one of `followers` comes next.
    void PairTokenProc(Kind kind, std::string_view followers) noexcept
    {
        tokenKind_ = kind;
        ++run_;
        if (!IsEnd(run_) && IsAmong(line_[run_], followers))
            ++run_;
    }

    const char* line_ = nullptr;
    std::int32_t lineLength_ = 0;
    std::int32_t run_ = 0;
    std::int32_t tokenPos_ = 0;
    Kind tokenKind_ = Kind::tokNull;
    Range range_;

private:
    [[nodiscard]] Derived& Self() noexcept { return static_cast<Derived&>(*this); }
    [[nodiscard]] const Derived& Self() const noexcept { return static_cast<const Derived&>(*this); }

    const TDispatchTable& dispatch_;
    Range initialRange_;
};

}  // namespace vor
