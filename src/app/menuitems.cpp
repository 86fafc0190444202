/*
 * Fills a menu in list order, asking the caller's lookup for the action behind each non-empty
 * name.
 */
#include "app/menuitems.h"

#include <QMenu>

namespace vor {

void AddActionItems(QMenu& menu, std::initializer_list<const char*> names, const TActionLookup& action)
{
    for (const char* name : names) {
        if (*name == '\0')
            menu.addSeparator();
        else
            menu.addAction(action(name));
    }
}

}  // namespace vor
