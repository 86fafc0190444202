// A question whose buttons name their actions ("Overwrite", "Cancel"), asked through the
// application's dialog door so that tests can answer it.
#pragma once

#include <string>
#include <vector>

namespace vor {

class IAppDialogs;

// The index of the button pressed; -1 when the box was closed without one. The first button is
// the default one, the last answers Escape.
[[nodiscard]] int AskChoice(IAppDialogs& dialogs, const std::string& text, const std::vector<std::string>& buttons,
                            const std::string& details = {});

}  // namespace vor
