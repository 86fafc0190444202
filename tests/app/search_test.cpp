// Searching and replacing through the dialogs, with scripted answers to each confirmation.
#include "app/appfixture.h"

#include "app/confirmreplacedialog.h"
#include "app/replacedialog.h"

namespace vor {
namespace {

using testing::AppTest;

struct TDialogInput {
    std::string search{};
    std::string replace{};
    bool backwards = false;
    bool caseSensitive = false;
    bool fromCaret = false;
};

// Fills the Search or Replace dialog and presses OK.
std::function<int(QDialog&)> PressOk(TDialogInput input)
{
    return [input](QDialog& dialog) {
        auto& search = dynamic_cast<TTextSearchDialog&>(dialog);
        search.SetSearchFor(input.search);
        search.SetBackwards(input.backwards);
        search.SetCaseSensitive(input.caseSensitive);
        search.SetFromCaret(input.fromCaret);
        if (auto* replace = dynamic_cast<TTextReplaceDialog*>(&dialog))
            replace->SetReplaceWith(input.replace);
        dialog.accept();
        return dialog.result();
    };
}

class SearchTest : public AppTest {
protected:
    SearchTest() { OpenWindow(); }

    TVorEdit& NewDocument(const std::string& text)
    {
        window->OpenDocumentFile({});
        TVorEdit& edit = Edit(Count() - 1);
        edit.Lines().SetText(text);
        return edit;
    }
    void Confirm(std::initializer_list<TModalResult> answers)
    {
        for (const TModalResult answer : answers)
            dialogs.modalAnswers.push_back([this, answer](QDialog& dialog) {
                questions.push_back(dynamic_cast<TConfirmReplaceDialog&>(dialog).Question().toStdString());
                return static_cast<int>(answer);
            });
    }
    void Trigger(const char* action)
    {
        Idle();
        window->Action(action)->trigger();
    }
    static std::string Selection(const TVorEdit& edit)
    {
        const TPoint a = edit.SelFirst();
        const TPoint b = edit.SelLast();
        return std::to_string(a.Y) + ":" + std::to_string(a.X) + "-" + std::to_string(b.Y) + ":" + std::to_string(b.X);
    }

    std::vector<std::string> questions;
};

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
    EXPECT_EQ(Selection(edit), "2:6-2:6");
    Trigger("actSearchFindPrev");
    EXPECT_EQ(Selection(edit), "2:1-2:6");
}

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
    SearchState().LastSearchText = "b";
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        dynamic_cast<TTextSearchDialog&>(dialog).SetSearchFor("c");
        dialog.reject();
        return dialog.result();
    });
    Trigger("actSearchFind");
    EXPECT_EQ(SearchState().LastSearchText, "b");
    EXPECT_EQ(SearchState().SearchHistory, "");
}

TEST_F(SearchTest, HistoryKeepsOneEntryPerTextIgnoringCase)
{
    NewDocument("abc");
    dialogs.modalAnswers.push_back(PressOk({.search = "abc"}));
    dialogs.modalAnswers.push_back(PressOk({.search = "xyz"}));
    dialogs.modalAnswers.push_back(PressOk({.search = "ABC"}));
    for (int i = 0; i < 3; ++i)
        Trigger("actSearchFind");
    EXPECT_EQ(SearchState().SearchHistory, "ABC\r\nxyz");
}

TEST_F(SearchTest, EachReplacementIsConfirmedAndYesToAllStopsAsking)
{
    TVorEdit& edit = NewDocument("a x a\na x a");
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "bb"}));
    Confirm({TModalResult::mrYes, TModalResult::mrNo, TModalResult::mrYesToAll});
    Trigger("actSearchReplace");
    EXPECT_EQ(edit.Lines().Text(), "bb x a\r\nbb x bb\r\n");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Replace this occurence of \"a\"?");
    EXPECT_EQ(ConfirmReplaceDialog, nullptr) << "the dialog lives for one run";
    EXPECT_EQ(SearchState().LastReplaceText, "bb");
}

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

TEST_F(SearchTest, ReplacingByTheSameTextSkipsWithoutAskingOrBeeping)
{
    TVorEdit& edit = NewDocument("a a");
    dialogs.modalAnswers.push_back(PressOk({.search = "a", .replace = "a"}));
    Trigger("actSearchReplace");
    EXPECT_EQ(edit.Lines().Text(), "a a\r\n");
    EXPECT_EQ(dialogs.modalCount, 1);
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(SearchTest, FindNextInAnUnsearchedDocumentSearchesTheWholeText)
{
    TVorEdit& first = NewDocument("key one key");
    dialogs.modalAnswers.push_back(PressOk({.search = "key"}));
    Trigger("actSearchFind");
    EXPECT_EQ(Selection(first), "1:1-1:4");

    TVorEdit& second = NewDocument("key two");
    second.SetCaretXY(TPoint{8, 1});
    Trigger("actSearchFindNext");
    EXPECT_EQ(Selection(second), "1:1-1:4");
    EXPECT_EQ(dialogs.beeps, 0);
}

}  // namespace
}  // namespace vor
