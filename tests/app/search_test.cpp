// Searching and replacing through the dialogs, with scripted answers to each confirmation.
#include "app/appfixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "app/confirmreplacedialog.h"
#include "app/replacedialog.h"
#include "qt/voreditwidget.h"

namespace vor {
namespace {

using testing::AppTest;

// What PressOk puts into a dialog. Each switch starts off here, whatever the program's own default
// is: wrapping around is on for new settings, so a test that wants it must say so. The designated
// initialisers in the tests name only the fields that differ.
struct TDialogInput {
    std::string search{};
    std::string replace{};
    bool backwards = false;
    bool caseSensitive = false;
    bool fromCaret = false;
    bool selectionOnly = false;
    bool regex = false;
    bool wrapAround = false;
};

// Fills the Search or Replace dialog and presses OK.
std::function<int(QDialog&)> PressOk(TDialogInput input)
{
    // The input is captured by value because the answer waits in dialogs.modalAnswers and runs
    // long after the caller's temporary is gone.
    return [input](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if some other dialog takes this answer, so
        // a script that is out of step fails at once.
        auto& search = dynamic_cast<TTextSearchDialog&>(dialog);
        search.SetSearchFor(input.search);
        search.SetBackwards(input.backwards);
        search.SetCaseSensitive(input.caseSensitive);
        search.SetFromCaret(input.fromCaret);
        search.SetSelectionOnly(input.selectionOnly);
        search.SetRegularExpression(input.regex);
        search.SetWrapAround(input.wrapAround);
        // The pointer cast gives null for the plain Search dialog, so one input serves both and
        // its replacement text is ignored there.
        if (auto* replace = dynamic_cast<TTextReplaceDialog*>(&dialog))
            replace->SetReplaceWith(input.replace);
        // The result is read back from the dialog and not assumed, since accept may refuse to
        // close it, as it does for a pattern that does not compile.
        dialog.accept();
        return dialog.result();
    };
}

// Runs searches through the real actions. A test queues its answers first, the dialog's own and
// then one for each expected question, and only then triggers the action. The results are read
// from the selection, the status bar, the beep count and the saved questions.
class SearchTest : public AppTest {
protected:
    SearchTest() { OpenWindow(); }

    TVorEdit& NewDocument(const std::string& text)
    {
        // An empty file name gives a new untitled page. It is added last, which is why Count() - 1
        // finds it.
        window->OpenDocumentFile({});
        TVorEdit& edit = Edit(Count() - 1);
        edit.Lines().SetText(text);
        return edit;
    }
    // Queues one answer for each question a replace run will ask. It must be called after the
    // Replace dialog's own answer is queued, because the answers are taken in order.
    void Confirm(std::initializer_list<TModalResult> answers)
    {
        for (const TModalResult answer : answers)
            dialogs.modalAnswers.push_back([this, answer](QDialog& dialog) {
                // The wording is saved before answering, so the size of questions also tells how
                // often the program asked.
                questions.push_back(dynamic_cast<TConfirmReplaceDialog&>(dialog).Question().toStdString());
                return static_cast<int>(answer);
            });
    }
    void Trigger(const char* action)
    {
        // Idle comes between whatever the test prepared and the action itself. A test that needs
        // something to stay queued until the action starts must trigger the action directly.
        Idle();
        window->Action(action)->trigger();
    }
    // Writes the selection as line:column-line:column, counted from 1, with the end one column
    // past the last character: "alpha" at the start of the text is 1:1-1:6. Without a selection
    // both halves are the same place.
    static std::string Selection(const TVorEdit& edit)
    {
        // A TPoint is built as column, then line, so TPoint{8, 2} prints as 2:8.
        const TPoint a = edit.SelFirst();
        const TPoint b = edit.SelLast();
        return std::to_string(a.Y) + ":" + std::to_string(a.X) + "-" + std::to_string(b.Y) + ":" + std::to_string(b.X);
    }

