// Finding and replacing text: the walk over the lines of the search range with the search engine.
#include <utility>

#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "editor/linebufferblocks.h"
#include "editor/searchrun.h"
#include "search/blocksearch.h"
#include "search/editsearch.h"
#include "text/miscprocs.h"

namespace vor {

namespace {
using O = TVorSearchReplaceOption;
}  // namespace

// The working state of one SearchReplaceText call. Each line is searched once; the occurrences are
// then taken from the engine's match list, which a replacement corrects instead of searching the
// line again.
class TCustomVorEdit::TSearchWalk {
public:
    // A kept range replaces the selection or the whole text, and hears where its end went.
    TSearchWalk(TCustomVorEdit& edit, TVorEditSearch& engine, const std::string& search, const std::string& replace,
                TVorSearchReplaceOptions options, TVorSearchRange* keptRange);

    std::int32_t Run();

private:
    // Whether the occurrence from column first to last on the current line lies inside the range.
    [[nodiscard]] bool InSearchRange(std::int32_t first, std::int32_t last) const noexcept;
    // Selects the occurrence at column p of the current line and replaces it as asked; false when
    // the walk ends there.
    bool HandleOccurrence(std::int32_t p);
    void Replace(std::int32_t p);
    // The next line from line_ on in the direction of the walk that may hold an occurrence,
    // found by the block search where the pattern allows it; outside the range when none may.
    [[nodiscard]] std::int32_t NextCandidate();
    void Finish();

