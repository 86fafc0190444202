/*
 * Builds the one list of highlighter classes that the rest of the program reads, and looks classes
 * up in it. The first call to HighlighterClasses runs RegisterBuiltInClasses, which passes one row
 * per language to THighlighterList::Register; later calls return the same finished list. A row
 * holds two names and a pointer to an instance of Make, so filling the list constructs no
 * highlighter. A caller gets a row by position or through Find, then calls its Create to obtain a
 * new object that it owns.
 */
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
#include "highlight/lang/cmake.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/css.h"
#include "highlight/lang/config.h"
#include "highlight/lang/dfm.h"
#include "highlight/lang/diff.h"
#include "highlight/lang/dockerfile.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/fortran.h"
#include "highlight/lang/foxpro.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/gas.h"
#include "highlight/lang/general.h"
#include "highlight/lang/gwscript.h"
#include "highlight/lang/hc11.h"
#include "highlight/lang/html.h"
#include "highlight/lang/idl.h"
#include "highlight/lang/ini.h"
#include "highlight/lang/inno.h"
#include "highlight/lang/java.h"
#include "highlight/lang/javascript.h"
#include "highlight/lang/json.h"
#include "highlight/lang/kix.h"
#include "highlight/lang/m3.h"
#include "highlight/lang/makefile.h"
#include "highlight/lang/markdown.h"
#include "highlight/lang/modelica.h"
#include "highlight/lang/msg.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/perl.h"
#include "highlight/lang/php.h"
#include "highlight/lang/progress.h"
#include "highlight/lang/python.h"
#include "highlight/lang/sdd.h"
#include "highlight/lang/shell.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/sql.h"
#include "highlight/lang/tcltk.h"
#include "highlight/lang/toml.h"
#include "highlight/lang/unreal.h"
#include "highlight/lang/vb.h"
#include "highlight/lang/vbscript.h"
#include "highlight/lang/xml.h"
#include "highlight/lang/yaml.h"

