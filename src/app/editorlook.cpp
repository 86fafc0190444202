#include "app/editorlook.h"

#include <memory>

#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "editor/gutter.h"

namespace vor {

namespace {

bool lineNumbersShown = false;

}  // namespace

bool LineNumbersShown() noexcept { return lineNumbersShown; }

void ShowLineNumbers(bool shown)
{
    lineNumbersShown = shown;
    if (!DocumentFactory)
        return;
    for (int i = 0; i < DocumentFactory->DocumentCount(); ++i) {
        const auto document = std::dynamic_pointer_cast<TEditor>(DocumentFactory->DocumentAt(i));
        if (document && document->Form())
            ApplyEditorLook(document->Form()->VorEditor());
    }
}

void ApplyEditorLook(TCustomVorEdit& editor)
{
    TVorGutter& gutter = editor.Gutter();
    // As few digit places as the line count needs (two at least), so the numbers take little room
    // in short texts and the gutter widens as the text grows past 99, 999, ... lines.
    gutter.SetDigitCount(2);
    gutter.SetAutoSize(true);
    gutter.SetShowLineNumbers(lineNumbersShown);
}

}  // namespace vor
