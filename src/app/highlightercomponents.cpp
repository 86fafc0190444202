#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/xml.h"

namespace vor {

namespace {

std::unique_ptr<TCustomHighlighter> CreateCppHighlighter()
{
    auto highlighter = std::make_unique<TCppHighlighter>();
    highlighter->SetDefaultFilter("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp");
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->DirecAttri()->SetForeground(clMaroon);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->InvalidAttri()->SetForeground(clRed);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreatePasHighlighter()
{
    auto highlighter = std::make_unique<TPasHighlighter>();
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateXMLHighlighter()
{
    auto highlighter = std::make_unique<TXMLHighlighter>();
    highlighter->SetWantBracesParsed(false);
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"CppHighlighter1", &CreateCppHighlighter},
        {"PasHighlighter1", &CreatePasHighlighter},
        {"XMLHighlighter1", &CreateXMLHighlighter},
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
