// Blanks and tabs at the ends of lines taken away before a save that asks for it, as one undo step.
#pragma once

namespace vor {

class TCustomVorEdit;

void TrimTrailingBlanksRecorded(TCustomVorEdit& editor);

}  // namespace vor
