// The View menu's choices for how every editor shows its text: applied to the open editors when
// they change and to each editor as it is created.
#pragma once

#include "app/settings.h"
#include "base/font.h"

class QPalette;

namespace vor {

class TCustomVorEdit;

[[nodiscard]] bool LineNumbersShown() noexcept;
// Line numbers in the gutter of every open editor and of those created later; the gutter widens
// and narrows with the number of digits of the line count.
void ShowLineNumbers(bool shown);

// Font, zoom, current line, brackets and colour scheme of every editor.
[[nodiscard]] const TViewSettings& EditorView() noexcept;
void SetEditorView(const TViewSettings& view);
// Zoom In (steps > 0), Zoom Out (steps < 0) or Reset Zoom (0), within the sizes a font can have.
void ZoomEditors(int steps);
// The font the view's choices give: the system's fixed-pitch font where they name none.
[[nodiscard]] TFont EditorFont(const TViewSettings& view);
// Whether the editors show the dark scheme: chosen, or followed from a dark desktop palette.
[[nodiscard]] bool DarkSchemeShown(const TViewSettings& view, const QPalette& palette);

// Gives a new editor the current choices.
void ApplyEditorLook(TCustomVorEdit& editor);

}  // namespace vor
