#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/cache.h"
#include "highlight/lang/general.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/php.h"
#include "highlight/lang/python.h"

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

std::unique_ptr<TCustomHighlighter> CreateRadUvieralHighlighter()
{
    auto highlighter = std::make_unique<TRadUvieralHighlighter>();
    highlighter->SetComments({});
    highlighter->SetDetectPreprocessor(false);
    std::string everyCharacterFromExclamationMark;
    for (int c = '!'; c <= 255; ++c)
        everyCharacterFromExclamationMark += static_cast<char>(c);
    highlighter->SetIdentifierChars(everyCharacterFromExclamationMark);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreatePHPHighlighter()
{
    auto highlighter = std::make_unique<TPHPHighlighter>();
    highlighter->SetDefaultFilter("PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc");
    highlighter->CommentAttri()->SetForeground(clInactiveCaption);
    highlighter->NumberAttri()->SetForeground(clHotLight);
    highlighter->StringAttri()->SetForeground(clPurple);
    highlighter->SymbolAttri()->SetForeground(clBlack);
    highlighter->VariableAttri()->SetForeground(clNavy);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreatePythonHighlighter()
{
    auto highlighter = std::make_unique<TPythonHighlighter>();
    highlighter->SetDefaultFilter("Python Files (*.py)|*.py");
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateCacheHighlighter()
{
    auto highlighter = std::make_unique<TCacheHighlighter>();
    highlighter->SetDefaultFilter("Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int");
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"RadUvieralHighlighter1", &CreateRadUvieralHighlighter},
        {"PHPHighlighter", &CreatePHPHighlighter},
        {"PythonHighlighter1", &CreatePythonHighlighter},
        {"CacheHighlighter1", &CreateCacheHighlighter},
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
