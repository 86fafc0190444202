// Word boundaries and bracket matching: the queries behind word movement and selection.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

TVorCharSet DefaultWordChars()
{
    TVorCharSet set;
    for (int c = 33; c <= 255; ++c)
        set.set(static_cast<std::size_t>(c));
    // Whatever is not listed here counts as part of a word, including the underscore, '#', '$',
    // '@' and bytes from 128 up. The casts keep such bytes from becoming negative indexes.
    for (const char c : std::string_view("!\"'()*+,-./:;=?[\\]^{|}"))
        set.reset(static_cast<unsigned char>(c));
    return set;
}

TVorCharSet NonWordChars(const TVorCharSet& wordChars)
{
    TVorCharSet set = ~wordChars;
    // NUL is taken out, so a scan for the end of a word does not stop at a zero byte.
    set.reset(0);
    return set;
}

}  // namespace

// In a UTF-8 document every byte of a sequence belongs to a word, so words never end inside one.
TVorCharSet TCustomVorEdit::NonAsciiChars() const noexcept
{
    TVorCharSet set;
    // In other encodings the set stays empty, and high bytes are judged by the highlighter or the
    // defaults alone.
    if (encoding_ == TTextEncoding::Utf8)
        for (std::size_t c = 0x80; c <= 0xFF; ++c)
            set.set(c);
    return set;
}

TVorCharSet TCustomVorEdit::WordChars() const
{
    // The non-ASCII bytes are added after the delimiters are removed, so a delimiter set cannot
    // split a UTF-8 sequence.
    if (highlighter_ != nullptr)
        return (highlighter_->IdentifierChars() & ~highlighter_->WordDelimiterChars()) | NonAsciiChars();
    static const TVorCharSet defaults = DefaultWordChars();
    return defaults | NonAsciiChars();
}

TPoint TCustomVorEdit::NextWordPos() const
{
    const std::int32_t y = caretY_;
    if (y < 1 || y > lines_->Count())
        return CaretXY();
    const std::string_view line = lines_->LineView(y - 1);
    const auto length = static_cast<std::int32_t>(line.size());
    const TVorCharSet word = WordChars();
    const TVorCharSet nonWord = NonWordChars(word);
    std::int32_t x = caretX_;
    if (x < length) {
        // From the start of "foo  bar" the first scan stops at column 4 and the second at 6. The
        // scans give 0 when nothing is found, which ends up as the column just after the line.
        if (word.test(static_cast<unsigned char>(line[static_cast<std::size_t>(x - 1)])))
            x = ScanForCharInSet(line, x, nonWord);
        if (x > 0)
            x = ScanForCharInSet(line, x, word);
        if (x == 0)
            x = length + 1;
        return TPoint{x, y};
    }
    if (y < lines_->Count()) {
        // y is one-based and LineView takes a zero-based index, so this reads the line below. With
        // no word on it, the result is its column 1.
        const std::int32_t first = ScanForCharInSet(lines_->LineView(y), 1, word);
        return TPoint{first > 0 ? first : 1, y + 1};
    }
    return CaretXY();
}

TPoint TCustomVorEdit::PrevWordPos() const
{
    const std::int32_t y = caretY_;
    const std::string_view line = lines_->LineView(y - 1);
    const auto length = static_cast<std::int32_t>(line.size());
    std::int32_t x = std::min(caretX_, length + 1);
    auto previousLineEnd = [&]() {
        return y > 1 ? TPoint{static_cast<std::int32_t>(lines_->LineView(y - 2).size()) + 1, y - 1} : TPoint{1, y};
    };
    if (x <= 1)
        return y > 1 ? previousLineEnd() : CaretXY();
    const TVorCharSet word = WordChars();
    const TVorCharSet nonWord = NonWordChars(word);
    // Column x - 1, index x - 2, is the character before the caret. In "foo bar  " from column 10,
    // this scan goes back over the blanks to 7, and the next finds the blank at 4, so the word
    // starts at 5.
    if (nonWord.test(static_cast<unsigned char>(line[static_cast<std::size_t>(x - 2)])))
        x = ReverseScanForCharInSet(line, x - 1, word);
    if (x > 0)
        return TPoint{ReverseScanForCharInSet(line, x - 1, nonWord) + 1, y};
    return previousLineEnd();
}

