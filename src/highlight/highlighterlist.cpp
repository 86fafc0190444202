#include "highlight/highlighterlist.h"

#include <algorithm>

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

template <class T>
std::unique_ptr<TCustomHighlighter> Make()
{
    return std::make_unique<T>();
}

// The one registration list, in the documented order; each language adds its row in its place.
THighlighterList RegisterBuiltInClasses()
{
    THighlighterList list;
    list.Register({"TPasHighlighter", &Make<TPasHighlighter>});
    list.Register({"TVBHighlighter", &Make<TVBHighlighter>});
    list.Register({"TJavaHighlighter", &Make<TJavaHighlighter>});
    list.Register({"TFortranHighlighter", &Make<TFortranHighlighter>});
    list.Register({"TCPMHighlighter", &Make<TCPMHighlighter>});
    list.Register({"TUnrealHighlighter", &Make<TUnrealHighlighter>});
    list.Register({"TIdlHighlighter", &Make<TIdlHighlighter>});
    list.Register({"TBaanHighlighter", &Make<TBaanHighlighter>});
    list.Register({"TSMLHighlighter", &Make<TSMLHighlighter>});
    list.Register({"TModelicaHighlighter", &Make<TModelicaHighlighter>});
    list.Register({"TDmlHighlighter", &Make<TDmlHighlighter>});
    list.Register({"TSDDHighlighter", &Make<TSDDHighlighter>});
    list.Register({"TFoxproHighlighter", &Make<TFoxproHighlighter>});
    list.Register({"TCACHighlighter", &Make<TCACHighlighter>});
    return list;
}

}  // namespace

void THighlighterList::Register(const THighlighterClass& highlighterClass)
{
    if (std::find(classes_.begin(), classes_.end(), highlighterClass) == classes_.end())
        classes_.push_back(highlighterClass);
}

const THighlighterList& HighlighterClasses()
{
    static const THighlighterList list = RegisterBuiltInClasses();
    return list;
}

}  // namespace vor
