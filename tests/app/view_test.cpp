// The View menu's look of every editor: zoom, font, colour scheme, and the keys desktop editors share.
#include <QFontDatabase>
#include <QFontDialog>
#include <QPalette>
#include <QTest>
#include <QWheelEvent>

#include "app/appfixture.h"
#include "app/editorlook.h"
#include "qt/voreditwidget.h"

namespace vor::testing {
namespace {

class ViewTest : public AppTest {
protected:
    ~ViewTest() override { SetEditorView(TViewSettings{}); }

    void New() { window->OpenDocumentFile({}); }
    void Run(const char* action)
    {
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
    QWidget* viewport = Widget(1).viewport();
    QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(FontHeight(0), zoomed);
    EXPECT_EQ(Edit(1).TopLine(), 1);

    CloseWindow();
    OpenWindow();
    New();
    EXPECT_EQ(EditorView().Zoom, 1);
    Run("actViewZoomReset");
    EXPECT_EQ(FontHeight(0), normal);
    // Zooming out stops at the smallest size, and one step in from there shows at once.
    for (int i = 0; i < 200; ++i)
        Run("actViewZoomOut");
    const std::int32_t smallest = FontHeight(0);
    EXPECT_GE(smallest, -6);
    Run("actViewZoomIn");
    EXPECT_LT(FontHeight(0), smallest);
}

TEST_F(ViewTest, FontDialogOffersFixedPitchFontsAndItsChoiceIsKept)
{
    OpenWindow();
    New();
    EXPECT_EQ(Edit(0).Font().Name, QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString());
    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        EXPECT_TRUE(fonts.testOption(QFontDialog::MonospacedFonts));
        fonts.setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 15));
        return QDialog::Accepted;
    });
    Run("actViewFont");
    EXPECT_EQ(Edit(0).Font().Name, "DejaVu Sans Mono");
    EXPECT_EQ(Edit(0).Font().Size(), 15);
    dialogs.modalAnswers.push_back([](QDialog&) { return QDialog::Rejected; });
    Run("actViewFont");
    EXPECT_EQ(Edit(0).Font().Size(), 15);
    CloseWindow();
    EXPECT_EQ(ReadSettings(settingsFile).View.FontName, "DejaVu Sans Mono");
}

TEST_F(ViewTest, ColourSchemeFollowsTheDesktopUnlessChosen)
{
    const QPalette light = QApplication::palette();
    OpenWindow();
    New();
    EXPECT_FALSE(Edit(0).DarkAttributeColors());
    EXPECT_EQ(Edit(0).Color(), clWindow);
    EXPECT_NE(Edit(0).ActiveLineColor(), clNone);
    EXPECT_NE(Edit(0).BracketMatchColor(), clNone);

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    QApplication::setPalette(dark);
    New();
    EXPECT_TRUE(Edit(1).DarkAttributeColors());
    EXPECT_EQ(Edit(1).Color(), RGB(0x23, 0x26, 0x29));
    EXPECT_EQ(Edit(1).Font().Color, RGB(0xEF, 0xF0, 0xF1));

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
    const auto has = [&](const char* action, const char* key) {
        return window->Action(action)->shortcuts().contains(QKeySequence(QString::fromLatin1(key)));
    };
    EXPECT_TRUE(has("actFileSaveAs", "Ctrl+Shift+S"));
    EXPECT_TRUE(has("actFileClose", "Ctrl+W"));
    EXPECT_TRUE(has("actFileClose", "Ctrl+F4"));
    EXPECT_TRUE(has("actFileExit", "Ctrl+Q"));
    EXPECT_TRUE(has("actViewZoomIn", "Ctrl++"));
    EXPECT_TRUE(has("actViewZoomIn", "Ctrl+="));
    EXPECT_TRUE(has("actViewZoomOut", "Ctrl+-"));
    // None of them is a key of the editor's own map, which would take it first.
    New();
    struct TKey {
        std::uint16_t Key;
        TShiftState Shift;
    };
    for (const TKey k : {TKey{'S', ssShift | ssCtrl}, TKey{'W', ssCtrl}, TKey{'Q', ssCtrl}, TKey{VK_OEM_PLUS, ssCtrl},
                         TKey{VK_OEM_MINUS, ssCtrl}})
        EXPECT_EQ(Edit(0).Keystrokes().IndexOfKey(k.Key, k.Shift), -1) << k.Key;
}

}  // namespace
}  // namespace vor::testing
