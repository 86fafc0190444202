#include "keys/kbdhandler.h"

#include <utility>

namespace vor {
namespace {

// Sets a busy flag for the length of a dispatch, and clears it also when a handler raises.
class TBusyGuard {
public:
    explicit TBusyGuard(bool& busy) noexcept : busy_(busy) { busy_ = true; }
    ~TBusyGuard() { busy_ = false; }
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

private:
    bool& busy_;
};

// Asks the chain from its newest handler back, then the application's event, until one takes the key.
// Each handler is called through a copy, so one that adds handlers or replaces the application's event
// does not destroy itself while it runs.
template <class Event, class Key, class... Extra>
void Dispatch(const std::vector<Event>& chain, const Event& inner, TObject* sender, Key& key, Extra... extra)
{
    for (std::size_t i = chain.size(); i-- > 0;) {
        const Event handler = chain[i];
        handler(sender, key, extra...);
        if (key == 0)
            return;
    }
    if (const Event handler = inner)
        handler(sender, key, extra...);
}

// The editor's slots hold these; their type lets the handler see that a slot already points to it.
struct TKeyDownDispatcher {
    TVorEditKbdHandler* Handler;
    void operator()(TObject* sender, std::uint16_t& key, TShiftState shift) const
    {
        Handler->ExecuteKeyDown(sender, key, shift);
    }
};

struct TKeyPressDispatcher {
    TVorEditKbdHandler* Handler;
    void operator()(TObject* sender, char& key) const { Handler->ExecuteKeyPress(sender, key); }
};

// Points a slot at the dispatcher unless it already does: replacing the slot's callable could destroy
// the very dispatcher that is running when an application handler sets its own event again.
template <class Dispatcher, class Event>
void Hook(Event& slot, TVorEditKbdHandler* handler)
{
    const Dispatcher* current = slot.template target<Dispatcher>();
    if (current == nullptr || current->Handler != handler)
        slot = Dispatcher{handler};
}

}  // namespace

TVorEditKbdHandler::TVorEditKbdHandler(TKeyEvent& editorKeyDown, TKeyPressEvent& editorKeyPress)
    : editorKeyDown_(editorKeyDown),
      editorKeyPress_(editorKeyPress),
      innerKeyPress_(std::move(editorKeyPress)),
      innerKeyDown_(std::move(editorKeyDown))
{
    HookEditorEvents();
}

TVorEditKbdHandler::~TVorEditKbdHandler()
{
    editorKeyDown_ = std::move(innerKeyDown_);
    editorKeyPress_ = std::move(innerKeyPress_);
}

void TVorEditKbdHandler::HookEditorEvents()
{
    Hook<TKeyDownDispatcher>(editorKeyDown_, this);
    Hook<TKeyPressDispatcher>(editorKeyPress_, this);
}

void TVorEditKbdHandler::SetOnKeyDown(TKeyEvent value)
{
    innerKeyDown_ = std::move(value);
    HookEditorEvents();
}

void TVorEditKbdHandler::SetOnKeyPress(TKeyPressEvent value)
{
    innerKeyPress_ = std::move(value);
    HookEditorEvents();
}

void TVorEditKbdHandler::ExecuteKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift)
{
    if (keyDownBusy_)
        return;
    TBusyGuard guard(keyDownBusy_);
    Dispatch(keyDownChain_, innerKeyDown_, sender, key, shift);
}

void TVorEditKbdHandler::ExecuteKeyPress(TObject* sender, char& key)
{
    if (keyPressBusy_)
        return;
    TBusyGuard guard(keyPressBusy_);
    Dispatch(keyPressChain_, innerKeyPress_, sender, key);
}

}  // namespace vor
