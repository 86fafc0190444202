#include "highlight/highlighterlist.h"

#include <algorithm>

#include "highlight/lang/hp48.h"
#include "highlight/lang/adsp21xx.h"
#include "highlight/lang/asm.h"
#include "highlight/lang/awk.h"
#include "highlight/lang/baan.h"
#include "highlight/lang/batch.h"
#include "highlight/lang/cache.h"
#include "highlight/lang/clipper.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/css.h"
#include "highlight/lang/dfm.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/fortran.h"
#include "highlight/lang/foxpro.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/general.h"
#include "highlight/lang/gwscript.h"
#include "highlight/lang/hc11.h"
#include "highlight/lang/html.h"
#include "highlight/lang/idl.h"
#include "highlight/lang/ini.h"
#include "highlight/lang/inno.h"
#include "highlight/lang/java.h"
#include "highlight/lang/javascript.h"
#include "highlight/lang/kix.h"
#include "highlight/lang/m3.h"
#include "highlight/lang/modelica.h"
#include "highlight/lang/msg.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/perl.h"
#include "highlight/lang/php.h"
#include "highlight/lang/progress.h"
#include "highlight/lang/python.h"
#include "highlight/lang/sdd.h"
#include "highlight/lang/json.h"
#include "highlight/lang/config.h"
#include "highlight/lang/diff.h"
#include "highlight/lang/shell.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/sql.h"
#include "highlight/lang/tcltk.h"
#include "highlight/lang/unreal.h"
#include "highlight/lang/vb.h"
#include "highlight/lang/vbscript.h"
#include "highlight/lang/xml.h"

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
    list.Register({"TSQLHighlighter", &Make<TSQLHighlighter>});
    list.Register({"TPasHighlighter", &Make<TPasHighlighter>});
    list.Register({"TCppHighlighter", &Make<TCppHighlighter>});
    list.Register({"THTMLHighlighter", &Make<THTMLHighlighter>});
    list.Register({"TCssHighlighter", &Make<TCssHighlighter>});
    list.Register({"TVBHighlighter", &Make<TVBHighlighter>});
    list.Register({"TM3Highlighter", &Make<TM3Highlighter>});
    list.Register({"TJavaHighlighter", &Make<TJavaHighlighter>});
    list.Register({"TRadUvieralHighlighter", &Make<TRadUvieralHighlighter>});
    list.Register({"TFortranHighlighter", &Make<TFortranHighlighter>});
    list.Register({"TCPMHighlighter", &Make<TCPMHighlighter>});
    list.Register({"TUnrealHighlighter", &Make<TUnrealHighlighter>});
    list.Register({"TIdlHighlighter", &Make<TIdlHighlighter>});
    list.Register({"TMsgHighlighter", &Make<TMsgHighlighter>});
    list.Register({"TProgressHighlighter", &Make<TProgressHighlighter>});
    list.Register({"TGalaxyHighlighter", &Make<TGalaxyHighlighter>});
    list.Register({"TBaanHighlighter", &Make<TBaanHighlighter>});
    list.Register({"TInnoHighlighter", &Make<TInnoHighlighter>});
    list.Register({"TIniHighlighter", &Make<TIniHighlighter>});
    list.Register({"TDfmHighlighter", &Make<TDfmHighlighter>});
    list.Register({"TSMLHighlighter", &Make<TSMLHighlighter>});
    list.Register({"TModelicaHighlighter", &Make<TModelicaHighlighter>});
    list.Register({"TDmlHighlighter", &Make<TDmlHighlighter>});
    list.Register({"THP48Highlighter", &Make<THP48Highlighter>});
    list.Register({"THC11Highlighter", &Make<THC11Highlighter>});
    list.Register({"TAsmHighlighter", &Make<TAsmHighlighter>});
    list.Register({"TADSP21xxHighlighter", &Make<TADSP21xxHighlighter>});
    list.Register({"TSDDHighlighter", &Make<TSDDHighlighter>});
    list.Register({"TFoxproHighlighter", &Make<TFoxproHighlighter>});
    list.Register({"TCacheHighlighter", &Make<TCacheHighlighter>});
    list.Register({"TCACHighlighter", &Make<TCACHighlighter>});
    list.Register({"TGWScriptHighlighter", &Make<TGWScriptHighlighter>});
    list.Register({"TTclTkHighlighter", &Make<TTclTkHighlighter>});
    list.Register({"TPythonHighlighter", &Make<TPythonHighlighter>});
    list.Register({"TPerlHighlighter", &Make<TPerlHighlighter>});
    list.Register({"TKixHighlighter", &Make<TKixHighlighter>});
    list.Register({"TBatHighlighter", &Make<TBatHighlighter>});
    list.Register({"TAWKHighlighter", &Make<TAWKHighlighter>});
    list.Register({"TXMLHighlighter", &Make<TXMLHighlighter>});
    list.Register({"TVBScriptHighlighter", &Make<TVBScriptHighlighter>});
    list.Register({"TPHPHighlighter", &Make<TPHPHighlighter>});
    list.Register({"TJScriptHighlighter", &Make<TJScriptHighlighter>});
    list.Register({"TShellHighlighter", &Make<TShellHighlighter>});
    list.Register({"TJSONHighlighter", &Make<TJSONHighlighter>});
    list.Register({"TConfigHighlighter", &Make<TConfigHighlighter>});
    list.Register({"TDiffHighlighter", &Make<TDiffHighlighter>});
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
