#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/hp48.h"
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

std::unique_ptr<TCustomHighlighter> CreateHP48Highlighter()
{
    auto highlighter = std::make_unique<THP48Highlighter>();
    highlighter->SetDefaultFilter("HP48 Files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp");
    highlighter->SetBaseRange(TRangeState::rsRpl);
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"HP48Highlighter1", &CreateHP48Highlighter},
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
