/*
 * Builds the shared search state on first use; clearing assigns over it, so references stay valid.
 */
#include "app/searchstate.h"

namespace vor {

TSearchState& SearchState()
{
    static TSearchState state;
    return state;
}

void ClearSearchState() { SearchState() = TSearchState{}; }

}  // namespace vor
