#include "highlight/highlighterlist.h"

#include <algorithm>

#include "highlight/lang/pascal.h"
#include "highlight/lang/sql.h"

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
