// The line break a document is saved with: shown in the status bar, chosen from File → Line
// Endings as one undoable step.
#include "app/appfixture.h"

#include <QToolButton>

#include "support/tempdir.h"

namespace vor {
namespace {

using testing::AppTest;

// Follows the line break style through the status bar button, the document and the bytes on disk
// while undo and redo move it back and forth. Style changes share one undo history with typed
// text, so the order of choices, edits and undos in a test fixes what is expected. Idle() comes
// before each reading of the button.
class LineEndingsTest : public AppTest {
protected:
    LineEndingsTest() { OpenWindow(); }

    QString Shown() const { return window->findChild<QToolButton*>(QStringLiteral("lineBreakButton"))->text(); }
};

TEST_F(LineEndingsTest, AChosenStyleIsSavedAndUndoTakesItBack)
{
    const std::string name = Path("a.txt");
    testing::WriteFile(name, "one\ntwo\n");
    window->OpenDocumentFile(name);
    Idle();
    EXPECT_EQ(Shown(), "LF");
    EXPECT_TRUE(window->Action("actFileLineEndingsLf")->isChecked());

    Edit(0).SetCaretXY(TPoint{4, 2});
    window->Action("actFileLineEndingsCrLf")->trigger();
    // The styles so far are LF, CR LF, CR, so one undo lands on CR LF and not on LF.
    window->Action("actFileLineEndingsCr")->trigger();
    Idle();
    EXPECT_EQ(Shown(), "CR");
    EXPECT_TRUE(Doc(0)->GetModified());
    EXPECT_EQ(Edit(0).Lines().Get(1), "two") << "the text itself is left alone";

    // Each choice is a step of its own.
    window->Action("actEditUndo")->trigger();
    Idle();
    EXPECT_EQ(Shown(), "CR LF");
    window->Action("actFileSave")->trigger();
    EXPECT_EQ(testing::ReadFile(name), "one\r\ntwo\r\n");
    EXPECT_FALSE(Doc(0)->GetModified());

    // The save was made at CR LF. Undo steps behind that point and sets the modified flag; redo
    // returns to it and clears the flag.
    window->Action("actEditUndo")->trigger();
    Idle();
    EXPECT_EQ(Shown(), "LF");
    EXPECT_TRUE(Doc(0)->GetModified()) << "the saved file has CR LF";
    window->Action("actEditRedo")->trigger();
    EXPECT_FALSE(Doc(0)->GetModified());
    EXPECT_EQ(Doc(0)->GetLineBreakStyle(), TLineBreakStyle::lbsCrLf);

    // Choosing the style the document has is no change.
    window->Action("actFileLineEndingsCrLf")->trigger();
    EXPECT_FALSE(Doc(0)->GetModified());
}

TEST_F(LineEndingsTest, StyleAndTypingUndoSeparately)
{
    window->OpenDocumentFile({});
    Edit(0).SetCaretXY(TPoint{1, 1});
    Edit(0).ProcessCommand(ecChar, 'a');
    Idle();
    window->Action("actFileLineEndingsCr")->trigger();
    // Three steps in order: 'a', the CR style, 'b'. The first undo takes only 'b', the second only
    // the style.
    Edit(0).ProcessCommand(ecChar, 'b');
    Idle();
    window->Action("actEditUndo")->trigger();
    EXPECT_EQ(Edit(0).Lines().Get(0), "a");
    EXPECT_EQ(Doc(0)->GetLineBreakStyle(), TLineBreakStyle::lbsCr);
    Idle();
    window->Action("actEditUndo")->trigger();
    EXPECT_EQ(Edit(0).Lines().Get(0), "a");
    EXPECT_EQ(Doc(0)->GetLineBreakStyle(), TLineBreakStyle::lbsLf);
}

}  // namespace
}  // namespace vor