TPoint TCustomVorEdit::WordStart() const
{
    const std::string_view line = lines_->LineView(caretY_ - 1);
    std::int32_t x = std::min(caretX_, static_cast<std::int32_t>(line.size()) + 1);
    const TVorCharSet word = WordChars();
    // When the character before the caret is not part of a word, the caret itself is the start. A
    // scan that finds nothing gives 0, and adding 1 makes that column 1.
    if (x > 1 && word.test(static_cast<unsigned char>(line[static_cast<std::size_t>(x - 2)])))
        x = ReverseScanForCharInSet(line, x - 1, NonWordChars(word)) + 1;
    return TPoint{x, caretY_};
}

TPoint TCustomVorEdit::WordEnd() const
{
    const std::string_view line = lines_->LineView(caretY_ - 1);
    // On a non-word character the scan stops at once and the end is the caret, so together with
    // WordStart a caret between blanks yields an empty word.
    const std::int32_t x = ScanForCharInSet(line, caretX_, NonWordChars(WordChars()));
    return TPoint{x > 0 ? x : static_cast<std::int32_t>(line.size()) + 1, caretY_};
}

std::string TCustomVorEdit::WordAtCursor()
{
    const TPoint start = WordStart();
    const TPoint end = WordEnd();
    std::string word;
    if (end.X > start.X)
        word = std::string(lines_->LineView(caretY_ - 1).substr(static_cast<std::size_t>(start.X - 1),
                                                              static_cast<std::size_t>(end.X - start.X)));
    // This is more than a query: the selection anchor moves to the caret, even when no word was
    // found.
    SetSelAnchor(CaretXY());
    return word;
}

std::string TCustomVorEdit::WordAtPosition(TPoint position) const
{
    if (position.Y < 1 || position.Y > lines_->Count())
        return {};
    const std::string_view line = lines_->LineView(position.Y - 1);
    const auto length = static_cast<std::int32_t>(line.size());
    // The column just after the last character is allowed, so a position right behind a word still
    // finds it: in "foo" column 4 gives the whole word.
    if (position.X < 1 || position.X > length + 1)
        return {};
    TVorCharSet identifier;
    if (highlighter_ != nullptr) {
        identifier = highlighter_->IdentifierChars();
    } else {
        // Without a highlighter only ASCII letters count, so digits and underscores end the word
        // here, unlike in WordChars.
        for (int c = 'A'; c <= 'Z'; ++c)
            identifier.set(static_cast<std::size_t>(c)).set(static_cast<std::size_t>(c + 32));
    }
    auto isIdentifier = [&](std::int32_t pos) {
        return identifier.test(static_cast<unsigned char>(line[static_cast<std::size_t>(pos - 1)]));
    };
    std::int32_t end = position.X;
    while (end <= length && isIdentifier(end))
        ++end;
    std::int32_t start = position.X;
    while (start > 1 && isIdentifier(start - 1))
        --start;
    return std::string(line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start)));
}

TPoint TCustomVorEdit::FindMatchingBracket(TPoint position, bool asDisplayColumn)
{
    return FindBracketPartner(position, asDisplayColumn, std::numeric_limits<std::int32_t>::max());
}

