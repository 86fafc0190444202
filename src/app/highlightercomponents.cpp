#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/baan.h"
#include "highlight/lang/clipper.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/fortran.h"
#include "highlight/lang/foxpro.h"
#include "highlight/lang/idl.h"
#include "highlight/lang/java.h"
#include "highlight/lang/modelica.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/sdd.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/unreal.h"
#include "highlight/lang/vb.h"

namespace vor {

namespace {

// A component whose settings are all its class's defaults (a filter, where the module gives one,
// equal to the class's own).
template <class T>
std::unique_ptr<TCustomHighlighter> CreateWithClassDefaults()
{
    return std::make_unique<T>();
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

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"PasHighlighter1", &CreatePasHighlighter},
        {"FortranHighlighter1", &CreateWithClassDefaults<TFortranHighlighter>},
        {"JavaHighlighter1", &CreateWithClassDefaults<TJavaHighlighter>},
        {"VBHighlighter1", &CreateWithClassDefaults<TVBHighlighter>},
        {"CACHighlighter1", &CreateWithClassDefaults<TCACHighlighter>},
        {"FoxproHighlighter1", &CreateWithClassDefaults<TFoxproHighlighter>},
        {"SDDHighlighter1", &CreateWithClassDefaults<TSDDHighlighter>},
        {"DmlHighlighter1", &CreateWithClassDefaults<TDmlHighlighter>},
        {"ModelicaHighlighter1", &CreateWithClassDefaults<TModelicaHighlighter>},
        {"SMLHighlighter1", &CreateWithClassDefaults<TSMLHighlighter>},
        {"BaanHighlighter1", &CreateWithClassDefaults<TBaanHighlighter>},
        {"IdlHighlighter1", &CreateWithClassDefaults<TIdlHighlighter>},
        {"UnrealHighlighter1", &CreateWithClassDefaults<TUnrealHighlighter>},
        {"CPMHighlighter1", &CreateWithClassDefaults<TCPMHighlighter>},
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
