// The current line's background and the matched bracket pair, and the dark scheme's readable colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "highlight/lang/pascal.h"
#include "render/darkcolors.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class PaintCaretLook : public PaintTest {};

TEST_F(PaintCaretLook, CurrentLineFollowsTheCaretOnlyWhenItHasAColour)
{
    edit.Lines().SetText("one\ntwo\nthree\n");
    edit.SetCaretXY(TPoint{2, 2});
    PaintAll();
    // Screen rows count from 0 and the caret's lines from 1, so row 1 is the caret's line. It
    // stays white as long as no colour is set.
    EXPECT_EQ(Paper(1, 8), "wwwwwwww");

    edit.SetActiveLineColor(clAqua);
    PaintAll();
    EXPECT_EQ(Paper(0, 8), "wwwwwwww");
    EXPECT_EQ(Paper(1, 8), "aaaaaaaa");
    // A selection keeps its own colours over the current line.
    edit.SelectedColor().SetBackground(clNavy);
    edit.SetCaretAndSelection(TPoint{3, 3}, TPoint{1, 3}, TPoint{3, 3});
    PaintAll();
    EXPECT_EQ(Paper(1, 8), "wwwwwwww");
    EXPECT_EQ(Paper(2, 8), "nnaaaaaa");
}

// A case gives the text, the caret's column counted from 1, and one letter per cell: y where a
// bracket is marked, ~ elsewhere. In the second case the caret at column 7 stands just after the
// "]" in column 6, so columns 4 and 6 are marked.
struct BracketCase {
    const char* name;
    const char* text;
    std::int32_t caretX;
    const char* paper;
};

TEST_F(PaintCaretLook, BracketAtOrBeforeTheCaretAndItsPartnerAreMarked)
{
    const BracketCase cases[] = {
        {"at the caret", "(a [b] c)", 1, "y~~~~~~~y"},
        {"before the caret", "(a [b] c)", 7, "~~~y~y~~~"},
        {"at wins over before", "[](x)", 3, "~~y~y"},
        {"not next to a bracket", "(a [b] c)", 3, "~~~~~~~~~"},
        {"unmatched", "(a [b c", 1, "~~~~~~~"},
        {"brackets in strings do not count", "(a ')' b)", 1, "y~~~~~~~y"},
        {"brackets in comments do not count", "( { ) } )", 1, "y~~~~~~~y"},
    };
    // The matcher needs a highlighter to tell which brackets stand inside strings or comments.
    TPasHighlighter pascal;
    edit.SetHighlighter(&pascal);
    edit.SetBracketMatchColor(clYellow);
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        edit.Lines().SetText(c.text);
        edit.SetCaretXY(TPoint{c.caretX, 1});
        PaintAll();
        std::string paper = Paper(0, static_cast<int>(std::string(c.paper).size()));
        // Only the marking colour matters here, so all other backgrounds become ~.
        for (char& p : paper)
            p = p == 'y' ? 'y' : '~';
        EXPECT_EQ(paper, c.paper);
    }
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintCaretLook, BracketPairFollowsEditsAndIsOffByDefault)
{
    edit.Lines().SetText("(a)\n");
    edit.SetCaretXY(TPoint{1, 1});
    // An X of 0 means that there is no pair; columns count from 1.
    EXPECT_EQ(edit.MatchedBrackets()[0].X, 0);
    edit.SetBracketMatchColor(clYellow);
    EXPECT_EQ(edit.MatchedBrackets()[1], (TPoint{3, 1}));
    edit.SetCaretXY(TPoint{4, 1});
    // The first entry is the bracket next to the caret and the second its partner, so at column 4,
    // after the ")", their order is reversed.
    EXPECT_EQ(edit.MatchedBrackets()[0], (TPoint{3, 1}));
    edit.SetCaretXY(TPoint{1, 1});
    edit.SetSelectedText("x");  // "x(a)" with the caret at the '('
    EXPECT_EQ(edit.MatchedBrackets()[0], (TPoint{2, 1}));
    EXPECT_EQ(edit.MatchedBrackets()[1], (TPoint{4, 1}));
}

// Every attribute of every built-in highlighter stays readable on the dark scheme's backgrounds,
// the plain one and the current line's.
TEST(DarkColors, EveryAttributeOfEveryHighlighterKeepsAReadableContrast)
{
    const TColor text = RGB(0xEF, 0xF0, 0xF1);
    for (const TColor background : {RGB(0x23, 0x26, 0x29), RGB(0x1E, 0x1E, 0x1E), RGB(0x31, 0x36, 0x3B),
                                    RGB(0x45, 0x45, 0x45)}) {
        const THighlighterList& classes = HighlighterClasses();
        // Without this check an empty list would let the loops pass with nothing tested.
        ASSERT_GT(classes.Count(), 40);
        for (int i = 0; i < classes.Count(); ++i) {
            const std::unique_ptr<TCustomHighlighter> highlighter = classes.Items(i).Create();
            for (int a = 0; a < highlighter->AttributeCount(); ++a) {
                const THighlighterAttributes& attribute = *highlighter->AttributeAt(a);
                const TAttributeLook look =
                    DarkAttributeLook(attribute.Foreground(), attribute.Background(), text, background);
                // The ratio is taken against the look's own background, since an attribute may
                // bring one instead of the scheme's.
                EXPECT_GE(ContrastRatio(look.Foreground, look.Background), kReadableContrast)
                    << classes.Items(i).ClassName << " " << attribute.Name();
            }
        }
    }
}

TEST(DarkColors, HueIsKeptAndTheRatioIsTheUsualOne)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the luminances: 1.05 / 0.05 = 21 at most,
    // and 1 for equal colours.
    EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(clWhite, clWhite), 1.0, 1e-9);
    // Navy keywords become a light blue, not grey.
    const TColor keyword = DarkAttributeLook(clNavy, clNone, clWhite, RGB(0x23, 0x26, 0x29)).Foreground;
    // Blue is in the third byte and red in the lowest; in a grey they would be equal.
    EXPECT_GT((keyword >> 16) & 0xFF, keyword & 0xFF);
    // A yellow marking background goes dark and its text light.
    const TAttributeLook marked = DarkAttributeLook(clBlack, clYellow, clWhite, RGB(0x23, 0x26, 0x29));
    // A ratio to black below 3 means a luminance below 0.1, which is dark.
    EXPECT_LT(ContrastRatio(marked.Background, clBlack), 3.0);
    EXPECT_GE(ContrastRatio(marked.Foreground, marked.Background), kReadableContrast);
}

}  // namespace
}  // namespace vor::testing