TPoint TCustomVorEdit::FindBracketPartner(TPoint position, bool asDisplayColumn, std::int32_t maxLines)
{
    static constexpr char kBrackets[] = "()[]{}<>";
    const std::string_view line = lines_->LineView(position.Y - 1);
    if (position.X < 1 || position.X > static_cast<std::int32_t>(line.size()))
        return TPoint{0, 0};
    const char bracket = line[static_cast<std::size_t>(position.X - 1)];
    const char* found = std::strchr(kBrackets, bracket);
    // strchr also matches the terminating zero of kBrackets, so a NUL in the text has to be turned
    // away separately.
    if (bracket == '\0' || found == nullptr)
        return TPoint{0, 0};
    const auto index = found - kBrackets;
    // The pairs stand side by side, opening one first: '[' has index 2, so the walk goes forward
    // to find index 3, while ']' walks back to find index 2.
    const bool forward = index % 2 == 0;
    const char partner = kBrackets[forward ? index + 1 : index - 1];

    // Brackets inside strings and comments do not count, when a highlighter says where those are:
    // each line's string and comment tokens are found once, as the walk enters the line.
    const THighlighterAttributes* stringAttr = highlighter_ ? highlighter_->DefaultAttribute(arString) : nullptr;
    const THighlighterAttributes* commentAttr = highlighter_ ? highlighter_->DefaultAttribute(arComment) : nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> excludedSpans;  // columns, the end exclusive
    auto findExcluded = [&](std::int32_t lineNo) {
        excludedSpans.clear();
        if (highlighter_ == nullptr)
            return;
        const std::string_view text = lines_->LineView(lineNo - 1);
        // A line without brackets needs no spans, which saves running the highlighter over it.
        if (text.find_first_of(kBrackets) == std::string_view::npos)
            return;
        // The scan resumes from the state at the line's start, so a comment opened on an earlier
        // line is recognised.
        highlighter_->SetRangeState(LineStartRange(lineNo - 1));
        highlighter_->StartLine(text, lineNo - 1);
        while (!highlighter_->AtLineEnd()) {
            const THighlighterAttributes* attribute = highlighter_->TokenAttribute();
            // The null test matters because stringAttr and commentAttr can be null too, and a
            // token without an attribute would then match them.
            if (attribute != nullptr && (attribute == stringAttr || attribute == commentAttr)) {
                const std::int32_t start = highlighter_->TokenStart() + 1;
                excludedSpans.emplace_back(start, start + static_cast<std::int32_t>(highlighter_->TokenText().size()));
            }
            highlighter_->NextToken();
        }
    };
    auto excluded = [&](std::int32_t column) {
        // Tokens come from left to right, so the spans are sorted and the last one starting at or
        // before the column decides. With spans 5 to 9 and 20 to 25, column 7 is excluded and
        // column 9 is not.
        const auto after = std::upper_bound(excludedSpans.begin(), excludedSpans.end(), column,
                                            [](std::int32_t c, const auto& span) { return c < span.first; });
        return after != excludedSpans.begin() && column < std::prev(after)->second;
    };

    std::int32_t depth = 1;
    std::int32_t y = position.Y;
    std::int32_t x = position.X;
    findExcluded(y);
    for (std::int32_t linesLeft = maxLines;;) {
        const std::string_view text = lines_->LineView(y - 1);
        const auto length = static_cast<std::int32_t>(text.size());
        x += forward ? 1 : -1;
        while (forward ? x <= length : x >= 1) {
            const char c = text[static_cast<std::size_t>(x - 1)];
            if ((c == bracket || c == partner) && !excluded(x)) {
                // A further bracket of the starting kind deepens the nesting and a partner closes
                // one level. Other kinds are ignored, so "([)" still matches its round pair.
                depth += c == bracket ? 1 : -1;
                if (depth == 0) {
                    if (!asDisplayColumn)
                        return TPoint{x, y};
                    const auto tabs = std::count(text.begin(), text.begin() + (x - 1), '\t');
                    return TPoint{x + static_cast<std::int32_t>(tabs) * (tabWidth_ - 1), y};
                }
            }
            x += forward ? 1 : -1;
        }
        y += forward ? 1 : -1;
        // The starting line counts towards maxLines, so a limit of 1 keeps the search on that
        // line.
        if (y < 1 || y > lines_->Count() || --linesLeft <= 0)
            return TPoint{0, 0};
        // One step outside the line, because the loop moves x before it reads a character.
        x = forward ? 0 : static_cast<std::int32_t>(lines_->LineView(y - 1).size()) + 1;
        findExcluded(y);
    }
}

}  // namespace vor
