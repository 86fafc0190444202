// The View menu's look of every editor: zoom, font, colour scheme, and the keys desktop editors share.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <QFontDialog>
#include <QPalette>
#include <QTest>
#include <QWheelEvent>

#include "app/appfixture.h"
#include "app/editorlook.h"
#include "qt/voreditwidget.h"
#include "support/tempdir.h"

namespace vor::testing {
namespace {

// Checks through the main window how zoom, font and colour scheme reach the editors, and how the
// window treats shortcuts, its first size, tab marks, the caret panel and dropped files. A test
// opens the window, adds documents, triggers actions by name and reads the result from the editors
// or widgets. What must outlast a window is checked after CloseWindow, either in the settings file
// or in a window opened anew. Answers to dialogs are queued before the action that shows the
// dialog.
class ViewTest : public AppTest {
protected:
    // The view settings are set without naming a window and outlive it, so they go back to their
    // defaults here; otherwise one test's zoom or scheme would carry into the next.
    ~ViewTest() override { SetEditorView(TViewSettings{}); }

    void New() { window->OpenDocumentFile({}); }
    void Run(const char* action)
    {
        // QAction::trigger does nothing on a disabled action, so the idle work runs first to bring
        // the actions' states up to date.
        Idle();
        window->Action(action)->trigger();
    }
    std::int32_t FontHeight(int index) const { return Edit(index).Font().Height; }
    TVorEditWidget& Widget(int index) const { return Editor(index).Form()->VorEditorWidget(); }
};

TEST_F(ViewTest, ZoomReachesEveryEditorAndIsRemembered)
{
    OpenWindow();
    New();
    New();
    const std::int32_t normal = FontHeight(0);
    Run("actViewZoomIn");
    Run("actViewZoomIn");
    EXPECT_LT(FontHeight(0), normal);  // negative heights: more pixels
    EXPECT_EQ(FontHeight(1), FontHeight(0));
    EXPECT_EQ(Edit(1).Gutter().Font().Height, FontHeight(0));

    // Ctrl+wheel one notch down: one step smaller.
    const std::int32_t zoomed = FontHeight(1);
    // The event goes to the viewport, the child widget that receives the mouse in a Qt scroll
    // area. An angle delta of 120 is one notch, and its negative sign means down; sendEvent
    // returns only after it has been handled.
    QWidget* viewport = Widget(1).viewport();
    QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(FontHeight(0), zoomed);
    EXPECT_EQ(Edit(1).TopLine(), 1);

    CloseWindow();
    OpenWindow();
    New();
    // Two steps in and one notch out leave 1, and that value has to survive closing and reopening
    // the window.
    EXPECT_EQ(EditorView().Zoom, 1);
    Run("actViewZoomReset");
    EXPECT_EQ(FontHeight(0), normal);
    // Zooming out stops at the smallest size, and one step in from there shows at once.
    for (int i = 0; i < 200; ++i)
        Run("actViewZoomOut");
    const std::int32_t smallest = FontHeight(0);
    // Heights are negative, so this allows at most 6 pixels.
    EXPECT_GE(smallest, -6);
    // A stored zoom that went on falling after the size had stopped at its limit would need many
    // steps in before the height changed again.
    Run("actViewZoomIn");
    EXPECT_LT(FontHeight(0), smallest);
}

TEST_F(ViewTest, FontDialogOffersFixedPitchFontsAndItsChoiceIsKept)
{
    OpenWindow();
    New();
    EXPECT_EQ(Edit(0).Font().Name, QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString());
    // The dialog is modal, so its answer must be waiting before Run is called. The cast to a
    // reference throws if some other dialog turns up.
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        EXPECT_TRUE(fonts.testOption(QFontDialog::MonospacedFonts));
        fonts.setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 15));
        return QDialog::Accepted;
    });
    Run("actViewFont");
    EXPECT_EQ(Edit(0).Font().Name, "DejaVu Sans Mono");
    EXPECT_EQ(Edit(0).Font().Size(), 15);
    // A cancelled dialog must leave the font chosen before, size 15, in place.
    dialogs.modalAnswers.push_back([](QDialog&) { return QDialog::Rejected; });
    Run("actViewFont");
    EXPECT_EQ(Edit(0).Font().Size(), 15);
    CloseWindow();
    EXPECT_EQ(ReadSettings(settingsFile).View.FontName, "DejaVu Sans Mono");
}

TEST_F(ViewTest, ColourSchemeFollowsTheDesktopUnlessChosen)
{
    // The palette belongs to the whole application; it is kept here so that the light one can be
    // put back further down.
    const QPalette light = QApplication::palette();
    OpenWindow();
    New();
    EXPECT_FALSE(Edit(0).DarkAttributeColors());
    EXPECT_EQ(Edit(0).Color(), clWindow);
    EXPECT_NE(Edit(0).ActiveLineColor(), clNone);
    EXPECT_NE(Edit(0).BracketMatchColor(), clNone);

    // Base must become the editor's background and Text its font colour, so both get distinct
    // values that the checks on the second editor can recognize.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    QApplication::setPalette(dark);
    New();
    EXPECT_TRUE(Edit(1).DarkAttributeColors());
    EXPECT_EQ(Edit(1).Color(), RGB(0x23, 0x26, 0x29));
    EXPECT_EQ(Edit(1).Font().Color, RGB(0xEF, 0xF0, 0xF1));

    // The desktop palette is still dark here, so light editors show that the choice overrides it.
    // The dark scheme is then tried the other way round, with the light palette back.
    Run("actViewSchemeLight");
    EXPECT_FALSE(Edit(0).DarkAttributeColors());
    EXPECT_FALSE(Edit(1).DarkAttributeColors());
    Idle();
    EXPECT_TRUE(window->Action("actViewSchemeLight")->isChecked());
    EXPECT_FALSE(window->Action("actViewSchemeDesktop")->isChecked());
    QApplication::setPalette(light);
    Run("actViewSchemeDark");
    EXPECT_TRUE(Edit(0).DarkAttributeColors());
    CloseWindow();
    EXPECT_EQ(ReadSettings(settingsFile).View.ColourScheme, TColourScheme::csDark);
}

