// The editor form's language: the highlighter its document is shown with.
#include <algorithm>

#include "app/commandsmodule.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "qt/voreditwidget.h"

namespace vor {

// Chooses the document's highlighter from its file name, the user's choice and lines from both
// ends of the text, then hands it to the editor. A choice made by the user is stored first and
// goes through the same refresh.
void TEditorForm::RefreshHighlighter()
{
    if (!CommandsModule) {
        VorEditor().SetHighlighter(nullptr);
        languageChoice_ = {};
        return;
    }
    TLanguageChoices& remembered = CommandsModule->LanguageChoices();
    const std::string& fileName = document_->FileName();
    // A choice made before Save As goes with the document to its new name.
    if (!userLanguage_.empty())
        remembered.Set(fileName, userLanguage_);
    // This form's own choice wins; without one, whatever is remembered under the file name counts.
    const std::string user = userLanguage_.empty() ? remembered.Find(fileName) : userLanguage_;

    const TVorEditStringList& lines = VorEditor().Lines();
    const std::int32_t count = lines.Count();
    const auto reach = static_cast<std::int32_t>(kModeLineReach);
    TChoiceFile file;
    file.FileName = fileName;
    file.UserChoice = user;
    for (std::int32_t i = 0; i < std::min(count, reach); ++i)
        file.FirstLines.push_back(lines.LineView(i));
    // In a short text both samples overlap: with a reach of 5 and 7 lines, the first takes indexes
    // 0 to 4, this one 2 to 6.
    for (std::int32_t i = std::max(0, count - reach); i < count; ++i)
        file.LastLines.push_back(lines.LineView(i));
    TChosenHighlighter chosen = CommandsModule->HighlighterForDocument(file);
    languageChoice_ = std::move(chosen.Choice);
    VorEditor().SetHighlighter(chosen.Highlighter);
}

void TEditorForm::ChooseLanguage(std::string_view language)
{
    // Must be set before the refresh, which reads it; an empty language falls back to the
    // remembered choice.
    userLanguage_ = language;
    RefreshHighlighter();
}

}  // namespace vor
