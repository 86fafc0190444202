// The View menu's choices for how every editor shows its text: applied to the open editors when
// they change and to each editor as it is created.
#pragma once

namespace vor {

class TCustomVorEdit;

[[nodiscard]] bool LineNumbersShown() noexcept;
// Line numbers in the gutter of every open editor and of those created later; the gutter widens
// and narrows with the number of digits of the line count.
void ShowLineNumbers(bool shown);

// Gives a new editor the current choices.
void ApplyEditorLook(TCustomVorEdit& editor);

}  // namespace vor
