// The primary selection in the real window: what the user selects is offered, the middle button
// pastes it where it is pressed.
#include "app/appfixture.h"

#include <QAction>
#include <QTest>

#include "editor/memoryclipboard.h"
#include "qt/voreditwidget.h"

namespace vor {
namespace {

using F = TClipboardFormat;

class PrimarySelectionTest : public testing::AppTest {
protected:
    PrimarySelectionTest()
    {
        OpenWindow();
        window->OpenDocumentFile({});
        window->resize(600, 400);
        window->show();
        // The offscreen platform has no primary selection: one in memory stands in for it.
        Edit(0).SetPrimarySelection(&primary);
        Edit(0).Lines().SetText("alpha beta\ngamma\n");
    }

    QWidget* Viewport() const { return Editor(0).Form()->VorEditorWidget().viewport(); }
    // Just right of the left edge of a text position's cell: the caret goes before that character.
    QPoint At(std::int32_t column, std::int32_t line) const
    {
        const TPoint p = Edit(0).PositionToPixel(TPoint{column, line});
        return QPoint(p.X + 1, p.Y + Edit(0).LineHeight() / 2);
    }
    void Trigger(const char* action)
    {
        Idle();
        window->Action(action)->trigger();
    }
    std::string Offered() const
    {
        const auto found = primary.formats.find(F::cfText);
        return found == primary.formats.end() ? "(nothing)" : found->second;
    }

    testing::MemoryClipboard primary;
};

TEST_F(PrimarySelectionTest, SelectingOffersTheTextAndTheMiddleButtonPastesItAsOneStep)
{
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(7, 1));
    EXPECT_EQ(Offered(), "(nothing)");
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ShiftModifier, At(11, 1));
    EXPECT_EQ(Offered(), std::string("beta") + '\0');

    // The selection stays text; the caret goes behind what was pasted.
    QTest::mouseClick(Viewport(), Qt::MiddleButton, {}, At(1, 2));
    EXPECT_EQ(Edit(0).Lines().Text(), "alpha beta\r\nbetagamma\r\n");
    EXPECT_EQ(Edit(0).CaretXY(), (TPoint{5, 2}));
    EXPECT_FALSE(Edit(0).HasSelection());
    Trigger("actEditUndo");
    EXPECT_EQ(Edit(0).Lines().Text(), "alpha beta\r\ngamma\r\n");
    EXPECT_FALSE(Edit(0).CanUndo());

    Edit(0).SetReadOnly(true);
    QTest::mouseClick(Viewport(), Qt::MiddleButton, {}, At(1, 1));
    EXPECT_EQ(Edit(0).Lines().Text(), "alpha beta\r\ngamma\r\n");
}

TEST_F(PrimarySelectionTest, KeyboardAndSelectAllOfferTheSelectionToo)
{
    Edit(0).SetCaretXY(TPoint{1, 2});
    QTest::keyClick(&Editor(0).Form()->VorEditorWidget(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Offered(), std::string("gamma") + '\0');
    Trigger("actEditSelectAll");
    EXPECT_EQ(Offered(), std::string("alpha beta\r\ngamma") + '\0');
}

}  // namespace
}  // namespace vor
