// What saving does to a document's text: blanks at line ends and the final line break, as the
// preferences say; a file's .editorconfig wins over them.
#pragma once

#include <string>

#include "app/settings.h"

namespace vor {

class TCustomVorEdit;

[[nodiscard]] const TSaveSettings& SavePreferences() noexcept;
void SetSavePreferences(const TSaveSettings& preferences);

// Just before the text is written to fileName: trailing blanks go as one undo step where asked,
// and the line buffer keeps a missing final break unless one is to be ensured.
void PrepareTextForSave(TCustomVorEdit& editor, const std::string& fileName);

}  // namespace vor
