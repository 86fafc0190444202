// Edit → Toggle Comment in the languages' own comment forms, one undo step each way.
#include "app/appfixture.h"

#include "app/commandsmodule.h"
#include "app/togglecomment.h"

namespace vor {
namespace {

using testing::AppTest;

class ToggleCommentTest : public AppTest {
protected:
    ToggleCommentTest()
    {
        OpenWindow();
        window->OpenDocumentFile({});
    }

    void Toggle()
    {
        Idle();
        ASSERT_TRUE(window->Action("actEditToggleComment")->isEnabled());
        window->Action("actEditToggleComment")->trigger();
    }
    void Undo()
    {
        Idle();
        window->Action("actEditUndo")->trigger();
    }
    // The lines, each ended by LF whatever style the document is saved with.
    std::string Text() const
    {
        std::string text;
        for (std::int32_t i = 0; i < Edit(0).Lines().Count(); ++i)
            text += Edit(0).Lines().Get(i) + "\n";
        return text;
    }
    void Place(TPoint caret) { Edit(0).SetCaretAndSelection(caret, caret, caret); }
};

// Every language with a line comment: the prefix goes in at the common indent (blank lines left
// alone), comes out again, and each toggle is one undo step.
TEST_F(ToggleCommentTest, LineCommentsOfEveryLanguageGoInAtTheCommonIndentAndOut)
{
    const std::string original = "  a\n\n    b\nc\n";
    int languages = 0;
    for (const THighlighterItem& item : CommandsModule->Highlighters()) {
        const auto* family = dynamic_cast<const TFamilyHighlighter*>(item.Highlighter);
        if (!family || family->CommentForms().Line.empty())
            continue;
        SCOPED_TRACE(item.LanguageName);
        ++languages;
        const std::string prefix(family->CommentForms().Line);
        Doc(0)->ChooseLanguage(item.LanguageName);
        Edit(0).Lines().SetText("  a\n\n    b\nc\n");
        Edit(0).ClearUndo();
        // The selection ends at the start of line 4: line 4 stays out.
        Edit(0).SetCaretAndSelection(TPoint{1, 4}, TPoint{2, 1}, TPoint{1, 4});
        Toggle();
        const std::string commented = "  " + prefix + " a\n\n  " + prefix + "   b\nc\n";
        EXPECT_EQ(Text(), commented);
        Toggle();
        EXPECT_EQ(Text(), original);
        Undo();
        EXPECT_EQ(Text(), commented);
        Undo();
        EXPECT_EQ(Text(), original);
    }
    EXPECT_GE(languages, 20);
}

TEST_F(ToggleCommentTest, MixedLinesAreCommentedAndTheCaretsLineAlone)
{
    Doc(0)->ChooseLanguage("Python");
    // One line commented already: the block as a whole is not, so all get the prefix.
    Edit(0).Lines().SetText("# x\ny\n\tz\n");
    Edit(0).SetCaretAndSelection(TPoint{3, 3}, TPoint{1, 1}, TPoint{3, 3});
    Toggle();
    EXPECT_EQ(Text(), "# # x\n# y\n# \tz\n");
    Place(TPoint{3, 2});
    Toggle();
    EXPECT_EQ(Text(), "# # x\ny\n# \tz\n");
    // Without the blank after it the prefix still comes out.
    Edit(0).Lines().SetText("    #x\n");
    Place(TPoint{1, 1});
    Toggle();
    EXPECT_EQ(Text(), "    x\n");
}

// CSS has only block comments: the selection is wrapped and unwrapped, the caret's line from its
// first character when nothing is selected.
TEST_F(ToggleCommentTest, ALanguageWithOnlyBlockCommentsWrapsTheSelection)
{
    Doc(0)->ChooseLanguage("Cascading style sheets");
    Edit(0).Lines().SetText("a { color: red; }\n  b { }\n");
    Edit(0).ClearUndo();
    Edit(0).SetCaretAndSelection(TPoint{16, 1}, TPoint{5, 1}, TPoint{16, 1});
    Toggle();
    EXPECT_EQ(Text(), "a { /* color: red; */ }\n  b { }\n");
    EXPECT_EQ(Edit(0).SelectedText(), "/* color: red; */");
    Toggle();
    EXPECT_EQ(Text(), "a { color: red; }\n  b { }\n");
    Place(TPoint{1, 2});
    Toggle();
    EXPECT_EQ(Text(), "a { color: red; }\n  /* b { } */\n");
    Undo();
    EXPECT_EQ(Text(), "a { color: red; }\n  b { }\n");
}

// Line and column selections hold every line they touch, whatever column the caret stands at; with
// only block comments those whole lines are wrapped, from the first line's first character.
TEST_F(ToggleCommentTest, LineAndColumnSelectionsTakeTheLinesTheyTouch)
{
    struct TCase {
        const char* Language;
        TVorSelectionMode Mode;
        TPoint Anchor;
        TPoint Caret;
        const char* Expected;
    };
    const TCase cases[] = {
        {"Python", TVorSelectionMode::smLine, {3, 1}, {1, 2}, "  # ab\n  # cd\nef\n"},
        {"Python", TVorSelectionMode::smColumn, {3, 1}, {1, 2}, "  # ab\n  # cd\nef\n"},
        {"Cascading style sheets", TVorSelectionMode::smLine, {4, 1}, {2, 2}, "  /* ab\n  cd */\nef\n"},
        {"Cascading style sheets", TVorSelectionMode::smColumn, {4, 1}, {3, 2}, "  /* ab\n  cd */\nef\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " mode " + std::to_string(static_cast<int>(c.Mode)));
        Doc(0)->ChooseLanguage(c.Language);
        Edit(0).Lines().SetText("  ab\n  cd\nef\n");
        Edit(0).ClearUndo();
        Edit(0).SetSelectionMode(c.Mode);
        Edit(0).SetCaretAndSelection(c.Caret, c.Anchor, c.Caret);
        Toggle();
        EXPECT_EQ(Text(), c.Expected);
        EXPECT_EQ(Edit(0).SelectionMode(), c.Mode);
        Undo();
        EXPECT_EQ(Text(), "  ab\n  cd\nef\n");
        Edit(0).SetSelectionMode(TVorSelectionMode::smNormal);
    }
}

// A stream selection of whole indented lines: the indent stays outside the comment, so the same
// selection unwraps it again instead of nesting a second comment around it.
TEST_F(ToggleCommentTest, WhiteAroundASelectionStaysOutsideTheBlockComment)
{
    Doc(0)->ChooseLanguage("Cascading style sheets");
    Edit(0).Lines().SetText("  a\n  b\nc\n");
    Edit(0).ClearUndo();
    for (const char* expected : {"  /* a\n  b */\nc\n", "  a\n  b\nc\n"}) {
        Edit(0).SetCaretAndSelection(TPoint{1, 3}, TPoint{1, 1}, TPoint{1, 3});
        Toggle();
        EXPECT_EQ(Text(), expected);
    }
    // Only blanks selected: nothing to comment.
    Edit(0).SetCaretAndSelection(TPoint{3, 1}, TPoint{1, 1}, TPoint{3, 1});
    Toggle();
    EXPECT_EQ(Text(), "  a\n  b\nc\n");
    Undo();
    EXPECT_EQ(Text(), "  /* a\n  b */\nc\n");
}

TEST_F(ToggleCommentTest, NothingWithoutAFormOrOnReadOnlyText)
{
    Doc(0)->ChooseLanguage("JSON");
    Idle();
    EXPECT_FALSE(window->Action("actEditToggleComment")->isEnabled());
    Doc(0)->ChooseLanguage("Python");
    Edit(0).SetReadOnly(true);
    Idle();
    EXPECT_FALSE(window->Action("actEditToggleComment")->isEnabled());
}

}  // namespace
}  // namespace vor
