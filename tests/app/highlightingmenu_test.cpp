// View → Highlighting and the status bar's language: what the application chose, changed from
// the menu at once, and remembered for the file across sessions.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/appfixture.h"
#include "app/commandsmodule.h"
#include "app/editordocument.h"
#include "app/highlightingmenu.h"
#include "app/settings.h"
#include "editor/customvoredit.h"
#include "highlight/highlighter.h"

namespace vor {
namespace {

using testing::WriteFile;

// Makes choices in the language menu of an open window and compares three views of the result: the
// editor's highlighter, the status bar button's text and the menu's checked item. Documents are
// addressed by index in the order they were opened. The last two tests need no window: one sends
// the stored choices through a settings file and back, the other checks the order and size limit
// of the list itself.
class HighlightingMenuTest : public testing::AppTest {
protected:
    HighlightingMenuTest() { OpenWindow(); }

    // An editor without a highlighter gives "none" in lower case, while the menu item's data says
    // "None" and the button "Plain text".
    std::string Language(int index) const
    {
        const TCustomHighlighter* highlighter = Edit(index).Highlighter();
        return highlighter ? highlighter->LanguageName() : "none";
    }
    QString ButtonText()
    {
        Idle();
        return window->LanguageButton()->text();
    }
    // Opens the menu as a user does and picks the item.
    void Choose(const QString& language)
    {
        THighlightingMenu& menu = *window->HighlightingMenu();
        // Emitting the signal by hand runs whatever is connected to it without a popup on the
        // screen.
        emit menu.aboutToShow();
        QAction* item = menu.Item(language);
        // A failed ASSERT leaves only Choose; the calling test goes on with its next expectation.
        ASSERT_NE(item, nullptr) << language.toStdString();
        item->trigger();
    }
    QString Checked()
    {
        THighlightingMenu& menu = *window->HighlightingMenu();
        emit menu.aboutToShow();
        // The search goes down through the submenus as well. Actions without data are passed over,
        // and with nothing checked the result is empty, which matches no language.
        for (QAction* action : menu.findChildren<QAction*>())
            if (action->isChecked() && action->data().isValid())
                return action->data().toString();
        return {};
    }
};

TEST_F(HighlightingMenuTest, ListsEveryLanguageGroupedWithNone)
{
    THighlightingMenu& menu = *window->HighlightingMenu();
    QStringList groups;
    for (QAction* action : menu.actions())
        if (action->menu())
            groups << action->text();
    EXPECT_EQ(groups, (QStringList{"&Sources", "S&cripts", "&Markup", "C&onfiguration", "&Assembler", "&Database",
                                   "O&ther"}));
    EXPECT_EQ(menu.actions().front()->text(), "&None");
    // Asking the application for its list covers a highlighter added later without a change here.
    for (const THighlighterItem& item : CommandsModule->Highlighters())
        EXPECT_NE(menu.Item(QString::fromStdString(item.LanguageName)), nullptr) << item.LanguageName;
    // Nothing but the menu can choose these.
    for (const char* language : {"General", "Foxpro", "x86 assembly language"})
        EXPECT_NE(menu.Item(language), nullptr) << language;
    // The status bar's button opens the same list.
    EXPECT_EQ(window->LanguageButton()->menu(), &menu);
}

TEST_F(HighlightingMenuTest, AChoiceRecoloursAtOnceAndIsRememberedForTheFile)
{
    const std::string file = Path("prog.c");
    WriteFile(file, "int main(void) { return 0; }\n");
    window->OpenDocumentFile(file);
    EXPECT_EQ(Language(0), "C++");
    EXPECT_EQ(ButtonText(), "C++");
    EXPECT_EQ(Checked(), "C++");

    Choose("Foxpro");
    EXPECT_EQ(Language(0), "Foxpro");
    EXPECT_EQ(ButtonText(), "Foxpro");
    EXPECT_EQ(Checked(), "Foxpro");
    Choose("");
    EXPECT_EQ(Language(0), "none");
    EXPECT_EQ(ButtonText(), "Plain text");
    EXPECT_EQ(Checked(), "None");
    // The last of three choices for prog.c, so this one has to come back in the next window, not
    // Foxpro or None.
    Choose("x86 assembly language");

    // Another file of the same kind keeps the usual choice.
    WriteFile(Path("other.c"), "int x;\n");
    window->OpenDocumentFile(Path("other.c"));
    EXPECT_EQ(Language(1), "C++");

    // A second window stands for the next session; prog.c is opened first again and so has index
    // 0.
    CloseWindow();
    OpenWindow();
    window->OpenDocumentFile(file);
    EXPECT_EQ(Language(0), "x86 assembly language");
    window->OpenDocumentFile(Path("other.c"));
    EXPECT_EQ(Language(1), "C++");
}

TEST_F(HighlightingMenuTest, PlainTextAndNoDocument)
{
    Idle();
    // isHidden() tells whether the button itself is hidden, whatever the state of its parents.
    EXPECT_TRUE(window->LanguageButton()->isHidden());
    const std::string file = Path("notes");
    WriteFile(file, "words\n");
    window->OpenDocumentFile(file);
    EXPECT_EQ(Language(0), "none");
    EXPECT_EQ(ButtonText(), "Plain text");
    EXPECT_EQ(Checked(), "None");
}

// Where the extension table overrules the highlighters' filters.
TEST_F(HighlightingMenuTest, LinuxExtensionsOverTheFilters)
{
    const struct {
        const char* file;
        const char* language;
    } cases[] = {
        {"a.c", "C++"}, {"README.txt", "none"}, {"boot.asm", "x86 assembly language"},
        {"key.asc", "none"},      {"de.msg", "Tcl/Tk"},       {"u.pas", "ObjectPascal"}, {"defs.inc", "ADSP21xx"},
    };
    for (const auto& c : cases) {
        // Every file gets the same text, so only the name can account for the different languages.
        WriteFile(Path(c.file), "x@y.z rest\n");
        window->OpenDocumentFile(Path(c.file));
        EXPECT_EQ(Language(Count() - 1), c.language) << c.file;
    }
}

TEST(LanguageChoicesSettings, KeptInTheSettingsFile)
{
    testing::TempDir dir;
    const std::string ini = dir.File("v.ini");
    TMainSettings settings;
    // The name with a line break is dropped on the way through the file, leaving two of the three
    // entries in their order. The one with "=" must come back whole, and "None" is kept as a
    // choice like the others.
    settings.LanguageChoices = {{"/a/b.c", "Foxpro"}, {"/a/line\nbreak", "Perl"}, {"/a/c=d.txt", "None"}};
    std::string error;
    ASSERT_TRUE(WriteSettings(ini, settings, error)) << error;
    const TMainSettings read = ReadSettings(ini);
    ASSERT_EQ(read.LanguageChoices.size(), 2u);
    EXPECT_EQ(read.LanguageChoices[0].FileName, "/a/b.c");
    EXPECT_EQ(read.LanguageChoices[0].Language, "Foxpro");
    EXPECT_EQ(read.LanguageChoices[1].FileName, "/a/c=d.txt");
    EXPECT_EQ(read.LanguageChoices[1].Language, "None");
}

TEST(LanguageChoicesSettings, MostRecentFirstAndBounded)
{
    TLanguageChoices choices;
    // Three names more than the list holds, so /f0, /f1 and /f2 fall out as the oldest.
    for (std::size_t i = 0; i < TLanguageChoices::kMaxCount + 3; ++i)
        choices.Set("/f" + std::to_string(i), "Perl");
    EXPECT_EQ(choices.Items().size(), TLanguageChoices::kMaxCount);
    EXPECT_EQ(choices.Find("/f0"), "");
    choices.Set("/f10", "Python");
    EXPECT_EQ(choices.Items().front().FileName, "/f10");
    EXPECT_EQ(choices.Find("/f10"), "Python");
    // After an empty language the name reads like one that was never set.
    choices.Set("/f10", "");
    EXPECT_EQ(choices.Find("/f10"), "");
}

}  // namespace
}  // namespace vor
