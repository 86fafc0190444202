// Tab characters where the text is indented with them, and the indent width it already uses: Tab
// and auto-indent follow the indentation a document already has, so a file that needs tabs (a
// makefile's recipes) keeps them and a four-blank script is not indented by eight.
#pragma once

#include <cstdint>
#include <string>

namespace vor {

class TCustomVorEdit;
class TVorEditStringList;

// True when most of the indented lines start with a tab rather than a blank; false without any.
[[nodiscard]] bool IndentedWithTabs(const TVorEditStringList& lines) noexcept;

// The most common step between the blank indents of consecutive indented lines when it is 2, 3, 4
// or 8; 0 otherwise (no such lines, or another step).
[[nodiscard]] std::int32_t DetectedIndentWidth(const TVorEditStringList& lines) noexcept;

// Decided when a text is read into the editor: tab characters for a text indented with tabs, the
// editor's blanks otherwise (a new, empty document included), at the width the text shows. The
// .editorconfig files that apply to fileName (when it names one) win over both.
void AdoptIndentStyle(TCustomVorEdit& editor, const std::string& fileName);

}  // namespace vor