    // Grows over the whole test. A test that counts the questions of a second run has to clear it
    // first.
    std::vector<std::string> questions;
};

// The search ignores case and does not wrap, so it has exactly two matches, and the third step
// must fail with one beep.
TEST_F(SearchTest, FindThenFindNextAndNothingMoreBeeps)
{
    TVorEdit& edit = NewDocument("alpha beta\nALPHA");
    dialogs.modalAnswers.push_back(PressOk({.search = "alpha"}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(edit), "1:1-1:6");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "2:1-2:6");
    EXPECT_EQ(dialogs.beeps, 0);
    Trigger("actSearchFindNext");
    EXPECT_EQ(dialogs.beeps, 1);
    // A failed step drops the selection but leaves the caret behind the last match. Searching
    // backwards from 2:6 therefore finds that same match again.
    EXPECT_EQ(Selection(edit), "2:6-2:6");
    Trigger("actSearchFindPrev");
    EXPECT_EQ(Selection(edit), "2:1-2:6");
}

TEST_F(SearchTest, FindNextKeepsToTheSelectionTheDialogWasConfirmedOn)
{
    TVorEdit& edit = NewDocument("a x\nx a a x\nx a");
    edit.SetCaretAndSelection(TPoint{8, 2}, TPoint{1, 2}, TPoint{8, 2});
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .fromCaret = true, .selectionOnly = true}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(edit), "2:3-2:4");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "2:5-2:6");
    Trigger("actSearchFindNext");
    EXPECT_EQ(dialogs.beeps, 1) << "nothing more in the range";
    // Going back stays in the range as well: the match at column 5 comes again, then the one at
    // column 3.
    Trigger("actSearchFindPrev");
    EXPECT_EQ(Selection(edit), "2:5-2:6");
    Trigger("actSearchFindPrev");
    EXPECT_EQ(Selection(edit), "2:3-2:4");

    // The next dialog search without a selection covers the whole text again.
    edit.SetCaretAndSelection(TPoint{1, 1}, TPoint{1, 1}, TPoint{1, 1});
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .selectionOnly = true}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(edit), "1:1-1:2");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "2:3-2:4");
}

// An empty text is no failed search, so nothing beeps. It also leaves nothing to repeat, which
// keeps both repeat actions disabled.
TEST_F(SearchTest, OkWithAnEmptyTextSearchesNothing)
{
    NewDocument("abc");
    dialogs.modalAnswers.push_back(PressOk({.search = ""}));
    Trigger("actSearchFind");
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_FALSE(Enabled("actSearchFindNext"));
    EXPECT_FALSE(Enabled("actSearchFindPrev"));
}

TEST_F(SearchTest, CancelChangesNothing)
{
    NewDocument("abc");
    // A known text is put in place first, so that an unchanged state can be told from one that was
    // emptied.
    SearchState().LastSearchText = "b";
    // The answer edits the field before rejecting. This shows that the dialog's contents reach the
    // search state only when it is confirmed.
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        dynamic_cast<TTextSearchDialog&>(dialog).SetSearchFor("c");
        dialog.reject();
        return dialog.result();
    });
    Trigger("actSearchFind");
    EXPECT_EQ(SearchState().LastSearchText, "b");
    EXPECT_EQ(SearchState().SearchHistory, "");
}

// The newest text goes on top and takes the place of an entry that differs only in case. After
// "abc" and "xyz" the search for "ABC" removes "abc", which leaves "ABC" above "xyz". Entries are
// joined by CR LF with none at the end.
TEST_F(SearchTest, HistoryKeepsOneEntryPerTextIgnoringCase)
{
    NewDocument("abc");
    dialogs.modalAnswers.push_back(PressOk({.search = "abc"}));
    dialogs.modalAnswers.push_back(PressOk({.search = "xyz"}));
    dialogs.modalAnswers.push_back(PressOk({.search = "ABC"}));
    // Each round takes the next of the three queued answers.
    for (int i = 0; i < 3; ++i)
        Trigger("actSearchFind");
    EXPECT_EQ(SearchState().SearchHistory, "ABC\r\nxyz");
}

// There are four matches and three answers. The first is replaced, the second kept, and Yes to All
// replaces the third and then the fourth without a question.
TEST_F(SearchTest, EachReplacementIsConfirmedAndYesToAllStopsAsking)
{
    TVorEdit& edit = NewDocument("a x a\na x a");
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "bb"}));
    Confirm({TModalResult::mrYes, TModalResult::mrNo, TModalResult::mrYesToAll});
    Trigger("actSearchReplace");
    // Text() ends each line with CR LF, the last one too, though the text was set with bare line
    // feeds.
    EXPECT_EQ(edit.Lines().Text(), "bb x a\r\nbb x bb\r\n");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Replace this occurence of \"a\"?");
    EXPECT_EQ(ConfirmReplaceDialog, nullptr) << "the dialog lives for one run";
    EXPECT_EQ(SearchState().LastReplaceText, "bb");
}

