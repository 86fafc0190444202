// Menus filled from lists of action names, an empty name standing for a separator.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

class QAction;
class QMenu;

namespace vor {

using TActionLookup = std::function<QAction*(std::string_view name)>;

void AddActionItems(QMenu& menu, std::initializer_list<const char*> names, const TActionLookup& action);

}  // namespace vor
