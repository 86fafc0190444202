// Tab and back-tab, block indentation and unindentation, and the case commands.
#include <algorithm>
#include <optional>

#include "base/codepage.h"
#include "base/utf8.h"
#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

bool IsBlankOrTab(char c) noexcept { return c == ' ' || c == '\t'; }

unsigned char ToggledCase(unsigned char c)
{
    const unsigned char upper = codepage::CharUpper(c);
    return upper == c ? codepage::CharLower(c) : upper;
}

// Puts the caret back where a command found it, also when the command fails.
class TCaretReturn {
public:
    TCaretReturn(TCustomVorEdit& edit, TPoint& position) noexcept : edit_(edit), position_(position) {}
    ~TCaretReturn() { edit_.PlaceCaret(position_, true); }
    TCaretReturn(const TCaretReturn&) = delete;
    TCaretReturn& operator=(const TCaretReturn&) = delete;

private:
    TCustomVorEdit& edit_;
    TPoint& position_;
};

// How many leading characters unindenting takes from a line: one tab, or up to a tab width of
// blanks where a tab, once taken, ends the run.
std::int32_t UnindentWidth(std::string_view line, std::int32_t tabWidth) noexcept
{
    if (!line.empty() && line.front() == '\t')
        return 1;
    std::int32_t count = 0;
    while (count < tabWidth && count < static_cast<std::int32_t>(line.size()) &&
           IsBlankOrTab(line[static_cast<std::size_t>(count)])) {
        if (line[static_cast<std::size_t>(count++)] == '\t')
            break;
    }
    return count;
}

}  // namespace

// ---- block indentation ----

// A selection ending at column 1 of a line does not include that line.
void TCustomVorEdit::BlockIndent()
{
    if (!HasSelection())
        return;
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    const TPoint caret = CaretXY();
    const bool spaces = HasOption(TVorEditorOption::eoTabsToSpaces);
    const std::int32_t lastLine = last.X == 1 ? last.Y - 1 : last.Y;
    const std::int32_t caretX = last.X == 1 ? 1 : caret.X + (spaces ? IndentStep() : 1);
    const std::string unit = spaces ? std::string(static_cast<std::size_t>(IndentStep()), ' ') : std::string("\t");
    const auto width = static_cast<std::int32_t>(unit.size());
    std::string text = unit;
    for (std::int32_t y = first.Y + 1; y <= lastLine; ++y)
        text += "\r\n" + unit;
    const TPoint newFirst{first.X + width, first.Y};
    const TPoint newLast{last.X + width, last.Y};
    {
        TSelectionModeScope mode(*this, selectionMode_);
        TUndoBlock block(*undoList_);
        undoList_->AddChange(TChangeKind::ckIndent, first, last, std::string(), TVorSelectionMode::smColumn);
        InsertColumnBlock(TPoint{1, first.Y}, TPoint{1, first.Y}, text, true);
        undoList_->AddChange(TChangeKind::ckIndent, newFirst, newLast, std::string(), TVorSelectionMode::smColumn);
    }
    SetCaretAndSelection(TPoint{caretX, caret.Y}, newFirst, newLast);
}

void TCustomVorEdit::BlockUnindent()
{
    if (!HasSelection())
        return;
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    const TPoint caret = CaretXY();
    const std::int32_t lastLine = last.X == 1 ? last.Y - 1 : last.Y;
    std::int32_t caretX = caret.X;
    std::string removed;
    for (std::int32_t y = first.Y; y <= lastLine; ++y) {
        const std::string_view line = lines_->LineView(y - 1);
        const std::int32_t count = UnindentWidth(line, IndentStep());
        if (y > first.Y)
            removed += "\r\n";
        removed += line.substr(0, static_cast<std::size_t>(count));
        if (y == caret.Y && caretX != 1)
            caretX -= count;
    }
    std::int32_t firstWidth = 0;
    std::int32_t lastWidth = 0;
    if (removed.find_first_not_of("\r\n") != std::string::npos) {
        const std::vector<std::string_view> pieces = SplitAtLineBreaks(removed);
        for (const std::string_view piece : pieces) {
            if (piece.empty())
                continue;
            if (firstWidth == 0)
                firstWidth = static_cast<std::int32_t>(piece.size());
            lastWidth = static_cast<std::int32_t>(piece.size());
        }
        RemoveLeadingPieces(first.Y, pieces);
        undoList_->AddChange(TChangeKind::ckUnindent, first, last, removed, TVorSelectionMode::smColumn);
    }
    SetCaretAndSelection(TPoint{caretX, caret.Y}, TPoint{first.X - firstWidth, first.Y},
                         TPoint{last.X - lastWidth, last.Y});
}

