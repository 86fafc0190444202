#include "app/idleupdate.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QScopedValueRollback>

namespace vor {

TIdleUpdate::TIdleUpdate(QObject* parent) : QObject(parent)
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TIdleUpdate::RunAll);
}

void TIdleUpdate::Add(QAction* action, TUpdateHandler handler)
{
    entries_.push_back(TEntry{action, std::move(handler)});
}

void TIdleUpdate::RunAll()
{
    // A handler that shows a dialog runs an event loop of its own; that loop must not start
    // another round.
    if (running_)
        return;
    const QScopedValueRollback<bool> guard(running_, true);
    std::erase_if(entries_, [](const TEntry& entry) { return entry.action.isNull(); });
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (QAction* action = entries_[i].action.data())
            entries_[i].handler(*action);
}

void SetActionEnabled(QAction& action, bool enabled)
{
    if (action.isEnabled() != enabled)
        action.setEnabled(enabled);
}

}  // namespace vor
