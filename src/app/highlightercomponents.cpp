#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/sql.h"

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

std::unique_ptr<TCustomHighlighter> CreateSQLHighlighter()
{
    auto highlighter = std::make_unique<TSQLHighlighter>();
    highlighter->SetDefaultFilter("SQL files (*.sql)|*.sql");
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    highlighter->SetSQLDialect(TSQLDialect::sqlSybase);
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"SQLHighlighter1", &CreateSQLHighlighter},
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
