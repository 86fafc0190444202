#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/perl.h"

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

std::unique_ptr<TCustomHighlighter> CreatePerlHighlighter()
{
    auto highlighter = std::make_unique<TPerlHighlighter>();
    highlighter->SetDefaultFilter("Perl Files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi");
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"PerlHighlighter1", &CreatePerlHighlighter},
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