// The first match is replaced, Cancel comes at the second, and the third is never asked about.
// Stopping on request is not a failure, so there is no beep.
TEST_F(SearchTest, CancelAtAQuestionKeepsTheReplacementsMade)
{
    TVorEdit& edit = NewDocument("a a a");
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "c"}));
    Confirm({TModalResult::mrYes, TModalResult::mrCancel});
    Trigger("actSearchReplace");
    EXPECT_EQ(edit.Lines().Text(), "c a a\r\n");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(dialogs.beeps, 0);
}

// Both matches equal the replacement, so there is nothing to confirm. No question is queued, and a
// modal count of 1 means only the Replace dialog itself appeared.
TEST_F(SearchTest, ReplacingByTheSameTextSkipsWithoutAskingOrBeeping)
{
    TVorEdit& edit = NewDocument("a a");
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "a"}));
    Trigger("actSearchReplace");
    EXPECT_EQ(edit.Lines().Text(), "a a\r\n");
    EXPECT_EQ(dialogs.modalCount, 1);
    EXPECT_EQ(dialogs.beeps, 0);
}

// Typed into the combo boxes over history entries that differ only in letter case, then Enter.
TEST_F(SearchTest, WhatIsTypedIsWhatIsSearchedWhateverTheHistory)
{
    TVorEdit& edit = NewDocument("greet define DEFINE");
    // An editable combo box completes from its list without regard to case by default in Qt. These
    // entries would therefore tempt it to turn "DEFINE" into "define" and "Greet" into "greet".
    SearchState().SearchHistory = "define";
    SearchState().ReplaceHistory = "greet";
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        dialog.show();
        const QList<QComboBox*> combos = dialog.findChildren<QComboBox*>();
        const char* const typed[] = {"DEFINE", "Greet"};
        // The typed texts pair with the combo boxes by position, the search text first and the
        // replacement second. A combo box added to the dialog needs an entry here too.
        for (int i = 0; i < combos.size(); ++i) {
            combos[i]->lineEdit()->clear();
            QTest::keyClicks(combos[i]->lineEdit(), typed[i]);
        }
        // Only with case sensitivity on does the outcome depend on the exact letters typed:
        // "define" must stay and "DEFINE" must go.
        dynamic_cast<TTextSearchDialog&>(dialog).SetCaseSensitive(true);
        QTest::keyClick(combos[0]->lineEdit(), Qt::Key_Return);
        return dialog.result();
    });
    // One answer is enough, since only one of the two words matches.
    Confirm({TModalResult::mrYes});
    Trigger("actSearchReplace");
    EXPECT_EQ(SearchState().LastSearchText, "DEFINE");
    EXPECT_EQ(SearchState().LastReplaceText, "Greet");
    // The typed spelling takes over the old history entry and is not added beside it.
    EXPECT_EQ(SearchState().SearchHistory, "DEFINE");
    EXPECT_EQ(SearchState().ReplaceHistory, "Greet");
    EXPECT_EQ(edit.Lines().Get(0), "greet define Greet");
}

