// The form's side of searching: the dialogs, one search or replace run, and the confirmation.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QScopeGuard>
#include <QStatusBar>

#include "app/appdialogs.h"
#include "app/apptexts.h"
#include "app/confirmreplacedialog.h"
#include "app/editorform.h"
#include "app/gotoline.h"
#include "app/replacedialog.h"
#include "app/searchprogress.h"
#include "app/searchstate.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

// A text kept in UTF-8 as the document's bytes; none when its encoding cannot hold the text.
std::optional<std::string> InDocumentEncoding(const std::string& text, TTextEncoding encoding)
{
    // The search state keeps its texts in UTF-8, so a UTF-8 document needs no conversion.
    if (encoding == TTextEncoding::Utf8)
        return text;
    return EncodeText(DecodeText(text, TTextEncoding::Utf8), encoding);
}

// Just behind the last character of the text.
TPoint EndOfText(const TVorEdit& editor)
{
    const std::int32_t last = editor.Lines().Count();
    if (last == 0)
        return TPoint{1, 1};
    return TPoint{static_cast<std::int32_t>(editor.Lines().LineView(last - 1).size()) + 1, last};
}

// Long enough to read, short enough not to outlive the next few keystrokes.
constexpr int kStatusMessageMilliseconds = 8000;

}  // namespace

// Fills the dialog from the shared search state, runs it, and stores the answers for this and the
// later searches. It then fixes this form's scope, searchRange_ and searchFromCaret_, before
// handing over to FindAll or RunSearch, which read both the state and the scope.
void TEditorForm::ShowSearchDialog(bool replace)
{
    if (!WaitForWholeFile())
        return;
    TSearchState& state = SearchState();
    std::unique_ptr<TTextSearchDialog> dialog;
    // A second, non-owning pointer to the same dialog, null for a plain search. It gives access to
    // the replace fields and must not be used once dialog has been reset.
    TTextReplaceDialog* replaceDialog = nullptr;
    if (replace) {
        auto created = std::make_unique<TTextReplaceDialog>(this);
        replaceDialog = created.get();
        dialog = std::move(created);
    } else {
        dialog = std::make_unique<TTextSearchDialog>(this);
    }
    dialog->SetTextEncoding(TTextEncoding::Utf8);
    dialog->SetBackwards(state.LastBackwards);
    dialog->SetCaseSensitive(state.LastCaseSensitive);
    dialog->SetFromCaret(state.LastFromCaret);
    dialog->SetSelectionOnly(state.LastSelectionOnly);
    dialog->SetSearchFor(state.LastSearchText);
    dialog->SetSearchForHistory(state.SearchHistory);
    if (replaceDialog) {
        replaceDialog->SetReplaceWith(state.LastReplaceText);
        replaceDialog->SetReplaceWithHistory(state.ReplaceHistory);
    }
    dialog->SetWholeWords(state.LastWholeWords);
    dialog->SetRegularExpression(state.LastRegularExpression);
    dialog->SetWrapAround(state.LastWrapAround);

    const int result = dialogs_.ExecModal(*dialog);
    // Find All closes the dialog with a code of its own, which counts as accepted. With other
    // codes the state and the range of the previous search stay as they were.
    if (result != QDialog::Accepted && result != TTextSearchDialog::kFindAll)
        return;
    state.LastBackwards = dialog->Backwards();
    state.LastCaseSensitive = dialog->CaseSensitive();
    state.LastFromCaret = dialog->FromCaret();
    state.LastSelectionOnly = dialog->SelectionOnly();
    state.LastWholeWords = dialog->WholeWords();
    state.LastRegularExpression = dialog->RegularExpression();
    state.LastWrapAround = dialog->WrapAround();
    state.LastSearchText = dialog->SearchFor();
    state.SearchHistory = dialog->SearchForHistory();
    if (replaceDialog) {
        state.LastReplaceText = replaceDialog->ReplaceWith();
        state.ReplaceHistory = replaceDialog->ReplaceWithHistory();
    }
    // Destroyed before the search starts, so it does not stand over the matches. All its answers
    // have been copied by now.
    dialog.reset();

    const TVorEdit& editor = VorEditor();
    // The range belongs to one dialog run; an older one would confine the new search to a place
    // the user no longer means. When selection only is ticked without a selection, it stays empty
    // and the search is not confined.
    searchRange_.reset();
    if (state.LastSelectionOnly && editor.HasSelection())
        searchRange_ = editor.SelectionSearchRange();
    // A selection-only search covers all of the selection, wherever the caret is.
    searchFromCaret_ = state.LastFromCaret && !searchRange_;
    // The options are kept even so, and only the search is left out.
    if (state.LastSearchText.empty())
        return;
    if (result == TTextSearchDialog::kFindAll) {
        FindAll();
        return;
    }
    RunSearch(replace, state.LastBackwards);
    // Find Next and Find Previous in this document go on from the caret.
    searchFromCaret_ = true;
}

