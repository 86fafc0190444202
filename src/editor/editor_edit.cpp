// Commands that change the text.
#include "editor/customvoredit.h"

namespace vor {

void TCustomVorEdit::RunEditCommand(TVorEditorCommand, char, const TCommandData&) {}

}  // namespace vor
