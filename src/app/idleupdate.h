// Runs every action's update handler whenever the event queue has emptied, as action lists do.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

class QAction;

namespace vor {

class TIdleUpdate : public QObject {
public:
    using TUpdateHandler = std::function<void(QAction& action)>;

    // Hooks the event loop: updates run each time it is about to wait for events.
    explicit TIdleUpdate(QObject* parent);

    // The handler runs for as long as the action exists.
    void Add(QAction* action, TUpdateHandler handler);
    // Runs every handler now.
    void RunAll();

private:
    struct TEntry {
        QPointer<QAction> action;
        TUpdateHandler handler;
    };
    std::vector<TEntry> entries_;
    bool running_ = false;
};

// Sets the action's enabled state only when it changes, so an idle update posts no new events.
void SetActionEnabled(QAction& action, bool enabled);

}  // namespace vor