// Performs one find or one whole replace with the stored state. It converts the texts to the
// document's bytes, searches once, and with wrap around perhaps a second time, then reports in the
// status bar. A failure to find also beeps and collapses the selection.
void TEditorForm::RunSearch(bool replace, bool backwards)
{
    if (!WaitForWholeFile())
        return;
    const TSearchState& state = SearchState();
    TVorSearchReplaceOptions options;
    // A replace visits all matches in one run and asks at each; the question arrives in
    // VorEditorReplaceText.
    if (replace)
        options = options + TVorSearchReplaceOptions{TVorSearchReplaceOption::sroReplace,
                                                     TVorSearchReplaceOption::sroReplaceAll,
                                                     TVorSearchReplaceOption::sroPrompt};
    if (backwards)
        options.Include(TVorSearchReplaceOption::sroBackwards);
    if (state.LastCaseSensitive)
        options.Include(TVorSearchReplaceOption::sroMatchCase);
    // Without this option the search starts at the caret, with it at the end of the scope that the
    // direction calls for.
    if (!searchFromCaret_)
        options.Include(TVorSearchReplaceOption::sroEntireScope);
    if (state.LastWholeWords)
        options.Include(TVorSearchReplaceOption::sroWholeWord);
    if (state.LastRegularExpression)
        options.Include(TVorSearchReplaceOption::sroRegularExpression);

    TVorEdit& editor = VorEditor();
    const TTextEncoding encoding = editor.Encoding();
    // Converted for a find as well, where a failure does not matter: the editor is then given the
    // unconverted text, which a find does not insert.
    const std::optional<std::string> replaceText = InDocumentEncoding(state.LastReplaceText, encoding);
    if (replace && !replaceText) {
        dialogs_.ShowError(Format(apptext::ReplaceNotInEncoding, EncodingName(encoding)));
        return;
    }
    // A text the document's encoding cannot hold is in it nowhere.
    const std::optional<std::string> searchText = InDocumentEncoding(state.LastSearchText, encoding);
    std::int32_t found = 0;
    std::int32_t replaced = 0;
    bool wrapped = false;
    if (searchText) {
        // The confirmation dialog lives for one run, however the run ends.
        const auto dropConfirmation = qScopeGuard([] { delete ConfirmReplaceDialog; });
        // Selection-only searches keep to the range remembered from the dialog, not to the
        // selection, which is the last match by now.
        const std::string& with = replaceText ? *replaceText : state.LastReplaceText;
        // Both parts are needed: the option is shared state that another document's dialog may
        // have set, while the range belongs to this form.
        const bool inRange = state.LastSelectionOnly && searchRange_;
        const auto search = [&](TVorSearchReplaceOptions runOptions) {
            return inRange ? editor.SearchReplaceText(*searchText, with, runOptions, *searchRange_)
                           : editor.SearchReplaceText(*searchText, with, runOptions);
        };
        try {
            const TSearchProgress progress(*this);
            // Taken before the search, which moves the caret. The second leg of a replace needs
            // the place where the first began.
            const TPoint started = editor.CaretXY();
            found = search(options);
            // Kept at once, since the counter belongs to the latest search and a second leg
            // overwrites it. It can be lower than found, because matches the user skips are found
            // but not replaced.
            replaced = editor.LastReplaceCount();
            if (editor.LastSearchStopped()) {
                ShowStatusMessage(QString::fromLatin1(apptext::SearchStopped));
                return;
            }
            // A find that ran out at the end starts over at the other end.
            if (found == 0 && !replace && state.LastWrapAround && searchFromCaret_) {
                found = search(options + TVorSearchReplaceOptions{TVorSearchReplaceOption::sroEntireScope});
                if (editor.LastSearchStopped()) {
                    ShowStatusMessage(QString::fromLatin1(apptext::SearchStopped));
                    return;
                }
                wrapped = found != 0;
            }
            // A replace from the caret that ran to the end goes on from the top to where it began;
            // the text before that point did not change.
            if (replace && state.LastWrapAround && searchFromCaret_ && !inRange && !editor.LastSearchCancelled() &&
                started != TPoint{1, 1}) {
                const bool backwardsRun = options.Contains(TVorSearchReplaceOption::sroBackwards);
                TVorSearchRange rest = backwardsRun ? TVorSearchRange{started, EndOfText(editor)}
                                                    : TVorSearchRange{TPoint{1, 1}, started};
                const std::int32_t more = editor.SearchReplaceText(
                    *searchText, with, options + TVorSearchReplaceOptions{TVorSearchReplaceOption::sroEntireScope}, rest);
                // If the first leg has already replaced something, a stop in the second does not
                // return here: the user still has to learn how many places have changed.
                if (editor.LastSearchStopped() && replaced == 0) {
                    ShowStatusMessage(QString::fromLatin1(apptext::SearchStopped));
                    return;
                }
                wrapped = more != 0;
                found += more;
                // Both legs make one result: 3 replacements below the caret and 2 above it are
                // reported as 5.
                replaced += editor.LastReplaceCount();
            }
        } catch (const EVorSearchError& e) {
            ShowStatusMessage(QString::fromUtf8(e.what()));
            dialogs_.ShowError(e.what());
            return;
        }
    }
    // Tests found and not replaced: when the user declined at all matches, the report is 0
    // replacements and not "not found".
    if (replace && found != 0)
        ShowStatusMessage(replaced == 1 ? QString::fromLatin1(apptext::OneReplacement)
                                        : QString::fromUtf8(Format(apptext::Replacements, replaced)));
    else if (wrapped)
        ShowStatusMessage(QString::fromLatin1(backwards ? apptext::PassedStart : apptext::PassedEnd));
    else if (found != 0)
        ShowStatusMessage({});
    // A non-zero found implies that searchText has a value, since only the block above sets it. A
    // replace leaves the marks alone.
    if (found != 0 && !replace)
        MarkSearchMatches(*searchText, state.LastRegularExpression, state.LastCaseSensitive, state.LastWholeWords);
    if (found != 0)
        return;
    ShowStatusMessage(QString::fromUtf8(Format(apptext::NotFound, state.LastSearchText.c_str())));
    dialogs_.MessageBeep(TBeepKind::bkInformation);
    // Drops the selection towards the side the search was heading for: the start when going
    // backwards, the end when going forwards.
    const TPoint collapse = backwards ? editor.SelFirst() : editor.SelLast();
    editor.SetCaretAndSelection(collapse, collapse, collapse);
}

