// Edit → Toggle Comment: the lines of the selection (or the caret's line) get or lose the
// language's line comment at their common indent; a language with only block comments has the
// selection (or the caret's line) wrapped in one or unwrapped. One undo step either way.
#pragma once

#include "highlight/familyhighlighter.h"

namespace vor {

class TCustomVorEdit;

// The forms of the editor's highlighter; none without one or for a highlighter outside the family.
[[nodiscard]] TCommentForms CommentFormsOf(const TCustomVorEdit& editor) noexcept;

// Does nothing on read-only text or when the forms are all empty.
void ToggleComment(TCustomVorEdit& editor, const TCommentForms& forms);

}  // namespace vor
