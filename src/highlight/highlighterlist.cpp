#include "highlight/highlighterlist.h"

#include <algorithm>

#include "highlight/lang/cache.h"
#include "highlight/lang/general.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/php.h"
#include "highlight/lang/python.h"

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
    list.Register({"TRadUvieralHighlighter", &Make<TRadUvieralHighlighter>});
    list.Register({"TCacheHighlighter", &Make<TCacheHighlighter>});
    list.Register({"TPythonHighlighter", &Make<TPythonHighlighter>});
    list.Register({"TPHPHighlighter", &Make<TPHPHighlighter>});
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
