// Lists of method references fired in turn: the general chain and the notify-event chain.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "base/event.h"
#include "base/object.h"

namespace vor {

class TVorMethodChain : public TObject {
public:
    // Called when a listener raises; may clear `Continue` to stop firing.
    using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E, bool& Continue)>;

    TExceptionEvent ExceptionHandler;

    void Fire();
    [[nodiscard]] std::size_t Count() const noexcept { return methods_.size(); }

protected:
    TVorMethodChain() = default;

    void AddMethod(const TNotifyMethod& method) { methods_.push_back(method); }
    void RemoveMethod(const TNotifyMethod& method);

    virtual void DoFire(const TNotifyMethod& method) = 0;
    // Returns whether firing goes on with the next method.
    virtual bool DoHandleException(const std::exception& e);
    [[nodiscard]] virtual const char* ClassName() const noexcept { return "TVorMethodChain"; }

private:
    std::vector<TNotifyMethod> methods_;
};

class TVorNotifyEventChain : public TVorMethodChain {
public:
    explicit TVorNotifyEventChain(TObject* sender) : Sender(sender) {}

    void Add(const TNotifyMethod& method) { AddMethod(method); }
    void Remove(const TNotifyMethod& method) { RemoveMethod(method); }

    TObject* Sender;

protected:
    void DoFire(const TNotifyMethod& method) override { method(Sender); }
    [[nodiscard]] const char* ClassName() const noexcept override { return "TVorNotifyEventChain"; }
};

}  // namespace vor
