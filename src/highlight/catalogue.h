// What the catalogue's languages share beyond the family's scanner: attributes declared as a
// table, with the seven usual properties, and the routine shapes of quoted texts, comments that
// run to a closing mark, numbers, identifiers looked up in a word table, and where on the line a
// token starts.
#pragma once

#include <cstdint>
#include <string_view>

#include "highlight/chartables.h"
#include "highlight/scanner.h"
#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

namespace vor {

// The row of the language's attribute table (`Derived::kAttributes`) that publishes a property,
// found when compiled: naming a property no row publishes does not compile.
template <class Derived>
struct TPublishedRow {
    template <std::size_t N>
    consteval TPublishedRow(const char (&property)[N]) : index(Find(std::string_view(property, N - 1)))  // NOLINT
    {
    }
    static consteval std::size_t Find(std::string_view property)
    {
        for (std::size_t i = 0; i < std::size(Derived::kAttributes); ++i)
            if (Derived::kAttributes[i].property == property)
                return i;
        throw "no row of the attribute table publishes this property";
    }
    static consteval bool Publishes(std::string_view property)
    {
        for (const auto& row : Derived::kAttributes)
            if (row.property == property)
                return true;
        return false;
    }
    std::size_t index;
};

// The common construction of the catalogue's languages: the language declares its attributes in
// `static constexpr TAttributeRow<Kind> kAttributes[]`, which this base creates, registers, binds,
// paints the kinds with and answers the roles with; the seven usual properties exist where a row
// publishes them, the language's others are one-line accessors of `Published`.
template <class Derived, class Kind, class Range = TNoRange>
class TCatalogueScanner : public TScanningHighlighter<Derived, Kind, Range> {
    using TRow = TPublishedRow<Derived>;

public:
    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept
        requires(TRow::Publishes("CommentAttri"))
    {
        return Published("CommentAttri");
    }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept
        requires(TRow::Publishes("IdentifierAttri"))
    {
        return Published("IdentifierAttri");
    }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept
        requires(TRow::Publishes("KeyAttri"))
    {
        return Published("KeyAttri");
    }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept
        requires(TRow::Publishes("NumberAttri"))
    {
        return Published("NumberAttri");
    }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept
        requires(TRow::Publishes("SpaceAttri"))
    {
        return Published("SpaceAttri");
    }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept
        requires(TRow::Publishes("StringAttri"))
    {
        return Published("StringAttri");
    }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept
        requires(TRow::Publishes("SymbolAttri"))
    {
        return Published("SymbolAttri");
    }

protected:
    TCatalogueScanner(const THighlighterInfo& info,
                      const typename TScanningHighlighter<Derived, Kind, Range>::TDispatchTable& dispatch,
                      Range initialRange = Range{})
        : TScanningHighlighter<Derived, Kind, Range>(info, dispatch, initialRange)
    {
        this->CreateAttributes(std::span<const TAttributeRow<Kind>>(Derived::kAttributes));
    }

    // The attribute of the row that publishes the property.
    [[nodiscard]] THighlighterAttributes* Published(TRow row) const noexcept
    {
        return this->AttributeNamed(Derived::kAttributes[row.index].name);
    }

    using TScanningHighlighter<Derived, Kind, Range>::line_;
    using TScanningHighlighter<Derived, Kind, Range>::run_;
    using TScanningHighlighter<Derived, Kind, Range>::tokenPos_;
    using TScanningHighlighter<Derived, Kind, Range>::IsLineBreakOrEnd;
    using TScanningHighlighter<Derived, Kind, Range>::Char;
    using TScanningHighlighter<Derived, Kind, Range>::Current;
    using TScanningHighlighter<Derived, Kind, Range>::tokenKind_;
    using TScanningHighlighter<Derived, Kind, Range>::range_;
    using typename TScanningHighlighter<Derived, Kind, Range>::TScanRoutine;

    // A one-character symbol (two for a double-byte character).
    void SymbolProc() noexcept { this->CharTokenProc(Kind::tokSymbol); }

