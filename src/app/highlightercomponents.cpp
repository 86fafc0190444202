#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/m3.h"
#include "highlight/lang/pascal.h"

namespace vor {

namespace {

std::unique_ptr<TCustomHighlighter> CreatePasHighlighter()
{
    auto highlighter = std::make_unique<TPasHighlighter>();
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateM3Highlighter()
{
    auto highlighter = std::make_unique<TM3Highlighter>();
    highlighter->SetDefaultFilter("Modula-3 Files (*.m3)|*.m3");
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"M3Highlighter1", &CreateM3Highlighter},
    };
    return components;
}

std::vector<std::unique_ptr<TCustomHighlighter>> CreateHighlighterComponents()
{
    std::vector<std::unique_ptr<TCustomHighlighter>> result;
    for (const THighlighterComponent& component : HighlighterComponents())
        result.push_back(component.Create());
    return result;
}

}  // namespace vor
