// Tab characters where the text is indented with them: Tab and auto-indent follow the indentation a
// document already has, so a file that needs tabs (a makefile's recipes) keeps them.
#pragma once

namespace vor {

class TCustomVorEdit;
class TVorEditStringList;

// True when most of the indented lines start with a tab rather than a blank; false without any.
[[nodiscard]] bool IndentedWithTabs(const TVorEditStringList& lines) noexcept;

// Decided when a text is read into the editor: tab characters for a text indented with tabs, the
// editor's blanks otherwise (a new, empty document included).
void AdoptIndentStyle(TCustomVorEdit& editor);

}  // namespace vor
