// Turns a filter of "description|patterns|" pairs into the name filters of Qt's file dialogs.
#pragma once

#include <string_view>

#include <QStringList>

namespace vor {

// Each pair becomes "description (pattern pattern)"; a pair without patterns is dropped.
[[nodiscard]] QStringList ToNameFilters(std::string_view filter);

}  // namespace vor
