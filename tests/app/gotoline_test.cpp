// Go to Line: what is typed, where it leads, and the window around it.
#include "app/appfixture.h"

#include <QTest>

#include "app/gotoline.h"

namespace vor {
namespace {

using testing::AppTest;

TEST(GoToLine, ReadsLineOrLineAndColumn)
{
    // A column of 0 stands for "none typed", which is why a typed 0 is refused. Lines count from 1
    // too. A number too large for an int is held at 2147483647 instead of being refused.
    const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
        {"12", std::pair{12, 0}},      {" 7 : 3 ", std::pair{7, 3}}, {"99999999999", std::pair{2147483647, 0}},
        {"", std::nullopt},            {"0", std::nullopt},          {"-3", std::nullopt},
        {"4:", std::nullopt},          {"4:0", std::nullopt},        {"a", std::nullopt},
        {"1:2:3", std::nullopt},       {"1.5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<TLineColumn> place = ParseLineColumn(text);
        // Has to stop the test on a mismatch, since the lines below read the expected pair
        // whenever a place was parsed.
        ASSERT_EQ(place.has_value(), expected.has_value()) << text;
        if (place) {
            EXPECT_EQ(place->Line, expected->first) << text;
            EXPECT_EQ(place->Column, expected->second) << text;
        }
    }
}

class GoToLineTest : public AppTest {
protected:
    GoToLineTest() { OpenWindow(); }

    TVorEdit& NewDocument(const std::string& text)
    {
        window->OpenDocumentFile({});
        // A new document is the last one, so its index is the count less one.
        TVorEdit& edit = Edit(Count() - 1);
        edit.Lines().SetText(text);
        return edit;
    }
    // Types the text into the dialog and presses OK; the dialog's complaint, if it stays open.
    void GoTo(const char* text, QString* complaint = nullptr)
    {
        // The answer is queued before the action is triggered, because the dialog runs modally
        // inside the trigger. That also keeps the captured pointers valid while the answer runs.
        dialogs.modalAnswers.push_back([text, complaint](QDialog& dialog) {
            auto& go = dynamic_cast<TGoToLineDialog&>(dialog);
            go.SetText(QString::fromUtf8(text));
            // With text it cannot read, the dialog complains and stays open without being
            // accepted. The complaint is read first, then the dialog is rejected so that the modal
            // call can end.
            go.accept();
            if (complaint)
                *complaint = go.Complaint();
            if (go.result() != QDialog::Accepted)
                go.reject();
            return go.result();
        });
        Idle();
        window->Action("actSearchGoToLine")->trigger();
    }
};

TEST_F(GoToLineTest, PutsTheCaretThereWithTheLineInTheMiddle)
{
    std::string text;
    for (int i = 1; i <= 500; ++i)
        text += "line " + std::to_string(i) + " caf\xC3\xA9!\n";
    TVorEdit& edit = NewDocument(text);
    window->resize(800, 600);
    window->show();
    Flush();
    ASSERT_GT(edit.VisibleLines(), 4);
    EXPECT_EQ(window->Action("actSearchGoToLine")->shortcut(), QKeySequence("Ctrl+G"));

    GoTo("250");
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 250}));
    EXPECT_EQ(edit.TopLine(), 250 - (edit.VisibleLines() - 1) / 2);

    // Columns count characters: the 12th is the one behind the é.
    GoTo("3:12");
    EXPECT_EQ(edit.CaretXY(), (TPoint{13, 3}));
    EXPECT_EQ(edit.TopLine(), 1) << "the top of the text stays at the top";

    // Clamped to the text.
    GoTo("100000:100000");
    EXPECT_EQ(edit.CaretXY(), (TPoint{16, 500}));
    GoTo("7:100");
    EXPECT_EQ(edit.CaretXY(), (TPoint{14, 7}));

    QString complaint;
    GoTo("seven", &complaint);
    EXPECT_FALSE(complaint.isEmpty());
    EXPECT_EQ(edit.CaretXY(), (TPoint{14, 7})) << "nothing moves";
}

}  // namespace
}  // namespace vor