    TCustomVorEdit& edit_;
    TVorEditSearch& engine_;
    const std::string& search_;
    const std::string& replace_;
    const std::int32_t searchLength_;
    const std::int32_t replaceLength_;
    const bool backwards_;
    TSearchRun run_;
    TVorSearchRange* keptRange_;
    TPoint start_;
    TPoint end_;
    std::int32_t line_ = 0;
    std::int32_t result_ = 0;
    TVorLineBufferBlocks blocks_;
    TVorBlockSearch blockSearch_;
};

TCustomVorEdit::TSearchWalk::TSearchWalk(TCustomVorEdit& edit, TVorEditSearch& engine, const std::string& search,
                                         const std::string& replace, TVorSearchReplaceOptions options,
                                         TVorSearchRange* keptRange)
    : edit_(edit),
      engine_(engine),
      search_(search),
      replace_(replace),
      searchLength_(static_cast<std::int32_t>(search.size())),
      replaceLength_(static_cast<std::int32_t>(replace.size())),
      backwards_(options.Contains(O::sroBackwards)),
      run_(edit, options),
      keptRange_(keptRange),
      blocks_(*edit.lines_)
{
    const TVorSearchRange bounds = edit.SearchBounds(options, keptRange);
    start_ = bounds.Start;
    end_ = bounds.End;
    line_ = backwards_ ? end_.Y : start_.Y;

    engine.SetCaseSensitive(options.Contains(O::sroMatchCase));
    engine.SetWholeWordOnly(options.Contains(O::sroWholeWord));
    engine.SetEncoding(edit.Encoding());
    engine.SetPattern(search);
    if (blockSearch_.Prepare(search, engine.WidestFold())) {
        const std::int64_t total = static_cast<std::int64_t>(end_.Y) - start_.Y + 1;
        blockSearch_.OnProgress = [this, total](std::int32_t index) {
            const std::int64_t line = index + 1;
            return run_.Progress(backwards_ ? end_.Y - line + 1 : line - start_.Y, total);
        };
    }
}

std::int32_t TCustomVorEdit::TSearchWalk::Run()
{
    run_.Begin();
    try {
        const std::int32_t step = backwards_ ? -1 : 1;
        for (; (line_ = NextCandidate()) >= start_.Y && line_ <= end_.Y; line_ += step) {
            std::int32_t n = engine_.FindAllInLine(edit_.lines_->LineView(line_ - 1));
            std::int32_t index = backwards_ ? engine_.MatchCount() - 1 : 0;
            for (; n > 0; --n, index += step) {
                if (!HandleOccurrence(engine_.MatchAt(index))) {
                    Finish();
                    return result_;
                }
            }
        }
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
    return result_;
}

std::int32_t TCustomVorEdit::TSearchWalk::NextCandidate()
{
    if (!blockSearch_.Prepared() || line_ < start_.Y || line_ > end_.Y)
        return line_;
    // Lines are 1-based here and 0-based in the buffer.
    if (backwards_)
        return blockSearch_.PreviousLine(blocks_, start_.Y - 1, line_ - 1) + 1;
    return blockSearch_.NextLine(blocks_, line_ - 1, end_.Y - 1) + 1;
}

bool TCustomVorEdit::TSearchWalk::InSearchRange(std::int32_t first, std::int32_t last) const noexcept
{
    switch (edit_.selectionMode_) {
    case TVorSelectionMode::smNormal:
        return !((line_ == start_.Y && first < start_.X) || (line_ == end_.Y && last > end_.X));
    case TVorSelectionMode::smLine:
        // A kept range holds whole lines already, and may begin at the caret.
        return keptRange_ != nullptr ? !((line_ == start_.Y && first < start_.X) || (line_ == end_.Y && last > end_.X))
                                     : true;
    case TVorSelectionMode::smColumn:
        return edit_.InSearchColumns(start_, end_, line_, first, last);
    }
    return true;
}

bool TCustomVorEdit::TSearchWalk::HandleOccurrence(std::int32_t p)
{
    const std::int32_t y = line_;
    if (!InSearchRange(p, p + searchLength_))
        return true;
    ++result_;
    run_.Select(TPoint{p, y}, TPoint{p + searchLength_, y});
    if (!run_.Replaces())
        return false;
    const TVorReplaceAction action = run_.Decide(search_, replace_, TPoint{p, y});
    if (action == TVorReplaceAction::raCancel)
        return false;
    if (action != TVorReplaceAction::raSkip)
        Replace(p);
    return run_.ReplacesAll();
}

void TCustomVorEdit::TSearchWalk::Replace(std::int32_t p)
{
    // An occurrence is a run of characters on one line, whatever the selection mode: in line mode
    // the selection's own mode would replace the whole line.
    {
        TSelectionModeScope normal(edit_, TVorSelectionMode::smNormal);
        edit_.ReplaceSelectionRecorded(replace_);
    }
    ++edit_.lastReplaceCount_;
    // Backwards the occurrences still to come lie left of the change and keep their columns.
    if (backwards_)
        return;
    edit_.PlaceCaret(TPoint{p + replaceLength_, edit_.caretY_}, true);
    if (searchLength_ != replaceLength_)
        engine_.ShiftMatches(p, searchLength_ - replaceLength_);
    // The range end follows the changed line. The caret stays behind the replacement with
    // nothing selected: a selection up to the range end would be lost to the next keystroke.
    if (edit_.selectionMode_ != TVorSelectionMode::smColumn && edit_.caretY_ == end_.Y)
        end_.X += replaceLength_ - searchLength_;
}

void TCustomVorEdit::TSearchWalk::Finish()
{
    if (keptRange_ != nullptr)
        keptRange_->End = end_;
    run_.Finish();
}

TCustomVorEdit::TSearchRun::TSearchRun(TCustomVorEdit& edit, TVorSearchReplaceOptions options)
    : edit_(edit),
      caret_(edit.CaretXY()),
      anchor_(edit.SelAnchor()),
      head_(edit.SelHead()),
      backwards_(options.Contains(O::sroBackwards)),
      prompt_(options.Contains(O::sroPrompt)),
      // Read-only text is searched but never changed.
      replaceOne_(options.Contains(O::sroReplace) && !edit.readOnly_),
      replaceAll_(options.Contains(O::sroReplaceAll) && !edit.readOnly_)
{
}

void TCustomVorEdit::TSearchRun::Begin()
{
    if (Replaces())
        SeparateUndoGroup();
    if (replaceAll_) {
        edit_.BeginUpdateLock();
        if (!prompt_) {
            edit_.undoList_->BeginBlock();
            undoBlockOpen_ = true;
        }
    }
}

void TCustomVorEdit::TSearchRun::Select(TPoint first, TPoint last)
{
    edit_.SetSelAnchor(first);
    // Column 1 first, so a window scrolled sideways comes back to the line's start; a line outside
    // the window comes to its middle.
    edit_.caretX_ = 1;
    edit_.caretY_ = first.Y;
    edit_.EnsureCaretVisible(true);
    edit_.SetSelHead(last);
    edit_.PlaceCaret(last, true);
    if (backwards_)
        edit_.PlaceCaret(edit_.SelFirst(), true);
}

TVorReplaceAction TCustomVorEdit::TSearchRun::Decide(const std::string& search, const std::string& replace, TPoint at)
{
    TVorReplaceAction action = TVorReplaceAction::raReplace;
    if (prompt_ && edit_.OnReplaceText) {
        action = edit_.AskReplaceAction(search, replace, at.Y, at.X);
        if (action == TVorReplaceAction::raCancel) {
            edit_.lastSearchCancelled_ = true;
            return action;
        }
    }
    if (action == TVorReplaceAction::raReplaceAll) {
        if (!replaceAll_) {
            replaceAll_ = true;
            edit_.BeginUpdateLock();
        }
        prompt_ = false;
        edit_.undoList_->BeginBlock();
        undoBlockOpen_ = true;
    }
    return action;
}

void TCustomVorEdit::TSearchRun::SeparateUndoGroup()
{
    if (edit_.HasOption(TVorEditorOption::eoGroupUndo))
        edit_.undoList_->AddGroupBreak();
}

bool TCustomVorEdit::TSearchRun::Progress(std::int64_t done, std::int64_t total)
{
    if (edit_.lastReplaceCount_ == 0)
        return edit_.TellSearchProgress(done, total);
    // Once text has changed the run goes on to its end: stopping half-way would leave the text
    // half replaced, and the undo list may not hold every replacement to give it back.
    if (edit_.OnSearchProgress) {
        bool ignored = false;
        edit_.OnSearchProgress(&edit_, done, total, ignored);
    }
    return true;
}

void TCustomVorEdit::TSearchRun::Finish()
{
    // The block first: ending the lock reports the status, and a handler may raise.
    if (undoBlockOpen_)
        edit_.undoList_->EndBlock();
    if (Replaces())
        SeparateUndoGroup();
    if (edit_.lastSearchStopped_) {
        // Without a selection the anchor may lie anywhere; the caret is what counts.
        if (anchor_ == head_)
            edit_.SetCaretAndSelection(caret_, caret_, caret_);
        else
            edit_.SetCaretAndSelection(caret_, anchor_, head_);
    }
    if (replaceAll_)
        edit_.EndUpdateLock();
}

std::int32_t TCustomVorEdit::SearchReplaceText(const std::string& search, const std::string& replace,
                                              TVorSearchReplaceOptions options)
{
    return SearchIn(search, replace, options, nullptr);
}

std::int32_t TCustomVorEdit::SearchReplaceText(const std::string& search, const std::string& replace,
                                              TVorSearchReplaceOptions options, TVorSearchRange& range)
{
    return SearchIn(search, replace, options, &range);
}

std::int32_t TCustomVorEdit::SearchIn(const std::string& search, const std::string& replace,
                                      TVorSearchReplaceOptions options, TVorSearchRange* keptRange)
{
    if (OnSearchEngineOverride)
        OnSearchEngineOverride(searchEngine_);
    if (searchEngine_ == nullptr) {
        if (!ownSearchEngine_)
            ownSearchEngine_ = std::make_unique<TVorEditSearch>();
        searchEngine_ = ownSearchEngine_.get();
    }
    lastReplaceCount_ = 0;
    lastSearchCancelled_ = false;
    lastSearchStopped_ = false;
    if (search.empty())
        return 0;
    if (options.Contains(O::sroRegularExpression))
        return SearchRegex(search, replace, options, keptRange);
    TSearchWalk walk(*this, *searchEngine_, search, replace, options, keptRange);
    return walk.Run();
}

TVorSearchRange TCustomVorEdit::SearchBounds(TVorSearchReplaceOptions options, const TVorSearchRange* keptRange) const
{
    const bool backwards = options.Contains(O::sroBackwards);
    TVorSearchRange range;
    if (keptRange != nullptr) {
        range = *keptRange;
        const TPoint caret = CaretXY();
        const bool inside = EarlierPoint(range.Start, caret) == range.Start && LaterPoint(caret, range.End) == range.End;
        if (!options.Contains(O::sroEntireScope) && inside) {
            if (backwards)
                range.End = caret;
            else
                range.Start = caret;
        }
    } else if (options.Contains(O::sroSelectedOnly) && HasSelection()) {
        range = SelectionSearchRange();
    } else {
        range.Start = TPoint{1, 1};
        range.End.Y = lines_->Count();
        range.End.X = LineLength(range.End.Y) + 1;
        if (!options.Contains(O::sroEntireScope)) {
            if (backwards)
                range.End = CaretXY();
            else
                range.Start = CaretXY();
        }
    }
    return range;
}

bool TCustomVorEdit::InSearchColumns(TPoint start, TPoint end, std::int32_t line, std::int32_t first,
                                     std::int32_t last) const
{
    if (encoding_ == TTextEncoding::Utf8) {
        // The block's display columns, found again on the occurrence's line.
        const std::int32_t left = LogicalToDisplay(start).X;
        const std::int32_t right = LogicalToDisplay(end).X;
        return (LogicalToDisplay(TPoint{first, line}).X >= left && LogicalToDisplay(TPoint{last, line}).X <= right) ||
               right <= left;
    }
    // An empty column range limits nothing.
    return (first >= start.X && last <= end.X) || end.X <= start.X;
}

TVorSearchRange TCustomVorEdit::SelectionSearchRange() const
{
    TVorSearchRange range{SelFirst(), SelLast()};
    if (selectionMode_ == TVorSelectionMode::smLine) {
        range.Start.X = 1;
        range.End.X = LineLength(range.End.Y) + 1;
    } else if (selectionMode_ == TVorSelectionMode::smColumn && encoding_ == TTextEncoding::Utf8) {
        // Each end stays on its line; the display columns come in order.
        const std::int32_t start = LogicalToDisplay(range.Start).X;
        const std::int32_t end = LogicalToDisplay(range.End).X;
        if (end < start) {
            range.Start.X = DisplayToLogical(TPoint{end, range.Start.Y}).X;
            range.End.X = DisplayToLogical(TPoint{start, range.End.Y}).X;
        }
    } else if (selectionMode_ == TVorSelectionMode::smColumn && range.End.X < range.Start.X) {
        std::swap(range.Start.X, range.End.X);
    }
    return range;
}

TVorReplaceAction TCustomVorEdit::AskReplaceAction(const std::string& search, const std::string& replace,
                                                   std::int32_t line, std::int32_t column)
{
    TVorReplaceAction action = TVorReplaceAction::raCancel;
    if (OnReplaceText)
        OnReplaceText(this, search, replace, line, column, action);
    return action;
}

}  // namespace vor