TEST_F(SearchTest, EveryColumnOfALongLoadedLineIsReachable)
{
    std::string line(40000, 'x');
    // Column 39990 is index 39989. Six characters are exchanged for six, so the line keeps its
    // length of 40000.
    line.replace(39990 - 1, 6, "needle");
    testing::WriteFile(Path("long.txt"), "short\n" + line + "\n");
    window->OpenDocumentFile(Path("long.txt"));
    // The number of visible columns depends on the real size of the widget, so the window has to
    // be on screen before scrolling is checked.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TVorEdit& edit = Edit(0);
    TVorEditWidget& widget = Editor(0).Form()->VorEditorWidget();
    // True if the column is in view, counting the place just behind the last visible column, where
    // a caret may stand. With LeftChar 1 and 80 visible columns it accepts 1 to 81.
    const auto shows = [&edit](std::int32_t column) {
        return edit.LeftChar() <= column && column <= edit.LeftChar() + edit.VisibleColumns();
    };

    dialogs.modalAnswers.push_back(PressOk({.search = "needle"}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(edit), "2:39990-2:39996");
    EXPECT_TRUE(shows(39990)) << edit.LeftChar();

    // Back to the line's start, so that End has the whole width to travel.
    edit.SetCaretXY(TPoint{1, 2});
    QTest::keyClick(&widget, Qt::Key_End);
    // End puts the caret behind the last character, one column past the 40000 of the line.
    EXPECT_EQ(edit.CaretXY(), (TPoint{40001, 2}));
    EXPECT_TRUE(shows(40001)) << edit.LeftChar();
    // The scroll bar and the editor must agree on the first visible column. Were the bar's range
    // too short for the line, its value could not follow this far.
    EXPECT_EQ(widget.horizontalScrollBar()->value(), edit.LeftChar());
    EXPECT_EQ(widget.horizontalScrollBar()->maximum(), edit.LeftChar()) << "scrolled to the end of the range";
}

// The repeat action carries the search text over to another document, but not a position in it.
TEST_F(SearchTest, FindNextInAnUnsearchedDocumentSearchesTheWholeText)
{
    TVorEdit& first = NewDocument("key one key");
    dialogs.modalAnswers.push_back(PressOk({.search = "key"}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(first), "1:1-1:4");

    TVorEdit& second = NewDocument("key two");
    // The caret stands at the end of "key two", where a search from the caret without wrapping
    // would find nothing. The match at 1:1 shows that the first search in a document begins at the
    // top.
    second.SetCaretXY(TPoint{8, 1});
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(second), "1:1-1:4");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(SearchTest, TypedTextsAreSearchedInEachDocumentsEncoding)
{
    // A new document is UTF-8: the typed CAFÉ finds both cases of the word.
    TVorEdit& utf8 = NewDocument("x caf\xC3\xA9 CAF\xC3\x89");
    // Columns count bytes here: the é takes two in UTF-8, so the four letters from column 3 end at
    // 8. In the Windows-1252 document below it takes one, and the same word ends at 7.
    dialogs.modalAnswers.push_back(PressOk({.search = "CAF\xC3\x89"}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(utf8), "1:3-1:8");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(utf8), "1:9-1:14");

    TVorEdit& latin = NewDocument("x caf\xE9 e");
    // The raw byte E9 was put in first and the encoding is named afterwards. The last search text
    // must then be turned into this encoding, where É is the single byte C9, and still match
    // without regard to case.
    latin.SetEncoding(TTextEncoding::Windows1252);
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(latin), "1:3-1:7");

    // The question names the text as typed, whatever the document's bytes for it.
    dialogs.modalAnswers.push_back(PressOk({.search = "\xC3\xA9", .replace = "E"}));
    // Cancel leaves the document as it is for the steps that follow.
    Confirm({TModalResult::mrCancel});
    Trigger("actSearchReplace");
    EXPECT_EQ(questions, (std::vector<std::string>{"Replace this occurence of \"\xC3\xA9\"?"}));

    // Text the code page cannot hold is nowhere in such a document, and cannot replace anything.
    dialogs.modalAnswers.push_back(PressOk({.search = "\xE6\x97\xA5"}));
    Trigger("actSearchFind");
    EXPECT_EQ(dialogs.beeps, 1);
    // The text "e" does occur in this document, so only the replacement can stop the run. The
    // error comes before any question, which is why no answer is queued.
    dialogs.modalAnswers.push_back(PressOk({.search = "e", .replace = "\xE6\x97\xA5"}));
    Trigger("actSearchReplace");
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{"The replacement text has characters that Windows-1252 cannot hold."}));
    EXPECT_EQ(latin.Lines().Get(0), "x caf\xE9 e");
}

