/*
 * Turns a 256-entry membership table into the equivalent character set.
 */
#include "highlight/chartables.h"

namespace vor {

TVorCharSet CharSetOf(const TCharTable& table)
{
    TVorCharSet set;
    for (std::size_t c = 0; c < table.size(); ++c)
        set.set(c, table[c]);
    return set;
}

}  // namespace vor
