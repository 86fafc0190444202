// Finding and replacing with a regular expression: matches of any length, over many lines when
// the pattern asks for line breaks, each replacement worked out from the match's groups.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "editor/linebufferblocks.h"
#include "editor/searchrun.h"
#include "search/blocksearch.h"
#include "search/editsearch.h"
#include "search/matchinglines.h"
#include "search/regexsearch.h"

namespace vor {

namespace {
using O = TVorSearchReplaceOption;

// Where a text ends when it is put in at start.
TPoint EndOfInserted(TPoint start, std::string_view text) noexcept
{
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos)
        return TPoint{start.X + static_cast<std::int32_t>(text.size()), start.Y};
    return TPoint{static_cast<std::int32_t>(text.size() - lastBreak), start.Y + static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'))};
}

}  // namespace

// The lines are matched as they were when the walk began: one line at a time, or all lines of the
// range joined by LF when the pattern spans lines. Positions found in that text are carried over
// the replacements made before them by an anchor: the end of the last replaced match, then and now.
class TCustomVorEdit::TRegexWalk {
public:
    TRegexWalk(TCustomVorEdit& edit, TVorRegexSearch& regex, const std::string& replace,
               TVorSearchReplaceOptions options, TVorSearchRange* keptRange);
    std::int32_t Run();

private:
    // Lines first..last of the text as it was, joined by LF, with the part of them in the range.
    struct TSegment {
        std::int32_t FirstLine = 0;
        std::string Text;
        std::vector<std::size_t> LineStarts;
        std::size_t From = 0;
        std::size_t To = 0;
    };
    [[nodiscard]] TSegment ReadSegment(std::int32_t first, std::int32_t last) const;
    // The position of a segment offset in the text as it was.
    [[nodiscard]] static TPoint PointOf(const TSegment& segment, std::size_t offset) noexcept;
    // The same position in the text as it is now.
    [[nodiscard]] TPoint Now(TPoint then) const noexcept;
    // Every segment in walking order, as lines first..last.
    template <class Visit>
    bool ForEachSegment(Visit&& visit);
    // False when the walk ends at this segment.
    bool WalkForwards(const TSegment& segment);
    bool WalkBackwards(const TSegment& segment);
    [[nodiscard]] bool Acceptable(const TSegment& segment, const TVorRegexMatch& match) const noexcept;
    // Selects the match and replaces it as asked; false when the walk ends there.
    bool HandleMatch(const TSegment& segment, const TVorRegexMatch& match, const std::string& replacement);
    // The replacement for the match just found; none is needed when nothing is replaced.
    [[nodiscard]] std::string Replacement(const TSegment& segment) const;
    // Throws, having changed nothing, when some part of the range is too complex for the pattern.
    void CheckWholeRange();
    void Finish();