// Counts and marks the matches without moving the caret. Direction, caret and remembered range are
// not passed on, only the options that decide what a match is.
void TEditorForm::FindAll()
{
    if (!WaitForWholeFile())
        return;
    const TSearchState& state = SearchState();
    TVorEdit& editor = VorEditor();
    const std::optional<std::string> searchText = InDocumentEncoding(state.LastSearchText, editor.Encoding());
    TVorSearchReplaceOptions options;
    if (state.LastCaseSensitive)
        options.Include(TVorSearchReplaceOption::sroMatchCase);
    if (state.LastWholeWords)
        options.Include(TVorSearchReplaceOption::sroWholeWord);
    if (state.LastRegularExpression)
        options.Include(TVorSearchReplaceOption::sroRegularExpression);
    std::int64_t count = 0;
    try {
        const TSearchProgress progress(*this);
        // A text that the encoding cannot hold counts as no matches, without a search.
        count = searchText ? editor.CountMatches(*searchText, options) : 0;
        if (editor.LastSearchStopped()) {
            ShowStatusMessage(QString::fromLatin1(apptext::SearchStopped));
            return;
        }
    } catch (const EVorSearchError& e) {
        ShowStatusMessage(QString::fromUtf8(e.what()));
        dialogs_.ShowError(e.what());
        return;
    }
    if (count == 0) {
        ShowStatusMessage(QString::fromUtf8(Format(apptext::NotFound, state.LastSearchText.c_str())));
        dialogs_.MessageBeep(TBeepKind::bkInformation);
        return;
    }
    MarkSearchMatches(*searchText, state.LastRegularExpression, state.LastCaseSensitive, state.LastWholeWords);
    // The cast fits the argument to the format, which takes its values untyped; std::int64_t is
    // not long long on all platforms.
    ShowStatusMessage(count == 1 ? QString::fromLatin1(apptext::OneMatch)
                                 : QString::fromUtf8(Format(apptext::Matches, static_cast<long long>(count))));
}

