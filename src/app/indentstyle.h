// Tab characters where the text is indented with them, and the indent width it already uses: Tab
// and auto-indent follow the indentation a document already has, so a file that needs tabs (a
// makefile's recipes) keeps them and a four-blank script is not indented by eight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/settings.h"

namespace vor {

class TCustomVorEdit;
class TVorEditStringList;

// Tabs (true) when most of the indented lines start with a tab rather than a blank; none
// without indented lines.
[[nodiscard]] std::optional<bool> IndentedWithTabs(const TVorEditStringList& lines) noexcept;

// The most common step between the blank indents of consecutive indented lines when it is 2, 3, 4
// or 8; 0 otherwise (no such lines, or another step).
[[nodiscard]] std::int32_t DetectedIndentWidth(const TVorEditStringList& lines) noexcept;

// Decided when a text is read into the editor: tab characters for a text indented with tabs,
// blanks for one indented with blanks, at the width the text shows; the preferences where the
// text shows nothing (a new, empty document included) or detection is off. The .editorconfig
// files that apply to fileName (when it names one) win over all of it.
void AdoptIndentStyle(TCustomVorEdit& editor, const std::string& fileName);

[[nodiscard]] const TIndentSettings& IndentPreferences() noexcept;
// Every open document takes them at once, as when its text was read, and so do those read later.
void SetIndentPreferences(const TIndentSettings& preferences);

}  // namespace vor