// Covers groups in the search and the replacement, a match that spans a line break, and undoing
// such a replacement.
TEST_F(SearchTest, RegularExpressionsFindAndReplaceWithGroupsAcrossLines)
{
    TVorEdit& edit = NewDocument("x foo1\nfoo22 y\nend");
    dialogs.modalAnswers.push_back(PressOk({.search = "foo(\\d+)", .regex = true}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(edit), "1:3-1:7");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "2:1-2:6");

    edit.SetCaretXY(TPoint{1, 1});
    dialogs.modalAnswers.push_back(PressOk({.search = "foo(\\d+)\\n(\\w+)", .replace = "$2=\\1", .fromCaret = true, .regex = true}));
    Confirm({TModalResult::mrYes});
    Trigger("actSearchReplace");
    EXPECT_EQ(questions, (std::vector<std::string>{"Replace this occurence of \"foo1\nfoo22\"?"}));
    EXPECT_EQ(edit.Lines().Text(), "x foo22=1 y\r\nend\r\n");
    EXPECT_EQ(window->statusBar()->currentMessage(), "1 replacement");
    // A single undo brings back both the text and the line break.
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "x foo1\r\nfoo22 y\r\nend\r\n");
}

TEST_F(SearchTest, AnInvalidPatternKeepsTheDialogOpenWithTheReason)
{
    TVorEdit& edit = NewDocument("a(b");
    QString reason;
    dialogs.modalAnswers.push_back([&reason](QDialog& dialog) {
        auto& search = dynamic_cast<TTextSearchDialog&>(dialog);
        search.SetRegularExpression(true);
        search.SetSearchFor("a(b");
        // accept must refuse here. The result is read before reject closes the dialog for good, so
        // a wrongly accepted pattern would be returned as such and would start a search.
        dialog.accept();
        reason = search.PatternError();
        const int result = dialog.result();
        dialog.reject();
        return result;
    });
    Trigger("actSearchFind");
    EXPECT_TRUE(reason.contains("missing closing parenthesis")) << reason.toStdString();
    // The pattern has three characters and the missing parenthesis is noticed behind the last one.
    // Counted from 1, that is character 4.
    EXPECT_TRUE(reason.contains("character 4")) << reason.toStdString();
    EXPECT_EQ(SearchState().LastSearchText, "");
    EXPECT_EQ(Selection(edit), "1:1-1:1");
    EXPECT_EQ(dialogs.beeps, 0);
}

// The nested repeats can split forty x in a vast number of ways, and each fails at the z. The y
// behind it matters too: without it a matcher could give up early because a needed letter is
// absent.
TEST_F(SearchTest, ARunawayPatternSaysItIsTooComplexAndChangesNothing)
{
    TVorEdit& edit = NewDocument(std::string(40, 'x') + "zy");
    dialogs.modalAnswers.push_back(PressOk({.search = "(x+x+)+y", .replace = "-", .regex = true}));
    Trigger("actSearchReplace");
    // The failure comes before any match, so no question is asked and none is scripted. The same
    // sentence goes to the error dialog and to the status bar.
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{"The pattern is too complex for this text"}));
    EXPECT_EQ(window->statusBar()->currentMessage(), "The pattern is too complex for this text");
    EXPECT_EQ(edit.Lines().Get(0), std::string(40, 'x') + "zy");
}

// Follows the message through a failed search, plain matches, wrapping both ways and a replace.
// Messages and beeps are checked together because only the failed search may beep.
TEST_F(SearchTest, TheStatusBarSaysWhatHappened)
{
    TVorEdit& edit = NewDocument("key one key");
    dialogs.modalAnswers.push_back(PressOk({.search = "nothing"}));
    Trigger("actSearchFind");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Not found: nothing");
    EXPECT_EQ(dialogs.beeps, 1);

    // Wrapping around: past the last match the search goes on from the top and says so.
    dialogs.modalAnswers.push_back(PressOk({.search = "key", .wrapAround = true}));
    Trigger("actSearchFind");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "1:9-1:12");
    // An ordinary match clears the message, so the "Not found" of the earlier search does not
    // linger.
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(edit), "1:1-1:4");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Search passed the end of the text");
    // From the very start there is nothing before the caret, so going back wraps to the last match
    // at once.
    edit.SetCaretXY(TPoint{1, 1});
    Trigger("actSearchFindPrev");
    EXPECT_EQ(Selection(edit), "1:9-1:12");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Search passed the start of the text");
    // Still the one beep from "nothing": wrapping around counts as success.
    EXPECT_EQ(dialogs.beeps, 1);

    dialogs.modalAnswers.push_back(PressOk({.search = "key", .replace = "k"}));
    Confirm({TModalResult::mrYesToAll});
    Trigger("actSearchReplace");
    EXPECT_EQ(window->statusBar()->currentMessage(), "2 replacements");
}