    TCustomVorEdit& edit_;
    TVorRegexSearch& regex_;
    const std::string& replace_;
    const bool backwards_;
    TSearchRun run_;
    TVorSearchRange* keptRange_;
    TPoint start_;
    TPoint end_;
    // A plain find from the caret passes over an empty match just there, which it found last time.
    TPoint emptyNotAt_{0, 0};
    bool anchored_ = false;
    TPoint anchorThen_;
    TPoint anchorNow_;
    std::int32_t result_ = 0;
};

TCustomVorEdit::TRegexWalk::TRegexWalk(TCustomVorEdit& edit, TVorRegexSearch& regex, const std::string& replace,
                                       TVorSearchReplaceOptions options, TVorSearchRange* keptRange)
    : edit_(edit),
      regex_(regex),
      replace_(replace),
      backwards_(options.Contains(O::sroBackwards)),
      run_(edit, options),
      keptRange_(keptRange)
{
    const TVorSearchRange bounds = edit.SearchBounds(options, keptRange);
    start_ = bounds.Start;
    end_ = bounds.End;
    if (!options.Contains(O::sroEntireScope) && !run_.Replaces())
        emptyNotAt_ = edit.CaretXY();
}

TCustomVorEdit::TRegexWalk::TSegment TCustomVorEdit::TRegexWalk::ReadSegment(std::int32_t first,
                                                                             std::int32_t last) const
{
    TSegment segment;
    segment.FirstLine = first;
    for (std::int32_t line = first; line <= last; ++line) {
        if (line > first)
            segment.Text += '\n';
        segment.LineStarts.push_back(segment.Text.size());
        // Lines that come after a replacement have moved by as many lines as it added.
        segment.Text += edit_.lines_->LineView(Now(TPoint{1, line}).Y - 1);
    }
    const auto offsetOf = [&](TPoint p) {
        const std::size_t lineStart = segment.LineStarts[static_cast<std::size_t>(p.Y - first)];
        const std::size_t lineEnd = p.Y == last ? segment.Text.size()
                                                : segment.LineStarts[static_cast<std::size_t>(p.Y - first + 1)] - 1;
        return std::min(lineStart + static_cast<std::size_t>(std::max(p.X, 1) - 1), lineEnd);
    };
    segment.From = first == start_.Y ? offsetOf(start_) : 0;
    segment.To = last == end_.Y ? offsetOf(end_) : segment.Text.size();
    return segment;
}

TPoint TCustomVorEdit::TRegexWalk::PointOf(const TSegment& segment, std::size_t offset) noexcept
{
    const auto after = std::upper_bound(segment.LineStarts.begin(), segment.LineStarts.end(), offset);
    const auto line = static_cast<std::int32_t>(after - segment.LineStarts.begin()) - 1;
    return TPoint{static_cast<std::int32_t>(offset - *(after - 1)) + 1, segment.FirstLine + line};
}

TPoint TCustomVorEdit::TRegexWalk::Now(TPoint then) const noexcept
{
    if (!anchored_)
        return then;
    if (then.Y == anchorThen_.Y)
        return TPoint{anchorNow_.X + then.X - anchorThen_.X, anchorNow_.Y};
    return TPoint{then.X, then.Y + anchorNow_.Y - anchorThen_.Y};
}

template <class Visit>
bool TCustomVorEdit::TRegexWalk::ForEachSegment(Visit&& visit)
{
    if (start_.Y > end_.Y || end_.Y < 1)
        return true;
    if (regex_.SpansLines())
        return visit(start_.Y, end_.Y);
    const std::int32_t step = backwards_ ? -1 : 1;
    const std::int64_t total = static_cast<std::int64_t>(end_.Y) - start_.Y + 1;
    std::int64_t done = 0;
    for (std::int32_t line = backwards_ ? end_.Y : start_.Y; start_.Y <= line && line <= end_.Y; line += step) {
        if (++done % kProgressLines == 0 && !run_.Progress(done, total))
            return false;
        if (!visit(line, line))
            return false;
    }
    return true;
}

std::int32_t TCustomVorEdit::TRegexWalk::Run()
{
    if (run_.Replaces()) {
        CheckWholeRange();
        // Stopped while only looking: nothing has moved or changed yet.
        if (edit_.lastSearchStopped_)
            return 0;
    }
    run_.Begin();
    try {
        ForEachSegment([this](std::int32_t first, std::int32_t last) {
            const TSegment segment = ReadSegment(first, last);
            return backwards_ ? WalkBackwards(segment) : WalkForwards(segment);
        });
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
    return result_;
}

void TCustomVorEdit::TRegexWalk::CheckWholeRange()
{
    ForEachSegment([this](std::int32_t first, std::int32_t last) {
        const TSegment segment = ReadSegment(first, last);
        TVorRegexStatus status = regex_.Find(segment.Text, segment.From);
        while (status == TVorRegexStatus::rsFound && regex_.Match().Start <= segment.To)
            status = regex_.FindNext(segment.Text);
        if (status == TVorRegexStatus::rsTooComplex)
            throw EVorSearchError(kRegexTooComplex);
        return true;
    });
}

bool TCustomVorEdit::TRegexWalk::Acceptable(const TSegment& segment, const TVorRegexMatch& match) const noexcept
{
    if (match.End > segment.To)
        return false;
    // In column mode a match lies on one line, between the block's columns.
    if (edit_.selectionMode_ == TVorSelectionMode::smColumn) {
        const TPoint first = PointOf(segment, match.Start);
        const TPoint last = PointOf(segment, match.End);
        if (first.Y != last.Y || !edit_.InSearchColumns(start_, end_, first.Y, first.X, last.X))
            return false;
    }
    return match.Start != match.End || PointOf(segment, match.Start) != emptyNotAt_;
}

bool TCustomVorEdit::TRegexWalk::WalkForwards(const TSegment& segment)
{
    TVorRegexStatus status = regex_.Find(segment.Text, segment.From);
    for (; status == TVorRegexStatus::rsFound && regex_.Match().Start <= segment.To;
         status = regex_.FindNext(segment.Text)) {
        const TVorRegexMatch match = regex_.Match();
        if (Acceptable(segment, match) && !HandleMatch(segment, match, Replacement(segment)))
            return false;
    }
    if (status == TVorRegexStatus::rsTooComplex)
        throw EVorSearchError(kRegexTooComplex);
    return true;
}

bool TCustomVorEdit::TRegexWalk::WalkBackwards(const TSegment& segment)
{
    // The matches of the segment, last first; the text before them does not move.
    std::vector<std::pair<TVorRegexMatch, std::string>> matches;
    TVorRegexStatus status = regex_.Find(segment.Text, segment.From);
    for (; status == TVorRegexStatus::rsFound && regex_.Match().Start <= segment.To;
         status = regex_.FindNext(segment.Text))
        if (Acceptable(segment, regex_.Match()))
            matches.emplace_back(regex_.Match(), Replacement(segment));
    if (status == TVorRegexStatus::rsTooComplex)
        throw EVorSearchError(kRegexTooComplex);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        if (!HandleMatch(segment, it->first, it->second))
            return false;
    return true;
}

std::string TCustomVorEdit::TRegexWalk::Replacement(const TSegment& segment) const
{
    return run_.Replaces() ? regex_.Expand(replace_, segment.Text) : std::string();
}

bool TCustomVorEdit::TRegexWalk::HandleMatch(const TSegment& segment, const TVorRegexMatch& match,
                                             const std::string& replacement)
{
    const TPoint thenEnd = PointOf(segment, match.End);
    const TPoint first = Now(PointOf(segment, match.Start));
    const TPoint last = Now(thenEnd);
    ++result_;
    run_.Select(first, last);
    if (!run_.Replaces())
        return false;
    const std::string found = segment.Text.substr(match.Start, match.End - match.Start);
    const TVorReplaceAction action = run_.Decide(found, replacement, first);
    if (action == TVorReplaceAction::raCancel)
        return false;
    if (action != TVorReplaceAction::raSkip) {
        {
            TSelectionModeScope normal(edit_, TVorSelectionMode::smNormal);
            edit_.ReplaceSelectionRecorded(replacement);
        }
        ++edit_.lastReplaceCount_;
        const TPoint behind = EndOfInserted(first, replacement);
        edit_.PlaceCaret(behind, true);
        // Backwards the matches still to come lie before the change and keep their places.
        if (!backwards_) {
            anchored_ = true;
            anchorThen_ = thenEnd;
            anchorNow_ = behind;
        }
    }
    return run_.ReplacesAll();
}

void TCustomVorEdit::TRegexWalk::Finish()
{
    if (keptRange_ != nullptr)
        keptRange_->End = Now(end_);
    run_.Finish();
}

std::int64_t TCustomVorEdit::CountMatches(const std::string& search, TVorSearchReplaceOptions options)
{
    lastSearchStopped_ = false;
    if (search.empty())
        return 0;
    TVorRegexSearch regex;
    const bool pattern = options.Contains(O::sroRegularExpression);
    const bool caseSensitive = options.Contains(O::sroMatchCase);
    if (!regex.Compile(pattern ? search : LiteralPattern(search), caseSensitive, options.Contains(O::sroWholeWord),
                       encoding_))
        throw EVorSearchError(regex.Error().Message);
    std::int64_t count = 0;
    const auto countIn = [&](std::string_view text) {
        TVorRegexStatus status = regex.Find(text, 0);
        for (; status == TVorRegexStatus::rsFound; status = regex.FindNext(text))
            ++count;
        if (status == TVorRegexStatus::rsTooComplex)
            throw EVorSearchError(kRegexTooComplex);
    };
    const std::int32_t lines = lines_->Count();
    if (regex.SpansLines()) {
        std::string text;
        for (std::int32_t i = 0; i < lines; ++i) {
            if (i > 0)
                text += '\n';
            text += lines_->LineView(i);
        }
        countIn(text);
        return count;
    }
    TVorBlockSearch blockSearch;
    if (!pattern) {
        TVorEditSearch folds;
        folds.SetCaseSensitive(caseSensitive);
        folds.SetEncoding(encoding_);
        (void)blockSearch.Prepare(BlockSearchPart(search, caseSensitive), folds.WidestFold());
    }
    if (blockSearch.Prepared()) {
        // Only the lines that may hold the text are matched, the others have none.
        blockSearch.OnProgress = [&](std::int32_t line) { return TellSearchProgress(line, lines); };
        const TVorLineBufferBlocks blocks(*lines_);
        for (std::int32_t i = blockSearch.NextLine(blocks, 0, lines - 1); i < lines;
             i = blockSearch.NextLine(blocks, i + 1, lines - 1))
            countIn(lines_->LineView(i));
        return count;
    }
    for (std::int32_t i = 0; i < lines; ++i) {
        if (i % kProgressLines == kProgressLines - 1 && !TellSearchProgress(i, lines))
            break;
        countIn(lines_->LineView(i));
    }
    return count;
}

std::string_view TCustomVorEdit::BlockSearchPart(std::string_view search, bool caseSensitive) const noexcept
{
    if (caseSensitive || encoding_ != TTextEncoding::Utf8)
        return search;
    // Ignoring case, Unicode matches more than the block search folds: letters beyond ASCII, and
    // the Kelvin sign and the long s for k and s. Every match holds each stretch without them.
    const auto folded = [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::strchr("kKsS", c) != nullptr;
    };
    std::string_view longest;
    for (auto from = search.begin(); from != search.end();) {
        const auto to = std::find_if(from, search.end(), folded);
        if (to - from > static_cast<std::ptrdiff_t>(longest.size()))
            longest = std::string_view(&*from, static_cast<std::size_t>(to - from));
        from = to == search.end() ? to : to + 1;
    }
    return longest;
}

bool TCustomVorEdit::TellSearchProgress(std::int64_t done, std::int64_t total)
{
    if (!OnSearchProgress)
        return true;
    bool stop = false;
    OnSearchProgress(this, done, total, stop);
    if (stop)
        lastSearchStopped_ = true;
    return !stop;
}

std::int32_t TCustomVorEdit::SearchRegex(const std::string& pattern, const std::string& replace,
                                         TVorSearchReplaceOptions options, TVorSearchRange* keptRange)
{
    if (!regexEngine_)
        regexEngine_ = std::make_unique<TVorRegexSearch>();
    if (!regexEngine_->Compile(pattern, options.Contains(O::sroMatchCase), options.Contains(O::sroWholeWord),
                               encoding_))
        throw EVorSearchError(regexEngine_->Error().Message);
    TRegexWalk walk(*this, *regexEngine_, replace, options, keptRange);
    return walk.Run();
}

}  // namespace vor
