// Settings → Preferences: one dialog for every kept choice, applied to every open editor at once,
// in step with the View menu, reachable from the keyboard; and what its save choices do to files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/altkeys.h"
#include "app/appfixture.h"
#include "app/diskwatcher.h"
#include "app/editorlook.h"
#include "app/indentstyle.h"
#include "app/preferencesdialog.h"
#include "app/savepreferences.h"

namespace vor::testing {
namespace {

class PreferencesTest : public AppTest {
protected:
    PreferencesTest() { OpenWindow(); }
    ~PreferencesTest() override
    {
        CloseWindow();
        SetEditorView(TViewSettings{});
        ShowLineNumbers(false);
        SetIndentPreferences(TIndentSettings{});
        SetSavePreferences(TSaveSettings{});
    }

    // Runs Settings → Preferences; answer works the dialog and gives its result.
    void RunPreferences(std::function<int(TPreferencesDialog&)> answer)
    {
        dialogs.modalAnswers.push_back(
            [answer](QDialog& dialog) { return answer(dynamic_cast<TPreferencesDialog&>(dialog)); });
        Idle();
        window->Action("actSettingsPreferences")->trigger();
    }
    template <class T>
    static T& Control(QDialog& dialog, const char* name)
    {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static int Press(QDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        Control<QDialogButtonBox>(dialog, "buttons").button(which)->click();
        return dialog.result();
    }
    void Save(int index)
    {
        Doc(index)->BringToFront();
        Idle();
        window->Action("actFileSave")->trigger();
    }
};

TEST_F(PreferencesTest, OkAppliesToEveryOpenEditorAndTheSettingsFileKeepsIt)
{
    window->OpenDocumentFile({});
    window->OpenDocumentFile({});
    RunPreferences([](TPreferencesDialog& dialog) {
        Control<QCheckBox>(dialog, "wordWrap").setChecked(true);
        Control<QCheckBox>(dialog, "blanks").setChecked(true);
        Control<QCheckBox>(dialog, "lineNumbers").setChecked(true);
        Control<QSpinBox>(dialog, "rightEdgeColumn").setValue(100);
        Control<QCheckBox>(dialog, "currentLine").setChecked(false);
        Control<QSpinBox>(dialog, "tabWidth").setValue(4);
        Control<QCheckBox>(dialog, "finalBreak").setChecked(false);
        Control<QCheckBox>(dialog, "reopenSession").setChecked(false);
        return Press(dialog, QDialogButtonBox::Ok);
    });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Edit(i).WordWrap());
        EXPECT_TRUE(Edit(i).HasOption(TVorEditorOption::eoShowSpecialChars));
        EXPECT_TRUE(Edit(i).Gutter().ShowLineNumbers());
        EXPECT_EQ(Edit(i).RightEdge(), 100);
        EXPECT_EQ(Edit(i).ActiveLineColor(), clNone);
        EXPECT_EQ(Edit(i).TabWidth(), 4);
    }
    // The View menu shows the same choices.
    Idle();
    EXPECT_TRUE(window->Action("actViewWordWrap")->isChecked());
    EXPECT_TRUE(window->Action("actViewLineNumbers")->isChecked());
    EXPECT_FALSE(window->Action("actFileReopenSession")->isChecked());
    // A document opened later takes them too.
    window->OpenDocumentFile({});
    EXPECT_TRUE(Edit(2).WordWrap());
    EXPECT_EQ(Edit(2).TabWidth(), 4);
    CloseWindow();
    const TMainSettings kept = ReadSettings(settingsFile);
    EXPECT_TRUE(kept.View.WordWrap);
    EXPECT_TRUE(kept.View.ShowBlanks);
    EXPECT_EQ(kept.View.RightEdge, 100);
    EXPECT_FALSE(kept.View.HighlightCurrentLine);
    EXPECT_TRUE(kept.ShowLineNumbers);
    EXPECT_EQ(kept.Indent.TabWidth, 4);
    EXPECT_FALSE(kept.Save.EnsureFinalLineBreak);
    EXPECT_FALSE(kept.Session.Reopen);
}

TEST_F(PreferencesTest, CancelKeepsWhatApplyAppliedAndTheDialogShowsTheMenusChoices)
{
    window->OpenDocumentFile({});
    Idle();
    window->Action("actViewWordWrap")->trigger();
    RunPreferences([](TPreferencesDialog& dialog) {
        EXPECT_TRUE(Control<QCheckBox>(dialog, "wordWrap").isChecked());
        Control<QCheckBox>(dialog, "rightEdge").setChecked(false);
        EXPECT_FALSE(Control<QSpinBox>(dialog, "rightEdgeColumn").isEnabled());
        Press(dialog, QDialogButtonBox::Apply);
        Control<QCheckBox>(dialog, "brackets").setChecked(false);
        Control<QCheckBox>(dialog, "wordWrap").setChecked(false);
        return Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Edit(0).RightEdge(), 0);
    EXPECT_TRUE(Edit(0).WordWrap());
    EXPECT_NE(Edit(0).BracketMatchColor(), clNone);
    EXPECT_FALSE(EditorView().ShowRightEdge);
    // An untouched font stays the system's, and its size keeps the zoom.
    Idle();
    window->Action("actViewZoomIn")->trigger();
    const TViewSettings before = EditorView();
    RunPreferences([](TPreferencesDialog& dialog) { return Press(dialog, QDialogButtonBox::Ok); });
    EXPECT_EQ(EditorView(), before);
    EXPECT_EQ(EditorView().FontName, "");
}

// The font box lists fixed-pitch families only; a name typed into it counts only when the list
// holds it, so no proportional or missing family gets into the editor that way.
TEST_F(PreferencesTest, ATypedFontNameCountsOnlyWhenTheListHoldsIt)
{
    window->OpenDocumentFile({});
    std::string listed;
    RunPreferences([&listed](TPreferencesDialog& dialog) {
        auto& font = Control<QFontComboBox>(dialog, "font");
        for (int i = 0; i < font.count() && listed.empty(); ++i)
            if (font.itemText(i) != font.currentText())
                listed = font.itemText(i).toStdString();
        font.setEditText(QStringLiteral("No Such Family At All"));
        return Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(EditorView().FontName, "");
    if (listed.empty())
        GTEST_SKIP() << "one fixed-pitch family only";
    RunPreferences([&listed](TPreferencesDialog& dialog) {
        Control<QFontComboBox>(dialog, "font").setEditText(QString::fromStdString(listed));
        return Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(EditorView().FontName, listed);
}

// Every control is reached by Tab in the order shown, each has a key of its own beside the
// buttons', and Escape closes the dialog without applying anything.
TEST_F(PreferencesTest, TheKeyboardReachesEveryControlAndEscapeCancels)
{
    window->OpenDocumentFile({});
    RunPreferences([](TPreferencesDialog& dialog) {
        EXPECT_EQ(SharedAltKeys(AltKeyCaptions(dialog)), std::vector<std::string>());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Control<QWidget>(dialog, "font").setFocus();
        QStringList visited;
        for (int i = 0; i < 20 && QApplication::focusWidget(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // A combo box that can be typed in has its line edit focused.
            visited << (focus->objectName().isEmpty() && focus->parentWidget() ? focus->parentWidget()->objectName()
                                                                                : focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(visited.join(' ').toStdString(),
                  "font fontSize colourScheme tabWidth indentWith indentWidth detectIndent stripBlanks finalBreak "
                  "lineNumbers wordWrap currentLine brackets blanks rightEdge rightEdgeColumn watchFiles "
                  "crashRecovery recoveryInterval reopenSession");
        Control<QCheckBox>(dialog, "wordWrap").setChecked(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_FALSE(Edit(0).WordWrap());
    EXPECT_FALSE(EditorView().WordWrap);
}

// Without indented lines, or with detection off, the preferences decide; a file's own indentation
// wins while detection is on; the choice reaches the open files at once.
TEST_F(PreferencesTest, IndentPreferencesGiveWayToWhatTheFileShows)
{
    WriteFile(Path("flat.txt"), "a\nb\n");
    WriteFile(Path("four.py"), "if x:\n    y\n    if z:\n        w\n");
    window->OpenDocumentFile(Path("flat.txt"));
    window->OpenDocumentFile(Path("four.py"));
    const auto tabs = [this](int i) { return !Edit(i).HasOption(TVorEditorOption::eoTabsToSpaces); };
    struct TRow {
        TIndentSettings preferences;
        bool flatTabs;
        std::int32_t flatWidth;
        bool fourTabs;
        std::int32_t fourWidth;
    };
    const TRow rows[] = {
        {TIndentSettings{}, false, 0, false, 4},
        {TIndentSettings{4, true, 0, true}, true, 0, false, 4},
        {TIndentSettings{8, false, 2, true}, false, 2, false, 4},
        {TIndentSettings{8, false, 2, false}, false, 2, false, 2},
        {TIndentSettings{8, true, 2, false}, true, 0, true, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.preferences.IndentWidth * 10 + row.preferences.IndentWithTabs);
        TPreferences chosen = window->Preferences();
        chosen.Indent = row.preferences;
        window->ApplyPreferences(chosen);
        EXPECT_EQ(tabs(0), row.flatTabs);
        EXPECT_EQ(Edit(0).IndentWidth(), row.flatWidth);
        EXPECT_EQ(Edit(0).TabWidth(), row.preferences.TabWidth);
        EXPECT_EQ(tabs(1), row.fourTabs);
        EXPECT_EQ(Edit(1).IndentWidth(), row.fourWidth);
    }
    // .editorconfig still wins over the preferences.
    WriteFile(Path(".editorconfig"), "root = true\n[*.txt]\nindent_style = space\nindent_size = 3\ntab_width = 6\n");
    window->ApplyPreferences(window->Preferences());
    EXPECT_FALSE(tabs(0));
    EXPECT_EQ(Edit(0).IndentWidth(), 3);
    EXPECT_EQ(Edit(0).TabWidth(), 6);
}

// A file that ends without a line break keeps its bytes when no final break is to be ensured, and
// gains one when it is; .editorconfig wins either way. Trailing blanks go when asked.
TEST_F(PreferencesTest, FinalLineBreakAndTrailingBlanksOnSave)
{
    struct TRow {
        const char* what;
        const char* editorConfig;
        TSaveSettings preferences;
        const char* saved;
    };
    const TRow rows[] = {
        {"ensured (the default)", "", TSaveSettings{}, "a  \nbx\n"},
        {"kept missing", "", TSaveSettings{false, false}, "a  \nbx"},
        {"stripped", "", TSaveSettings{true, true}, "a\nbx\n"},
        {"editorconfig keeps it missing", "insert_final_newline = false\n", TSaveSettings{}, "a  \nbx"},
        {"editorconfig ensures it", "insert_final_newline = true\ntrim_trailing_whitespace = false\n",
         TSaveSettings{true, false}, "a  \nbx\n"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.what);
        WriteFile(Path(".editorconfig"), std::string("root = true\n[*]\n") + row.editorConfig);
        WriteFile(Path("t.txt"), "a  \nb");
        SetSavePreferences(row.preferences);
        window->OpenDocumentFile(Path("t.txt"));
        Edit(0).SetCaretXY(TPoint{2, 2});
        Edit(0).ProcessCommand(ecChar, 'x');
        Save(0);
        EXPECT_EQ(ReadFile(Path("t.txt")), row.saved);
        Doc(0)->CloseDocument();
        Flush();
    }
}

// Keys written by hand into a new settings file count from the first start on.
TEST_F(PreferencesTest, AHandWrittenSettingsFileIsTakenAtStart)
{
    CloseWindow();
    WriteFile(settingsFile, "[View]\nWordWrap=1\nRightEdge=72\n[Editor]\nTabWidth=3\n");
    OpenWindow();
    window->OpenDocumentFile({});
    EXPECT_TRUE(Edit(0).WordWrap());
    EXPECT_EQ(Edit(0).RightEdge(), 72);
    EXPECT_EQ(Edit(0).TabWidth(), 3);
    Idle();
    EXPECT_TRUE(window->Action("actViewWordWrap")->isChecked());
}

TEST_F(PreferencesTest, WatchingStartsAndStopsWithTheChoice)
{
    WriteFile(Path("w.txt"), "w\n");
    window->OpenDocumentFile(Path("w.txt"));
    ASSERT_NE(DiskWatcher, nullptr);
    TPreferences chosen = window->Preferences();
    chosen.Safety.WatchFiles = false;
    window->ApplyPreferences(chosen);
    EXPECT_EQ(DiskWatcher, nullptr);
    chosen.Safety.WatchFiles = true;
    window->ApplyPreferences(chosen);
    ASSERT_NE(DiskWatcher, nullptr);
    EXPECT_TRUE(DiskWatcher->WatchedPaths().join(' ').contains(QString::fromStdString(Path("w.txt"))));
}

}  // namespace
}  // namespace vor::testing