// Escape pressed while a long search runs: queued now, it is read at the search's first report.
void PressEscapeDuringTheSearch(QWidget* target)
{
    // The event is posted and not sent, so it waits in the queue until events are next processed.
    // postEvent takes ownership, which is why it must come from new.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

TEST_F(SearchTest, EscapeStopsALongSearchAndLeavesAllAsItWas)
{
    std::string text;
    // Grows the text to at least 20 MiB, with the only match in the last line. The search must be
    // long enough to report, and so read the queued key, before it gets there.
    for (int i = 0; text.size() < (std::size_t{20} << 20); ++i)
        text += "a line that is long enough to fill the text " + std::to_string(i) + "\n";
    TVorEdit& edit = NewDocument(text + "needle\n");
    // Both actions take the same input; the Search dialog ignores the replacement.
    for (const char* action : {"actSearchFind", "actSearchReplace"}) {
        dialogs.modalAnswers.push_back(PressOk({.search = "needle", .replace = "pin", .wrapAround = true}));
        Confirm({TModalResult::mrYesToAll});
        // Trigger is not used here because its Idle would come between posting the key and
        // starting the search.
        Idle();
        // A caret away from the start shows that a stopped search puts it back where it was.
        edit.SetCaretXY(TPoint{3, 2});
        PressEscapeDuringTheSearch(&Editor(Count() - 1).Form()->VorEditorWidget());
        window->Action(action)->trigger();
        EXPECT_EQ(window->statusBar()->currentMessage(), "Search stopped") << action;
        EXPECT_EQ(Selection(edit), "2:3-2:3");
        EXPECT_EQ(edit.Lines().Get(edit.Lines().Count() - 1), "needle");
        EXPECT_EQ(dialogs.beeps, 0);
        // A stopped run never asks its question, so that answer is left over. It would otherwise
        // meet the dialog of the next round.
        dialogs.modalAnswers.clear();
    }
    // Let run, the same search finds it.
    Trigger("actSearchFindNext");
    // Selection counts lines from 1, so the last line is Count() itself, while Get above counts
    // from 0.
    EXPECT_EQ(Selection(edit), std::to_string(edit.Lines().Count()) + ":1-" + std::to_string(edit.Lines().Count()) + ":7");
}

// Wrapping is changed away from its default, so reading it back as false proves that it was
// stored.
TEST_F(SearchTest, WrapAroundIsOnForNewSettingsAndRemembered)
{
    EXPECT_TRUE(SearchState().LastWrapAround);
    SearchState().LastWrapAround = false;
    SearchState().LastRegularExpression = true;
    CloseWindow();
    // The search state outlives the window. Without clearing it, the values would survive in
    // memory and the settings file would go untested.
    ClearSearchState();
    OpenWindow();
    EXPECT_FALSE(SearchState().LastWrapAround);
    EXPECT_TRUE(SearchState().LastRegularExpression);
}

// Two things set the marks: a search, and a selected word once the caret rests. The search's marks
// take precedence until Escape ends them.
TEST_F(SearchTest, FindMarksEveryMatchUntilEscape)
{
    TVorEdit& edit = NewDocument("beta alpha beta\nbetamax beta");
    TEditorForm& form = *Editor(0).Form();
    EXPECT_NE(edit.MatchMarkColor(), clNone);
    dialogs.modalAnswers.push_back(PressOk({.search = "b.ta", .regex = true}));
    Trigger("actSearchFind");
    EXPECT_TRUE(edit.MarksMatches());
    EXPECT_EQ(edit.MarkedPattern(), "b.ta");
    // Moving on keeps the search's marks; Escape ends them.
    Trigger("actSearchFindNext");
    // The match just found is the whole word "beta", which would be marked in its own right. The
    // pattern must stay "b.ta", since the search's marks are still on.
    form.MarkSelectedWord();
    EXPECT_EQ(edit.MarkedPattern(), "b.ta");
    QTest::keyClick(&form.VorEditorWidget(), Qt::Key_Escape);
    EXPECT_FALSE(edit.MarksMatches());

    // A selected word's other occurrences are marked once the caret rests.
    edit.SetCaretAndSelection(TPoint{5, 1}, TPoint{1, 1}, TPoint{5, 1});
    EXPECT_TRUE(form.WordMarksPending());
    // Called directly, so the test need not wait for the caret to rest.
    form.MarkSelectedWord();
    EXPECT_EQ(edit.MarkedPattern(), "beta");
    std::vector<std::pair<std::int32_t, std::int32_t>> marks;
    // Marks are pairs of first column and the column behind the last. In "betamax beta" only the
    // second word counts, from 9 to 13.
    edit.MarkedMatchesOnLine(2, marks);
    EXPECT_EQ(marks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 13}})) << "whole words only";
    // Part of a word is no word.
    edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{2, 1}, TPoint{4, 1});
    // Columns 2 to 4 hold "et", the inside of "beta", so the earlier word's marks go and no new
    // ones come.
    form.MarkSelectedWord();
    EXPECT_FALSE(edit.MarksMatches());
}