void TCustomVorEdit::RemoveLeadingPieces(std::int32_t firstLine, const std::vector<std::string_view>& pieces)
{
    TLinesUpdate bracket(*lines_);
    std::int32_t y = firstLine;
    for (const std::string_view piece : pieces) {
        const std::string_view line = lines_->LineView(y - 1);
        if (!piece.empty() && y <= lines_->Count())
            lines_->Put(y - 1, std::string(line.substr(std::min(piece.size(), line.size()))));
        ++y;
    }
}

// ---- tab and back-tab ----

// With smart tabs, the text that moves the caret to below the reference word, which starts
// `distance` characters right of column `from` of line `line`: tabs as far as tab stops reach,
// then blanks.
std::string TCustomVorEdit::SmartTabText(std::int32_t distance, std::int32_t from, std::int32_t line) const
{
    const std::int32_t column = LogicalToDisplay(CaretXY()).X;
    std::int32_t gap = LogicalToDisplay(TPoint{from + distance, line}).X - column;
    const std::int32_t toStop = tabWidth_ - (column - 1) % tabWidth_;
    std::string text;
    if (gap >= toStop) {
        text += '\t';
        gap -= toStop;
        text.append(static_cast<std::size_t>(gap / tabWidth_), '\t');
        gap %= tabWidth_;
    }
    text.append(static_cast<std::size_t>(std::max(gap, 0)), ' ');
    return text.empty() ? std::string("\t") : text;
}

void TCustomVorEdit::TabKey()
{
    const bool coversLines = SelectionCoversLineFromStart();
    if (HasOption(TVorEditorOption::eoTabIndent) && (HasMultiLineSelection() || coversLines)) {
        BlockIndent();
        if (coversLines)
            (selAnchor_.X < selHead_.X ? selAnchor_ : selHead_).X = 1;
        return;
    }
    const bool spaces = HasOption(TVorEditorOption::eoTabsToSpaces);
    const std::int32_t y = caretY_;
    // The distance to the start of the next word on the nearest line above that reaches the caret.
    std::int32_t distance = 0;
    std::int32_t from = 0;
    std::int32_t reference = 0;
    if (HasOption(TVorEditorOption::eoSmartTabs) && y > 1 && y - 1 < lines_->Count()) {
        const std::int32_t column = LogicalToDisplay(CaretXY()).X;
        for (std::int32_t j = y - 1; j >= 1 && reference == 0; --j) {
            const std::string_view line = lines_->LineView(j - 1);
            const std::int32_t p = DisplayToLogical(TPoint{column, j}).X;
            if (static_cast<std::int32_t>(line.size()) < p)
                continue;
            auto i = static_cast<std::size_t>(p - 1);
            while (i < line.size() && !IsBlankOrTab(line[i]))
                ++i;
            while (i < line.size() && IsBlankOrTab(line[i]))
                ++i;
            distance = static_cast<std::int32_t>(i) - (p - 1);
            from = p;
            reference = j;
        }
    }
    if (distance == 0)
        distance = spaces ? IndentStep() - (caretX_ - 1) % IndentStep() : tabWidth_;

    TUndoBlock block(*undoList_);
    if (HasSelection())
        DeleteSelectionAsReplaced();
    const TPoint start = CaretXY();
    std::string text = "\t";
    if (spaces)
        text.assign(static_cast<std::size_t>(distance), ' ');
    else if (HasOption(TVorEditorOption::eoSmartTabs) && reference > 0)
        text = SmartTabText(distance, from, reference);
    InsertTextRecorded(TVorSelectionMode::smNormal, text);
    TTemporaryOption pastEol(*this, TVorEditorOption::eoScrollPastEol, true);
    const TPoint end{start.X + static_cast<std::int32_t>(text.size()), start.Y};
    // Blanks trimmed off the line's end still move the caret: a limit that follows the longest
    // line makes room for it.
    if (HasOption(TVorEditorOption::eoAutoSizeMaxLeftChar) && end.X >= maxLeftChar_)
        SetMaxLeftChar(end.X + 1);
    PlaceCaret(end, true);
    EnsureCaretVisible();
}

