/*
 * Fires listeners in the order they were added and passes each std::exception they raise to
 * DoHandleException, whose answer decides whether the walk goes on.
 */
#include "base/notifychain.h"

#include "base/exceptions.h"

namespace vor {

void TVorMethodChain::RemoveMethod(const TNotifyMethod& method)
{
    // Walks backwards so that erasing shifts only entries already checked; every equal entry goes.
    for (std::size_t i = methods_.size(); i-- > 0;)
        if (methods_[i] == method)
            methods_.erase(methods_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TVorMethodChain::Fire()
{
    // Index-based, so a listener that adds or removes listeners does not invalidate the walk.
    for (std::size_t i = 0; i < methods_.size();) {
        // A copy, because a listener that changes the list may move or destroy the stored element
        // while it runs.
        const TNotifyMethod method = methods_[i++];
        try {
            DoFire(method);
        } catch (const std::exception& e) {
            if (!DoHandleException(e))
                return;
        }
    }
}

bool TVorMethodChain::DoHandleException(const std::exception& e)
{
    // Rethrows the exception Fire is handling, so this method may only be called from within a
    // catch block.
    if (!ExceptionHandler)
        throw;
    bool goOn = true;
    try {
        ExceptionHandler(this, e, goOn);
    } catch (...) {
        throw EVorMethodChain(Format(msg::MethodChainHandlerRaised, ClassName()));
    }
    return goOn;
}

}  // namespace vor