TEST_F(ViewTest, DesktopKeysSaveAsCloseAndQuitBesideTheMenusOwn)
{
    OpenWindow();
    // Looks for the key among all shortcuts of the action, since one action may have several.
    const auto has = [&](const char* action, const char* key) {
        return window->Action(action)->shortcuts().contains(QKeySequence(QString::fromLatin1(key)));
    };
    EXPECT_TRUE(has("actFileSaveAs", "Ctrl+Shift+S"));
    EXPECT_TRUE(has("actFileClose", "Ctrl+W"));
    EXPECT_TRUE(has("actFileClose", "Ctrl+F4"));
    EXPECT_TRUE(has("actFileExit", "Ctrl+Q"));
    EXPECT_TRUE(has("actViewZoomIn", "Ctrl++"));
    // On many keyboards plus is Shift with the equals key, so this form lets Ctrl zoom in without
    // Shift.
    EXPECT_TRUE(has("actViewZoomIn", "Ctrl+="));
    EXPECT_TRUE(has("actViewZoomOut", "Ctrl+-"));
    // None of them is a key of the editor's own map, which would take it first.
    New();
    struct TKey {
        std::uint16_t Key;
        TShiftState Shift;
    };
    // IndexOfKey gives -1 for a combination that the editor's map does not hold.
    for (const TKey k : {TKey{'S', ssShift | ssCtrl}, TKey{'W', ssCtrl}, TKey{'Q', ssCtrl}, TKey{VK_OEM_PLUS, ssCtrl},
                         TKey{VK_OEM_MINUS, ssCtrl}})
        EXPECT_EQ(Edit(0).Keystrokes().IndexOfKey(k.Key, k.Shift), -1) << k.Key;
}

TEST_F(ViewTest, AFirstStartTakesTwoThirdsOfTheScreenInItsMiddle)
{
    OpenWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer division rounds down: a width of 800 gives 1600 / 3 = 533.
    EXPECT_EQ(window->geometry().size(), QSize(screen.width() * 2 / 3, screen.height() * 2 / 3));
    // One pixel of slack, because an odd remainder cannot be split evenly: 800 - 533 = 267 leaves
    // 133 on one side and 134 on the other.
    EXPECT_LE(std::abs(window->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window->geometry().center().y() - screen.center().y()), 1);
}

TEST_F(ViewTest, AModifiedDocumentsTabShowsAMarkAndKeepsItsCaption)
{
    OpenWindow();
    New();
    New();
    QTabWidget* pages = window->PageControl();
    EXPECT_TRUE(pages->tabIcon(0).isNull());
    Edit(0).ProcessCommand(ecChar, 'x', TCommandData{"x"});
    ASSERT_TRUE(Edit(0).Modified());
    EXPECT_FALSE(pages->tabIcon(0).isNull());
    EXPECT_TRUE(pages->tabIcon(1).isNull());
    // The mark is only the tab's icon; the caption stays the bare name.
    EXPECT_EQ(TabText(0), "Untitled1");
    const std::string file = Path("saved.txt");
    dialogs.fileAnswers.push_back(file);
    Editor(0).Form()->SaveDocumentAs();
    EXPECT_TRUE(pages->tabIcon(0).isNull());
    EXPECT_EQ(TabText(0), "saved.txt");
}

TEST_F(ViewTest, TheCaretPanelGrowsWithItsText)
{
    OpenWindow();
    New();
    // A caret far along a long line: more digits than the panel's stored width holds.
    Edit(0).Lines().SetText(std::string(20000000, 'x'));
    // The column comes first in TPoint. The line above is longer than this column, so the caret
    // stands on real text.
    Edit(0).SetCaretXY(TPoint{12345678, 1});
    // Room for every panel: the offscreen screen is small.
    window->resize(1200, 400);
    window->show();
    Idle();
    Flush();
    const QString caret = window->PanelText(0);
    EXPECT_TRUE(caret.contains(QStringLiteral("12345678"))) << caret.toStdString();
    // The panel is found by its text, as the label in the status bar that shows the same string.
    const QLabel* panel = nullptr;
    for (const QLabel* label : window->statusBar()->findChildren<QLabel*>())
        if (label->text() == caret)
            panel = label;
    ASSERT_NE(panel, nullptr);
    // A label narrower than its text's advance would cut off digits.
    EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(caret));
}

TEST_F(ViewTest, FilesDroppedOnTheWindowOpenAsPages)
{
    WriteFile(Path("one.txt"), "one\n");
    WriteFile(Path("two.pas"), "begin end.\n");
    OpenWindow();
    // The events hold only a pointer to this object, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("one.txt"))),
                  QUrl::fromLocalFile(QString::fromStdString(Path("two.pas"))), QUrl("https://example.invalid/x")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    // Three addresses were dropped, but only the two local files become pages, in the order of the
    // list.
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(TabText(0), "one.txt");
    EXPECT_EQ(TabText(1), "two.pas");
    EXPECT_TRUE(dialogs.errors.empty()) << "an address that is no local file is left alone";
}

}  // namespace
}  // namespace vor::testing