void TCustomVorEdit::BackTabKey()
{
    if (HasOption(TVorEditorOption::eoTabIndent) && (HasMultiLineSelection() || SelectionCoversLineFromStart())) {
        BlockUnindent();
        return;
    }
    const TPoint caret = CaretXY();
    const std::int32_t x = caret.X;
    const std::int32_t y = caret.Y;
    std::int32_t target = x;
    if (x != 1 && HasOption(TVorEditorOption::eoSmartTabs) && y > 1 && y - 1 < lines_->Count()) {
        // The start of the word left of the caret's column on the nearest line above reaching it.
        for (std::int32_t j = y - 1; j >= 1; --j) {
            const std::string_view line = lines_->LineView(j - 1);
            if (static_cast<std::int32_t>(line.size()) < x - 1)
                continue;
            std::int32_t i = x - 1;
            while (i > 1 && line[static_cast<std::size_t>(i - 1)] == ' ')
                --i;
            while (i > 1 && line[static_cast<std::size_t>(i - 2)] != ' ')
                --i;
            target = i;
            break;
        }
    }
    const std::string_view line = lines_->LineView(y - 1);
    const auto beyond = [&line](std::int32_t column) { return column > static_cast<std::int32_t>(line.size()); };
    const auto at = [&line](std::int32_t column) { return line[static_cast<std::size_t>(column - 1)]; };
    if (target == x) {
        // Column 1 has no tab stop before it to walk back to.
        const std::int32_t stop = std::max((x - 2) / IndentStep() * IndentStep() + 1, 1);
        while (target > stop && (beyond(target - 1) || at(target - 1) == ' '))
            --target;
        // A tab left of the caret is one step back by itself.
        if (target == x && x > 1 && !beyond(x - 1) && at(x - 1) == '\t')
            --target;
    }
    // Back-tab takes back white space only: the word start found above may lie left of text.
    std::int32_t white = x;
    while (white > target && (beyond(white - 1) || at(white - 1) == ' ' || at(white - 1) == '\t'))
        --white;
    target = white;
    if (target == x)
        return;
    DeleteSpanRecorded(TChangeKind::ckDeleteCaretAtStart, TPoint{target, y}, caret);
    PlaceCaret(TPoint{target, y}, true);
}

// ---- case ----

// The word at the caret, selected in normal mode: in line mode the same span would be the line.
std::string TCustomVorEdit::MapCase(std::string_view text, unsigned char (*map)(unsigned char)) const
{
    if (encoding_ == TTextEncoding::Utf8)
        return utf8::MapCase(text, map);
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return result;
}

void TCustomVorEdit::ChangeCase(TVorEditorCommand command)
{
    TPoint caret = CaretXY();
    TCaretReturn back(*this, caret);
    TSelectionModeScope normal(*this, TVorSelectionMode::smNormal);
    std::string word = WordAtCursor();
    if (command == ecUpperCase) {
        word = MapCase(word, codepage::CharUpper);
    } else if (command == ecLowerCase || !word.empty()) {
        word = MapCase(word, codepage::CharLower);
        if (command == ecTitleCase) {
            const auto first = static_cast<std::size_t>(charsteps::NextChar(word, 1, encoding_) - 1);
            word.replace(0, first, MapCase(std::string_view(word).substr(0, first), codepage::CharUpper));
        }
    }
    SetSelAnchor(WordStart());
    SetSelHead(WordEnd());
    ReplaceSelectionRecorded(word);
    SetSelAnchor(CaretXY());
}

// Without a selection it toggles the character at the caret and steps right, so repeating the
// command walks along the text.
void TCustomVorEdit::ToggleCase()
{
    TPoint caret = CaretXY();
    TCaretReturn back(*this, caret);
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    const bool single = SelectedText().empty();
    std::optional<TSelectionModeScope> normal;
    if (single) {
        normal.emplace(*this, TVorSelectionMode::smNormal);
        SetSelAnchor(caret);
        caret.X = charsteps::NextChar(lines_->LineView(caret.Y - 1), caret.X, encoding_);
        SetSelHead(caret);
    }
    ReplaceSelectionRecorded(MapCase(SelectedText(), ToggledCase));
    if (single) {
        SetSelAnchor(CaretXY());
    } else {
        SetSelAnchor(first);
        SetSelHead(last);
    }
}

}  // namespace vor
