// Every occurrence of the search text marked in the lines on screen.
#include "editor/customvoredit.h"
#include "search/matchinglines.h"
#include "search/regexsearch.h"

namespace vor {

namespace {
constexpr std::uint32_t kMarkStepLimit = 200'000;
}  // namespace

void TCustomVorEdit::MarkMatches(const std::string& pattern, bool regularExpression, bool caseSensitive,
                                 bool wholeWords)
{
    const std::string compiled = regularExpression ? pattern : LiteralPattern(pattern);
    if (compiled == markPattern_ && caseSensitive == markCaseSensitive_ && wholeWords == markWholeWords_)
        return;
    markPattern_ = pattern.empty() ? std::string() : compiled;
    markCaseSensitive_ = caseSensitive;
    markWholeWords_ = wholeWords;
    if (!markRegex_) {
        markRegex_ = std::make_unique<TVorRegexSearch>();
        // A line is searched at every paint: a runaway pattern gives up early and marks less.
        markRegex_->SetStepLimit(kMarkStepLimit);
    }
    if (!markPattern_.empty() && !markRegex_->Compile(markPattern_, caseSensitive, wholeWords, encoding_))
        markPattern_.clear();
    Invalidate();
}

void TCustomVorEdit::ClearMatchMarks()
{
    if (markPattern_.empty())
        return;
    markPattern_.clear();
    Invalidate();
}

void TCustomVorEdit::SetMatchMarkColor(TColor value)
{
    if (value == matchMarkColor_)
        return;
    matchMarkColor_ = value;
    if (!markPattern_.empty())
        Invalidate();
}

void TCustomVorEdit::MarkedMatchesOnLine(std::int32_t line, std::vector<std::pair<std::int32_t, std::int32_t>>& out)
{
    if (!MarksMatches() || line < 1 || line > lines_->Count())
        return;
    // The document's encoding may have changed since the pattern was given; unchanged, this keeps
    // the compiled form.
    if (!markRegex_->Compile(markPattern_, markCaseSensitive_, markWholeWords_, encoding_))
        return;
    const std::string_view text = lines_->LineView(line - 1);
    // A runaway pattern marks what it found before it gave up, and the window keeps painting.
    for (TVorRegexStatus status = markRegex_->Find(text, 0); status == TVorRegexStatus::rsFound;
         status = markRegex_->FindNext(text)) {
        const TVorRegexMatch& match = markRegex_->Match();
        if (match.End > match.Start)
            out.emplace_back(static_cast<std::int32_t>(match.Start) + 1, static_cast<std::int32_t>(match.End) + 1);
    }
}

}  // namespace vor