namespace vor {

namespace {

// Gives every highlighter class a creator of the same signature, so that its address fits
// THighlighterClass::Create. T must be default constructible and derive from TCustomHighlighter,
// otherwise its row does not compile.
template <class T>
std::unique_ptr<TCustomHighlighter> Make()
{
    // The pointer to T converts to one to the base class on return; this needs T's full
    // definition, which is why each language's header is included above.
    return std::make_unique<T>();
}

// The one list of the highlighter classes, in the registry's order: the 42 first, then the
// languages added since. The application's components, the token tool and the reference test
// take the classes from here; a new language adds its row at the end.
THighlighterList RegisterBuiltInClasses()
{
    THighlighterList list;
    // The row's views point at string literals, which live as long as the program, so copying the
    // row into the list leaves nothing dangling. Positions count from 0: this row is Items(0).
    list.Register({"TSQLHighlighter", "sql", &Make<TSQLHighlighter>});
    list.Register({"TPasHighlighter", "pascal", &Make<TPasHighlighter>});
    list.Register({"TCppHighlighter", "cpp", &Make<TCppHighlighter>});
    list.Register({"THTMLHighlighter", "html", &Make<THTMLHighlighter>});
    list.Register({"TCssHighlighter", "css", &Make<TCssHighlighter>});
    list.Register({"TVBHighlighter", "vb", &Make<TVBHighlighter>});
    list.Register({"TM3Highlighter", "m3", &Make<TM3Highlighter>});
    list.Register({"TJavaHighlighter", "java", &Make<TJavaHighlighter>});
    list.Register({"TRadUvieralHighlighter", "general", &Make<TRadUvieralHighlighter>});
    list.Register({"TFortranHighlighter", "fortran", &Make<TFortranHighlighter>});
    list.Register({"TCPMHighlighter", "cpm", &Make<TCPMHighlighter>});
    list.Register({"TUnrealHighlighter", "unreal", &Make<TUnrealHighlighter>});
    list.Register({"TIdlHighlighter", "idl", &Make<TIdlHighlighter>});
    list.Register({"TMsgHighlighter", "msg", &Make<TMsgHighlighter>});
    list.Register({"TProgressHighlighter", "progress", &Make<TProgressHighlighter>});
    list.Register({"TGalaxyHighlighter", "galaxy", &Make<TGalaxyHighlighter>});
    list.Register({"TBaanHighlighter", "baan", &Make<TBaanHighlighter>});
    list.Register({"TInnoHighlighter", "inno", &Make<TInnoHighlighter>});
    list.Register({"TIniHighlighter", "ini", &Make<TIniHighlighter>});
    list.Register({"TDfmHighlighter", "dfm", &Make<TDfmHighlighter>});
    list.Register({"TSMLHighlighter", "sml", &Make<TSMLHighlighter>});
    list.Register({"TModelicaHighlighter", "modelica", &Make<TModelicaHighlighter>});
    // The key is a name of its own and cannot be derived from the class or the header: this class
    // comes from dml.h but is keyed "gembase", just as TCACHighlighter is keyed "clipper".
    list.Register({"TDmlHighlighter", "gembase", &Make<TDmlHighlighter>});
    list.Register({"THP48Highlighter", "hp48", &Make<THP48Highlighter>});
    list.Register({"THC11Highlighter", "hc11", &Make<THC11Highlighter>});
    list.Register({"TAsmHighlighter", "asm", &Make<TAsmHighlighter>});
    list.Register({"TADSP21xxHighlighter", "adsp21xx", &Make<TADSP21xxHighlighter>});
    list.Register({"TSDDHighlighter", "sdd", &Make<TSDDHighlighter>});
    list.Register({"TFoxproHighlighter", "foxpro", &Make<TFoxproHighlighter>});
    list.Register({"TCacheHighlighter", "cache", &Make<TCacheHighlighter>});
    list.Register({"TCACHighlighter", "clipper", &Make<TCACHighlighter>});
    list.Register({"TGWScriptHighlighter", "gwscript", &Make<TGWScriptHighlighter>});
    list.Register({"TTclTkHighlighter", "tcl", &Make<TTclTkHighlighter>});
    list.Register({"TPythonHighlighter", "python", &Make<TPythonHighlighter>});
    list.Register({"TPerlHighlighter", "perl", &Make<TPerlHighlighter>});
    list.Register({"TKixHighlighter", "kix", &Make<TKixHighlighter>});
    list.Register({"TBatHighlighter", "batch", &Make<TBatHighlighter>});
    list.Register({"TAWKHighlighter", "awk", &Make<TAWKHighlighter>});
    list.Register({"TXMLHighlighter", "xml", &Make<TXMLHighlighter>});
    list.Register({"TVBScriptHighlighter", "vbscript", &Make<TVBScriptHighlighter>});
    list.Register({"TPHPHighlighter", "php", &Make<TPHPHighlighter>});
    list.Register({"TJScriptHighlighter", "javascript", &Make<TJScriptHighlighter>});
    // The first of the later languages: 42 rows stand before it, so it is Items(42). A row
    // inserted higher up would shift the position of every row below it.
    list.Register({"TShellHighlighter", "shell", &Make<TShellHighlighter>});
    list.Register({"TMakefileHighlighter", "makefile", &Make<TMakefileHighlighter>});
    list.Register({"TCMakeHighlighter", "cmake", &Make<TCMakeHighlighter>});
    list.Register({"TJSONHighlighter", "json", &Make<TJSONHighlighter>});
    list.Register({"TYAMLHighlighter", "yaml", &Make<TYAMLHighlighter>});
    list.Register({"TTOMLHighlighter", "toml", &Make<TTOMLHighlighter>});
    list.Register({"TMarkdownHighlighter", "markdown", &Make<TMarkdownHighlighter>});
    list.Register({"TConfigHighlighter", "config", &Make<TConfigHighlighter>});
    list.Register({"TDiffHighlighter", "diff", &Make<TDiffHighlighter>});
    list.Register({"TDockerfileHighlighter", "dockerfile", &Make<TDockerfileHighlighter>});
    list.Register({"TGasHighlighter", "gas", &Make<TGasHighlighter>});
    return list;
}

}  // namespace

// Searches from the front and compares exact text, letter case included. Only the class name
// counts: "TCppHighlighter" is found, while the key "cpp" gives null. The pointer leads into the
// list's own vector, so a later Register on the same list may invalidate it.
const THighlighterClass* THighlighterList::Find(std::string_view className) const
{
    const auto found = std::find_if(classes_.begin(), classes_.end(),
                                    [&](const THighlighterClass& c) { return c.ClassName == className; });
    // The end iterator must not be dereferenced, so a failed search is turned into null first.
    return found == classes_.end() ? nullptr : &*found;
}

// Stores a copy of the row, but the copied views still refer to the caller's characters, which
// must outlive the list.
void THighlighterList::Register(const THighlighterClass& highlighterClass)
{
    // Rows are equal only if class name, key and creator all match. Two rows that share a class
    // name but differ in key are therefore both kept, and Find returns the earlier one.
    if (std::find(classes_.begin(), classes_.end(), highlighterClass) == classes_.end())
        classes_.push_back(highlighterClass);
}

// The list is handed out as const, so callers cannot register through it, and pointers and
// references to its rows stay valid while the list exists.
const THighlighterList& HighlighterClasses()
{
    // A local static is initialised once, even when several threads make the first call together,
    // and it is ready for callers that run during the start-up of other source files.
    static const THighlighterList list = RegisterBuiltInClasses();
    return list;
}

}  // namespace vor
