/*
 * Checks the registry of highlighter classes against a fixed order, against the folders of
 * reference data, and for repeated registration. The first two tests read the shared list from
 * HighlighterClasses(), while the last one fills a list of its own. A class's key ties it to a
 * folder, so registry and test data have to change together. The folder test needs VOR_TEST_DATA
 * in the environment.
 */
#include "highlight/highlighterlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "highlight/highlighter.h"

namespace vor {
namespace {

// The registry's order: the 42 classes first, then the languages added since, as far as they exist.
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
};
// A lost comma would join two neighbouring literals into one name; the count would then be 41 and
// the build would stop here.
static_assert(std::size(kDocumentedOrder) == 42);
// Any of these may be absent from the registry, but those present must keep this order.
constexpr std::string_view kAddedLanguages[] = {
    "TShellHighlighter",    "TMakefileHighlighter", "TCMakeHighlighter",    "TJSONHighlighter",
    "TYAMLHighlighter",     "TTOMLHighlighter",    "TMarkdownHighlighter", "TConfigHighlighter",
    "TDiffHighlighter",     "TDockerfileHighlighter", "TGasHighlighter",
};

TEST(HighlighterList, HoldsTheDocumentedClassesInOrderThenTheAddedOnes)
{
    const THighlighterList& list = HighlighterClasses();
    // ASSERT, because the loop below reads every one of these places and must not run past a
    // shorter list.
    ASSERT_GE(list.Count(), static_cast<int>(std::size(kDocumentedOrder)));
    for (std::size_t i = 0; i < std::size(kDocumentedOrder); ++i)
        EXPECT_EQ(list.Items(static_cast<int>(i)).ClassName, kDocumentedOrder[i]) << "place " << i;
    const auto* next = std::begin(kAddedLanguages);
    for (int i = static_cast<int>(std::size(kDocumentedOrder)); i < list.Count(); ++i) {
        // The search goes on from the last match, not from the start, so names may be skipped but
        // not go back. After TCMakeHighlighter, a TMakefileHighlighter is no longer found and the
        // test fails.
        next = std::find(next, std::end(kAddedLanguages), list.Items(i).ClassName);
        ASSERT_NE(next, std::end(kAddedLanguages)) << list.Items(i).ClassName << " is out of order or unknown";
    }
}

TEST(HighlighterList, EveryClassMakesItsLanguageAndHasItsReferenceFolder)
{
    const char* data = std::getenv("VOR_TEST_DATA");
    // Building a path from a null pointer is undefined, so the test has to end here.
    ASSERT_NE(data, nullptr) << "VOR_TEST_DATA names the test data folder";
    const THighlighterList& list = HighlighterClasses();
    std::set<std::string> keys;
    for (int i = 0; i < list.Count(); ++i) {
        const THighlighterClass& c = list.Items(i);
        SCOPED_TRACE(c.ClassName);
        EXPECT_NE(c.Create()->LanguageName(), "<Unknown>");
        // insert reports false for a key already in the set. The set is used again below to find
        // folders without a class.
        EXPECT_TRUE(keys.insert(std::string(c.Key)).second) << "key used twice: " << c.Key;
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(data) / "highlight" / c.Key))
            << "no reference folder " << c.Key;
        // Compares addresses: Find must hand out the list's own entry, not an equal copy.
        EXPECT_EQ(list.Find(c.ClassName), &c);
    }
    // And no folder belongs to no class.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(data) / "highlight")) {
        // Plain files beside the folders are passed over.
        if (entry.is_directory()) {
            EXPECT_TRUE(keys.contains(entry.path().filename().string())) << entry.path() << " has no class";
        }
    }
    EXPECT_EQ(list.Find("TNoSuchHighlighter"), nullptr);
}

TEST(HighlighterList, RegisteringAClassAgainChangesNothing)
{
    THighlighterList list;
    // The entry is copied into a local list, which leaves the shared registry as the other tests
    // expect it.
    const THighlighterClass pas = HighlighterClasses().Items(0);
    list.Register(pas);
    list.Register(pas);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace vor
