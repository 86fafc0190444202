#include "app/savepreferences.h"

#include "app/editorconfigrules.h"
#include "app/trimonsave.h"
#include "editor/customvoredit.h"

namespace vor {

namespace {

TSaveSettings savePreferences;

}  // namespace

const TSaveSettings& SavePreferences() noexcept { return savePreferences; }

void SetSavePreferences(const TSaveSettings& preferences) { savePreferences = preferences; }

void PrepareTextForSave(TCustomVorEdit& editor, const std::string& fileName)
{
    const TEditorConfigRules rules = EditorConfigRulesFor(fileName);
    if (rules.TrimTrailingWhitespace.value_or(savePreferences.StripTrailingBlanks))
        TrimTrailingBlanksRecorded(editor);
    // insert_final_newline = false keeps the file as it ended rather than taking its last break away.
    editor.Lines().SetKeepMissingFinalBreak(!rules.InsertFinalNewline.value_or(savePreferences.EnsureFinalLineBreak));
}

}  // namespace vor