// A check of the file on disk that came up during a search waits in diskCheckWaiting_ and is made
// up for when the search ends.
void TEditorForm::SetSearchRunning(bool running)
{
    searchRunning_ = running;
    if (running || !diskCheckWaiting_)
        return;
    // Cleared before the call is queued, so one waiting request leads to one check. With this as
    // its context, the queued call is dropped if the form is destroyed first.
    diskCheckWaiting_ = false;
    // From the event loop, once the search's caller is done with the lines.
    QMetaObject::invokeMethod(this, [this] { CheckDiskFile(); }, Qt::QueuedConnection);
}

void TEditorForm::ShowGoToLineDialog()
{
    if (!WaitForWholeFile())
        return;
    TVorEdit& editor = VorEditor();
    TGoToLineDialog dialog(this, std::max(editor.Lines().Count(), 1), editor.CaretY());
    if (dialogs_.ExecModal(dialog) != QDialog::Accepted)
        return;
    ShowLineColumn(editor, dialog.Place());
}

// An empty text clears the bar. A form whose window is not a QMainWindow has no status bar to use,
// and the message is dropped.
void TEditorForm::ShowStatusMessage(const QString& text)
{
    auto* main = qobject_cast<QMainWindow*>(window());
    if (main == nullptr)
        return;
    if (text.isEmpty())
        main->statusBar()->clearMessage();
    else
        main->statusBar()->showMessage(text, kStatusMessageMilliseconds);
}

// Called by the editor for a match during a prompted replace. The answer goes back through action
// and decides whether the run replaces, skips, stops asking or ends.
void TEditorForm::VorEditorReplaceText(const std::string& search, const std::string& replace, std::int32_t line,
                                       std::int32_t column, TVorReplaceAction& action)
{
    // Replacing a text with itself changes nothing, so the user is not asked.
    if (search == replace) {
        action = TVorReplaceAction::raSkip;
        return;
    }
    const TVorEdit& editor = VorEditor();
    // Line and column become a point in the viewport, then one on the screen. The form's rectangle
    // is put in screen coordinates as well, so the dialog can be placed against both.
    const TPoint pixel = editor.PositionToPixel(TPoint{column, line});
    const QPoint match = VorEditorWidget().viewport()->mapToGlobal(QPoint(pixel.X, pixel.Y));
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const TRect area{origin.x(), origin.y(), origin.x() + width(), origin.y() + height()};

    // Made at the first question of a run and used again for the next ones; RunSearch deletes it
    // at the end.
    if (!ConfirmReplaceDialog)
        ConfirmReplaceDialog = new TConfirmReplaceDialog(window());
    const std::string shown = *EncodeText(DecodeText(search, editor.Encoding()), TTextEncoding::Utf8);
    // Gets the top and the bottom of the matched line: at y 300 with a line height of 18 these are
    // 300 and 318.
    ConfirmReplaceDialog->PrepareConfirmation(area, match.x(), match.y(), match.y() + editor.LineHeight(), shown);
    switch (static_cast<TModalResult>(dialogs_.ExecModal(*ConfirmReplaceDialog))) {
    case TModalResult::mrYes:
        action = TVorReplaceAction::raReplace;
        break;
    case TModalResult::mrNo:
        action = TVorReplaceAction::raSkip;
        break;
    case TModalResult::mrYesToAll:
        action = TVorReplaceAction::raReplaceAll;
        break;
    // Closing the dialog by other means, such as Escape, ends the run and does not merely skip the
    // match.
    default:
        action = TVorReplaceAction::raCancel;
        break;
    }
}

}  // namespace vor
