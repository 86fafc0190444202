// The form's marks of every match: those of the last search until Escape, else those of the word
// the user selected, a moment after the caret came to rest.
#include "app/editorform.h"

#include <QTimer>

#include "editor/customvoredit.h"
#include "search/searchtables.h"

namespace vor {

namespace {

// Long enough not to flicker while the caret moves on, short enough to feel immediate.
constexpr int kWordMarkDelayMs = 350;
// A longer selection is no word worth marking everywhere.
constexpr std::size_t kLongestMarkedWord = 100;

// The selected text when it is one whole word, else nothing.
std::string SelectedWord(const TVorEdit& editor)
{
    if (!editor.HasSelection())
        return {};
    const TPoint first = editor.SelFirst();
    const TPoint last = editor.SelLast();
    if (first.Y != last.Y || editor.SelectionMode() == TVorSelectionMode::smLine)
        return {};
    const std::string_view line = editor.Lines().LineView(first.Y - 1);
    const auto start = static_cast<std::size_t>(first.X - 1);
    const auto end = std::min(static_cast<std::size_t>(last.X - 1), line.size());
    if (start >= end || end - start > kLongestMarkedWord)
        return {};
    const bool utf8 = editor.Encoding() == TTextEncoding::Utf8;
    const auto delimiter = [utf8](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return utf8 ? IsUtf8WordDelimiter(byte) : IsWordDelimiter(byte);
    };
    for (std::size_t i = start; i < end; ++i)
        if (delimiter(line[i]))
            return {};
    if ((start > 0 && !delimiter(line[start - 1])) || (end < line.size() && !delimiter(line[end])))
        return {};
    return std::string(line.substr(start, end - start));
}

}  // namespace

void TEditorForm::MarkSearchMatches(const std::string& text, bool regularExpression, bool caseSensitive,
                                    bool wholeWords)
{
    VorEditor().MarkMatches(text, regularExpression, caseSensitive, wholeWords);
    searchMarks_ = VorEditor().MarksMatches();
}

void TEditorForm::EndSearchMarks()
{
    searchMarks_ = false;
    VorEditor().ClearMatchMarks();
}

void TEditorForm::ScheduleWordMarks()
{
    if (searchMarks_)
        return;
    if (!wordMarkTimer_) {
        wordMarkTimer_ = new QTimer(this);
        wordMarkTimer_->setSingleShot(true);
        connect(wordMarkTimer_, &QTimer::timeout, this, &TEditorForm::MarkSelectedWord);
    }
    wordMarkTimer_->start(kWordMarkDelayMs);
}

bool TEditorForm::WordMarksPending() const { return wordMarkTimer_ != nullptr && wordMarkTimer_->isActive(); }

void TEditorForm::MarkSelectedWord()
{
    if (searchMarks_)
        return;
    TVorEdit& editor = VorEditor();
    const std::string word = SelectedWord(editor);
    if (word.empty())
        editor.ClearMatchMarks();
    else
        editor.MarkMatches(word, false, true, true);
}

}  // namespace vor