    // Starts the next token: inside a construct that goes on over lines (`open`) the line's end
    // or break, or else `continuation`; outside one the routine of the character at the position.
    void ContinueOrDispatch(bool open, TScanRoutine continuation)
    {
        tokenPos_ = run_;
        if (!open)
            this->Dispatch();
        else if (!this->LineBreakProc())
            (static_cast<Derived&>(*this).*continuation)();
    }
    // The C family's comments at a slash: two slashes comment the rest of the line, /* opens a
    // block comment marked by `commentRange`; a slash before anything else is a symbol.
    void SlashCommentProc(Range commentRange, Range closedRange, Kind symbol = Kind::tokSymbol)
    {
        if (Char(run_ + 1) == '/') {
            tokenKind_ = Kind::tokComment;
            this->SkipToLineBreak();
        } else if (Char(run_ + 1) == '*') {
            range_ = commentRange;
            run_ += 2;
            BlockCommentProc(closedRange);
        } else {
            this->CharTokenProc(symbol);
        }
    }
    // The rest of a block comment: at */ the range becomes `closedRange`.
    void BlockCommentProc(Range closedRange)
    {
        tokenKind_ = Kind::tokComment;
        if (SkipPast("*/"))
            range_ = closedRange;
    }

    // From the opening quote at the position: whether the text closes on this line. Either way
    // the position ends past the closing quote or at the line's end or break.
    bool SkipQuoted(TQuoteEscape escape) noexcept
    {
        const TShapeEnd end = QuotedEnd(line_, this->lineLength_, run_, escape);
        run_ = end.end;
        return end.closed;
    }
    // The same for a text already open at the position (continued from the line before).
    bool SkipQuotedBody(char delimiter, TQuoteEscape escape) noexcept
    {
        while (!IsLineBreakOrEnd(run_)) {
            const char c = static_cast<char>(Current());
            if (escape == TQuoteEscape::qeBackslash && c == '\\' && !IsLineBreakOrEnd(run_ + 1)) {
                run_ += 2;
                continue;
            }
            ++run_;
            if (c == delimiter) {
                if (escape == TQuoteEscape::qeDoubled && Current() == static_cast<unsigned char>(delimiter)) {
                    ++run_;
                    continue;
                }
                return true;
            }
        }
        return false;
    }
    // Runs past `closer`, or to the line's end or break when it does not come: whether it came.
    bool SkipPast(std::string_view closer) noexcept { return SkipDelimited(line_, this->lineLength_, run_, closer); }
    // Digits with a decimal point and an exponent: the digits, a point unless a second point or a
    // word follows it (1..2, 1.eq.2), an exponent letter, and a sign right after one.
    void SkipDecimalNumber(std::string_view exponentLetters = "Ee") noexcept
    {
        ++run_;
        for (;; ++run_) {
            const unsigned char c = Current();
            if (kDigits[c])
                continue;
            if (c == '.') {
                if (Char(run_ + 1) == '.' || (kAsciiLetters[Char(run_ + 1)] && kAsciiLetters[Char(run_ + 2)]))
                    return;
            } else if (exponentLetters.find(static_cast<char>(c)) == std::string_view::npos &&
                       !((c == '+' || c == '-') && exponentLetters.find(static_cast<char>(Char(run_ - 1))) !=
                                                         std::string_view::npos)) {
                return;
            }
        }
    }
    // A number as the C family writes it: digits, letters, '_' and points, with a sign right after
    // an exponent letter of a decimal number (0x1F, 1.5e-3f, 10UL, 1_000).
    void SkipCNumber() noexcept
    {
        const bool hex = Current() == '0' && (Char(run_ + 1) == 'x' || Char(run_ + 1) == 'X');
        ++run_;
        for (;; ++run_) {
            const unsigned char c = Current();
            if (kIdentChars[c] || (c == '.' && Char(run_ + 1) != '.'))
                continue;
            const unsigned char before = Char(run_ - 1);
            if (!hex && (c == '+' || c == '-') && (before == 'e' || before == 'E'))
                continue;
            return;
        }
    }
    // Runs over the identifier at the position: the word of the table it spells, or null.
    // Words that `accept` refuses are passed over.
    template <class Words, class Accept = TAnyWord>
    const auto* ScanWord(const Words& words, const TCharTable& chars, TLetterCase letterCase, Accept&& accept = {})
    {
        std::int32_t length = 0;
        const auto* word = words.FindRun(line_ + run_, chars, letterCase, length, accept);
        run_ += length;
        return word;
    }
    // Whether only blanks stand before the token on its line.
    [[nodiscard]] bool FirstOnLine() const noexcept
    {
        for (std::int32_t i = 0; i < tokenPos_; ++i)
            if (!IsBlank(Char(i)))
                return false;
        return true;
    }
};

}  // namespace vor
