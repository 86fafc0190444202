/*
 * Follows fonts from the shared records down to the glyphs on a canvas. Stocks with the same base
 * font use one record, which holds a variant for each style selected so far, and the fake font
 * system counts the variants created, measured and alive to show when one is reused or freed. The
 * drawer tests then draw on a recording canvas to check character advances, opaque fills and the
 * nesting of attach and detach.
 */
#include <gtest/gtest.h>

#include "render/fontstock.h"
#include "render/recordingcanvas.h"
#include "render/textdrawer.h"

namespace vor::testing {
namespace {

const TFontStyles kNone{};
const TFontStyles kBold{TFontStyle::fsBold};
const TFontStyles kItalic{TFontStyle::fsItalic};

// Only the style differs from a default font, so two fonts made here can differ in nothing else.
TFont Courier(TFontStyles style = {})
{
    TFont font;
    font.Style = style;
    return font;
}

TEST(FontStock, EditorsWithOneFontShareOneRecordThatOutlivesEitherOfThem)
{
    FakeFontSystem fonts;
    // The manager is reached through a global function and may already hold records, so the test
    // compares with this count and not with zero.
    const int recordsBefore = GetFontsInfoManager().Count();
    auto first = std::make_unique<TheTextDrawer>(fonts, kBold, Courier());
    TheTextDrawer second(fonts, kBold, Courier());
    EXPECT_EQ(first->FontStock().SharedRecord(), second.FontStock().SharedRecord());
    EXPECT_EQ(GetFontsInfoManager().Count(), recordsBefore + 1);
    // The bold measuring variant and the plain drawn one, made and measured once for both drawers.
    EXPECT_EQ(fonts.created, 2);
    EXPECT_EQ(fonts.measured, 2);
    // The cell width comes from the bold measuring style, 9 against 8 for the plain one, although
    // the font selected for drawing has the plain weight of 400.
    EXPECT_EQ(second.CharWidth(), 9);

    first.reset();
    EXPECT_EQ(fonts.alive, 2);  // the other drawer still holds the variants
    ASSERT_NE(second.CurrentFont(), nullptr);
    EXPECT_EQ(static_cast<const FakeFont*>(second.CurrentFont())->Description.Weight, 400);
}

TEST(FontStock, IdentityIgnoresItalicUnderlineAndStrikeOutButNotWeight)
{
    FakeFontSystem fonts;
    TheFontStock plain(fonts, Courier());
    // Three style flags at once still lead to the plain font's record, whereas bold alone or
    // another height leads to a different one.
    TheFontStock italic(fonts, Courier({TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut}));
    TheFontStock bold(fonts, Courier(kBold));
    EXPECT_EQ(plain.SharedRecord(), italic.SharedRecord());
    EXPECT_NE(plain.SharedRecord(), bold.SharedRecord());
    TFont larger = Courier();
    larger.Height = -20;
    TheFontStock other(fonts, larger);
    EXPECT_NE(plain.SharedRecord(), other.SharedRecord());
}

TEST(FontStock, VariantsAreMadeOnceAndSelectingTheCurrentOneDoesNothing)
{
    FakeFontSystem fonts;
    TheFontStock stock(fonts, Courier());
    // The constructor already makes the plain variant, so selecting that style next adds nothing.
    // Italic makes the second, and going back and forth between the two leaves the count at 2.
    EXPECT_EQ(fonts.created, 1);
    stock.SetStyle(kNone);
    EXPECT_EQ(fonts.created, 1);
    stock.SetStyle(kItalic);
    EXPECT_EQ(stock.CharHeight(), 17);
    EXPECT_TRUE(static_cast<const FakeFont*>(stock.CurrentFont())->Description.Italic);
    stock.SetStyle(kNone);
    stock.SetStyle(kItalic);
    EXPECT_EQ(fonts.created, 2);
    EXPECT_EQ(fonts.measured, 2);
}

TEST(FontStock, ChangingTheFontAndBackMakesANewRecordUnlessAnotherStockKeptTheOld)
{
    FakeFontSystem fonts;
    TFont larger = Courier();
    larger.Height = -20;
    TheFontStock stock(fonts, Courier());
    stock.SetBaseFont(larger);
    stock.SetBaseFont(Courier());
    EXPECT_EQ(fonts.created, 3);  // the first record was freed: its variant is made and measured again
    EXPECT_EQ(fonts.alive, 1);

    TheFontStock keeper(fonts, Courier());
    // Taken after the keeper exists, so the difference below counts only what the two font changes
    // create.
    const int created = fonts.created;
    stock.SetBaseFont(larger);
    stock.SetBaseFont(Courier());
    EXPECT_EQ(stock.SharedRecord(), keeper.SharedRecord());
    EXPECT_EQ(fonts.created, created + 1);  // only the larger font's variant was new
}

TEST(FontStock, HandlesGoWithTheLastLockAndComeBackOnTheNextSelection)
{
    FakeFontSystem fonts;
    TheTextDrawer drawer(fonts, kNone, Courier());
    // The test takes no lock itself, so this releases the one the drawer holds since its
    // construction. As the last lock it takes every handle with it.
    drawer.UnlockFontHandles();
    EXPECT_EQ(fonts.alive, 0);
    EXPECT_EQ(drawer.CurrentFont(), nullptr);
    // Selecting the same style again must make a new variant, not reuse the deleted one.
    drawer.SetStyle(kNone);
    ASSERT_NE(drawer.CurrentFont(), nullptr);
    EXPECT_EQ(fonts.alive, 1);
    EXPECT_EQ(drawer.CharWidth(), 8);
}

TEST(TextDrawer, AdvancesGrowToTheNextMultipleOf64AboveTheRunAndHoldTheCellWidth)
{
    FakeFontSystem fonts;
    RecordingCanvas canvas(2000, 20);
    TheTextDrawer drawer(fonts, kBold, Courier());
    drawer.AttachDC(canvas);
    // The rows depend on their order, since the capacity carries over from one to the next and
    // does not shrink. A run of 64 asks for (64 / 64 + 1) * 64 = 128; 10 and 128 fit into that;
    // 129 asks for (129 / 64 + 1) * 64 = 192, which 3 then keeps.
    struct {
        std::size_t length;
        std::int32_t capacity;
    } const cases[] = {{64, 128}, {10, 128}, {128, 128}, {129, 192}, {3, 192}};
    for (const auto& c : cases) {
        drawer.PutTextFixed(0, 0, 0, TRect{}, std::string(c.length, 'x'));
        EXPECT_EQ(drawer.AdvanceCapacity(), c.capacity) << c.length;
    }
    // Character n lands n bold cells right of the first, whatever font is drawn.
    EXPECT_NE(canvas.GlyphAt(9 * 2, 0), nullptr);
    EXPECT_EQ(canvas.GlyphAt(8 * 2, 0), nullptr);
    // The stored advances hold the old cell width of 9, so a new base style drops them and the
    // capacity starts again from 0.
    drawer.SetBaseStyle(kNone);
    EXPECT_EQ(drawer.AdvanceCapacity(), 0);
    EXPECT_EQ(drawer.CharWidth(), 8);
    drawer.DetachDC();
}

TEST(TextDrawer, EmptyOutputFillsOnlyWhenOpaque)
{
    FakeFontSystem fonts;
    RecordingCanvas canvas(40, 20);
    TheTextDrawer drawer(fonts, kNone, Courier());
    drawer.SetBackColor(clRed);
    drawer.AttachDC(canvas);
    drawer.PutTextFixed(0, 0, 0, TRect{0, 0, 10, 10}, {});
    EXPECT_EQ(canvas.Background(5, 5), RecordingCanvas::kUnpainted);
    // The fill covers the given rectangle and no more: x = 5 lies inside its width of 10, x = 15
    // outside.
    drawer.PutTextFixed(0, 0, ETO_OPAQUE, TRect{0, 0, 10, 10}, {});
    EXPECT_EQ(canvas.Background(5, 5), ColorToRGB(clRed));
    EXPECT_EQ(canvas.Background(15, 5), RecordingCanvas::kUnpainted);
    drawer.DetachDC();
}

TEST(TextDrawer, NestedAttachRestoresTheCanvasOnlyAtTheOutermostDetach)
{
    FakeFontSystem fonts;
    RecordingCanvas canvas(40, 20);
    TheTextDrawer drawer(fonts, kNone, Courier());
    drawer.SetForeColor(clRed);  // stored while detached
    drawer.AttachDC(canvas);
    drawer.AttachDC(canvas);
    // The second attach saves nothing further; it only has to be matched by a detach of its own.
    EXPECT_EQ(canvas.SavedStates(), 1);
    drawer.PutTextFixed(0, 0, 0, TRect{}, "a");
    EXPECT_EQ(canvas.GlyphAt(0, 0)->Color, ColorToRGB(clRed));
    drawer.DetachDC();
    EXPECT_EQ(canvas.SavedStates(), 1);
    EXPECT_EQ(drawer.Canvas(), &canvas);
    drawer.DetachDC();
    EXPECT_EQ(canvas.SavedStates(), 0);
    EXPECT_EQ(drawer.Canvas(), nullptr);
}

}  // namespace
}  // namespace vor::testing
