#include "highlight/highlighterlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "highlight/highlighter.h"

namespace vor {
namespace {

// Every built-in class in registration order; the list holds those that exist so far, in this order.
constexpr std::string_view kDocumentedOrder[] = {
    "TSQLHighlighter",      "TPasHighlighter",     "TCppHighlighter",      "THTMLHighlighter",
    "TCssHighlighter",      "TVBHighlighter",      "TM3Highlighter",       "TJavaHighlighter",
    "TRadUvieralHighlighter", "TFortranHighlighter", "TCPMHighlighter",    "TUnrealHighlighter",
    "TIdlHighlighter",      "TMsgHighlighter",     "TProgressHighlighter", "TGalaxyHighlighter",
    "TBaanHighlighter",     "TInnoHighlighter",    "TIniHighlighter",      "TDfmHighlighter",
    "TSMLHighlighter",      "TModelicaHighlighter", "TDmlHighlighter",     "THP48Highlighter",
    "THC11Highlighter",     "TAsmHighlighter",     "TADSP21xxHighlighter", "TSDDHighlighter",
    "TFoxproHighlighter",   "TCacheHighlighter",   "TCACHighlighter",      "TGWScriptHighlighter",
    "TTclTkHighlighter",    "TPythonHighlighter",  "TPerlHighlighter",     "TKixHighlighter",
    "TBatHighlighter",      "TAWKHighlighter",     "TXMLHighlighter",      "TVBScriptHighlighter",
    "TPHPHighlighter",      "TJScriptHighlighter",
    // The languages added after the first 42.
    "TShellHighlighter",    "TMakefileHighlighter", "TCMakeHighlighter",    "TJSONHighlighter",
    "TYAMLHighlighter",     "TTOMLHighlighter",    "TMarkdownHighlighter", "TConfigHighlighter",
    "TDiffHighlighter",     "TDockerfileHighlighter", "TGasHighlighter",
};
static_assert(std::size(kDocumentedOrder) == 53);

TEST(HighlighterList, BuiltInClassesComeInTheDocumentedOrder)
{
    const THighlighterList& list = HighlighterClasses();
    ASSERT_GE(list.Count(), 1);
    const auto* next = std::begin(kDocumentedOrder);
    for (int i = 0; i < list.Count(); ++i) {
        next = std::find(next, std::end(kDocumentedOrder), list.Items(i).ClassName);
        ASSERT_NE(next, std::end(kDocumentedOrder)) << list.Items(i).ClassName << " is out of order or unknown";
        const auto highlighter = list.Items(i).Create();
        EXPECT_NE(highlighter->LanguageName(), "<Unknown>") << list.Items(i).ClassName;
    }
}

TEST(HighlighterList, RegisteringAClassAgainChangesNothing)
{
    THighlighterList list;
    const THighlighterClass pas = HighlighterClasses().Items(0);
    list.Register(pas);
    list.Register(pas);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace vor
