/*
 * Keeps one set of view settings for the whole session and turns it into the fonts, colours and
 * options of the editors. The setters store the new value first and then run ApplyEditorLook over
 * the open documents, which reads the stored values back. An editor created later has to be passed
 * to ApplyEditorLook once by its creator. Zoom is an offset in points added to the base font size,
 * so that size itself is never changed by zooming.
 */
#include "app/editorlook.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "editor/gutter.h"

namespace vor {

namespace {

constexpr std::int32_t kMinFontSize = 4;
constexpr std::int32_t kMaxFontSize = 96;

bool lineNumbersShown = false;
TViewSettings editorView;

TColor FromQColor(const QColor& color)
{
    return RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue()));
}

// A little lighter (on dark) or darker (on light) than the background: the current line's band.
TColor Shade(TColor rgb, int amount)
{
    // Each channel is held at 0 and 255: 250 plus 18 gives 255, where a plain byte would wrap
    // round to 12 and turn a light channel dark. A negative amount darkens.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>((rgb >> shift) & 0xFF) + amount, 0, 255));
    };
    return RGB(channel(0), channel(8), channel(16));
}

// SchemeColors fills this by position, so a change in the order of the fields has to be made there
// too.
struct TSchemeColors {
    TColor Background;
    TColor Text;
    TColor CurrentLine;
    TColor Bracket;
    TColor Gutter;
    TColor Match;
};

TSchemeColors SchemeColors(bool dark, const QPalette& palette)
{
    // The light scheme takes its basic colours from the system constants and only the marks are
    // fixed.
    if (!dark)
        return TSchemeColors{clWindow, clWindowText, RGB(0xEE, 0xF3, 0xFA), RGB(0xB4, 0xDC, 0xFF), clBtnFace,
                             RGB(0xFF, 0xE5, 0x7A)};
    // A dark desktop gives its own colours; a light one chosen dark gets a plain dark pair.
    const bool paletteDark = palette.color(QPalette::Window).lightnessF() < 0.5;
    const TColor background = paletteDark ? FromQColor(palette.color(QPalette::Base)) : RGB(0x1E, 0x1F, 0x22);
    const TColor text = paletteDark ? FromQColor(palette.color(QPalette::Text)) : RGB(0xDC, 0xDE, 0xE0);
    // The bands follow the background: from 1E 1F 22 the current line becomes 30 31 34 and the
    // gutter, with the smaller step, 28 29 2C.
    return TSchemeColors{background, text, Shade(background, 18), RGB(0x2E, 0x5C, 0x8A), Shade(background, 10),
                         RGB(0x6B, 0x58, 0x1C)};
}

void ApplyToOpenEditors()
{
    ForEachOpenEditorDocument([](TEditor& document) { ApplyEditorLook(document.Form()->VorEditor()); });
}

std::int32_t BaseFontSize(const TViewSettings& view)
{
    if (view.FontSize > 0)
        return view.FontSize;
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Qt gives -1 as the point size of a font that was set in pixels; 10 points stand in then.
    return system.pointSize() > 0 ? system.pointSize() : 10;
}

}  // namespace

bool LineNumbersShown() noexcept { return lineNumbersShown; }

void ShowLineNumbers(bool shown)
{
    lineNumbersShown = shown;
    ApplyToOpenEditors();
}

const TViewSettings& EditorView() noexcept { return editorView; }

void SetEditorView(const TViewSettings& view)
{
    editorView = view;
    ApplyToOpenEditors();
}

// Zero steps return to the base size.
void ZoomEditors(int steps)
{
    TViewSettings view = editorView;
    const std::int32_t base = BaseFontSize(view);
    // With a base of 10 the offset stays between -6 and 86. Without the limit it would go on
    // growing at the largest size, and zooming out would seem dead until it had been worked off.
    view.Zoom = steps == 0 ? 0 : std::clamp(view.Zoom + steps, kMinFontSize - base, kMaxFontSize - base);
    // At a limit nothing changes, and the open editors are not set up again for nothing.
    if (view != editorView)
        SetEditorView(view);
}

TFont EditorFont(const TViewSettings& view)
{
    TFont font;
    font.Name = view.FontName.empty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString()
                                      : view.FontName;
    // Limited again, because the base may have changed since the zoom was stored: size 80 with an
    // offset of 30 gives 96.
    font.SetSize(std::clamp(BaseFontSize(view) + view.Zoom, kMinFontSize, kMaxFontSize));
    font.Pitch = TFontPitch::fpFixed;
    return font;
}

bool DarkSchemeShown(const TViewSettings& view, const QPalette& palette)
{
    switch (view.ColourScheme) {
    case TColourScheme::csDark:
        return true;
    case TColourScheme::csLight:
        return false;
    // Without a fixed choice the desktop decides: a window colour below half lightness counts as
    // dark.
    default:
        return palette.color(QPalette::Window).lightnessF() < 0.5;
    }
}

void ApplyEditorLook(TCustomVorEdit& editor)
{
    TVorGutter& gutter = editor.Gutter();
    // As few digit places as the line count needs (two at least), so the numbers take little room
    // in short texts and the gutter widens as the text grows past 99, 999, ... lines.
    gutter.SetDigitCount(2);
    gutter.SetAutoSize(true);
    gutter.SetShowLineNumbers(lineNumbersShown);

    const QPalette palette = QApplication::palette();
    const bool dark = DarkSchemeShown(editorView, palette);
    const TSchemeColors colors = SchemeColors(dark, palette);
    TFont font = EditorFont(editorView);
    // Set before the font is handed on, because editor and gutter both take their text colour from
    // it.
    font.Color = colors.Text;
    editor.SetFont(font);
    gutter.SetFont(font);
    gutter.SetColor(colors.Gutter);
    editor.SetColor(colors.Background);
    editor.SetDarkAttributeColors(dark);
    // clNone switches the band off, as it does for the bracket mark below.
    editor.SetActiveLineColor(editorView.HighlightCurrentLine ? colors.CurrentLine : clNone);
    editor.SetBracketMatchColor(editorView.HighlightBrackets ? colors.Bracket : clNone);
    editor.SetWordWrap(editorView.WordWrap);
    editor.SetMatchMarkColor(colors.Match);
    editor.SetRightEdge(editorView.ShowRightEdge ? editorView.RightEdge : 0);
    // Starts from the editor's present options, so the ones not handled here keep their values.
    TVorEditorOptions options = editor.Options();
    if (editorView.ShowBlanks)
        options.Include(TVorEditorOption::eoShowSpecialChars);
    else
        options.Exclude(TVorEditorOption::eoShowSpecialChars);
    editor.SetOptions(options);
}

}  // namespace vor
