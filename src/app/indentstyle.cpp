#include "app/indentstyle.h"

#include <cstdint>

#include "editor/customvoredit.h"
#include "text/stringlist.h"

namespace vor {

bool IndentedWithTabs(const TVorEditStringList& lines) noexcept
{
    std::int64_t tabs = 0;
    std::int64_t blanks = 0;
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.LineView(i);
        if (line.empty())
            continue;
        if (line.front() == '\t')
            ++tabs;
        else if (line.front() == ' ')
            ++blanks;
    }
    return tabs > blanks;
}

void AdoptIndentStyle(TCustomVorEdit& editor)
{
    const bool tabs = IndentedWithTabs(editor.Lines());
    TVorEditorOptions options = editor.Options();
    // Smart tabs would align with blanks under the words of the line above, so they go as well.
    for (const TVorEditorOption option : {TVorEditorOption::eoTabsToSpaces, TVorEditorOption::eoSmartTabs}) {
        if (tabs)
            options.Exclude(option);
        else
            options.Include(option);
    }
    editor.SetOptions(options);
}

}  // namespace vor