TEST_F(SearchTest, FindAllCountsAndMarksEveryMatch)
{
    TVorEdit& edit = NewDocument("foo1 foo2\nbar foo33");
    // Builds an answer that closes the dialog with its own result code for Find All instead of OK.
    // The text is kept as a bare pointer, which is fine for the string literals passed here.
    const auto findAll = [](const char* text, bool regex) {
        return [text, regex](QDialog& dialog) {
            auto& search = dynamic_cast<TTextSearchDialog&>(dialog);
            search.SetSearchFor(text);
            search.SetRegularExpression(regex);
            dialog.done(TTextSearchDialog::kFindAll);
            return dialog.result();
        };
    };
    dialogs.modalAnswers.push_back(findAll("foo\\d+", true));
    Trigger("actSearchFind");
    EXPECT_EQ(window->statusBar()->currentMessage(), "3 matches");
    EXPECT_TRUE(edit.MarksMatches());
    EXPECT_EQ(Selection(edit), "1:1-1:1") << "the caret stays";
    // The character before the line break is "2", so "o\nb" matches nowhere although each part
    // occurs. The message shows the pattern as typed, with its backslash. The next pattern takes
    // the "2" and matches once.
    dialogs.modalAnswers.push_back(findAll("o\\nb", true));
    Trigger("actSearchFind");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Not found: o\\nb");
    dialogs.modalAnswers.push_back(findAll("2\\nb", true));
    Trigger("actSearchFind");
    EXPECT_EQ(window->statusBar()->currentMessage(), "1 match");
}

// A wrapping replace runs in two parts, from the caret to the end and then from the top to where
// it began.
TEST_F(SearchTest, AReplaceFromTheCaretWrapsAroundToWhereItBegan)
{
    TVorEdit& edit = NewDocument("a a\na a");
    edit.SetCaretXY(TPoint{3, 1});
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "bb", .fromCaret = true, .wrapAround = true}));
    // Yes to All covers the three matches from the caret on. It does not carry over to the second
    // part, which asks again about the match at 1:1, and the count of 4 spans both parts.
    Confirm({TModalResult::mrYesToAll, TModalResult::mrYes});
    Trigger("actSearchReplace");
    EXPECT_EQ(edit.Lines().Text(), "bb bb\r\nbb bb\r\n");
    EXPECT_EQ(questions.size(), 2u) << "one question in each part";
    EXPECT_EQ(window->statusBar()->currentMessage(), "4 replacements");

    // Cancel ends it where it is.
    TVorEdit& second = NewDocument("a a a");
    second.SetCaretXY(TPoint{3, 1});
    // Drops the two questions of the first run, so that the size below counts this run only.
    questions.clear();
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "c", .fromCaret = true, .wrapAround = true}));
    Confirm({TModalResult::mrYes, TModalResult::mrCancel});
    Trigger("actSearchReplace");
    // The match at column 3 was replaced and Cancel came at column 5. The first "a" lies in the
    // wrapped part, which is never entered after a cancel.
    EXPECT_EQ(second.Lines().Text(), "a c a\r\n");
    EXPECT_EQ(questions.size(), 2u);
}

}  // namespace
}  // namespace vor
