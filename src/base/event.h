// Event types: plain events are std::function slots; chain members are comparable methods.
#pragma once

#include <functional>

#include "base/object.h"

namespace vor {

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A method reference that can be compared, as chains must find and remove the methods they hold:
// the code is a trampoline per member function, the data the object it is bound to.
struct TNotifyMethod {
    using Code = void (*)(void* data, TObject* sender);

    Code code = nullptr;
    void* data = nullptr;

    void operator()(TObject* sender) const { code(data, sender); }
    explicit operator bool() const noexcept { return code != nullptr; }
    friend bool operator==(const TNotifyMethod&, const TNotifyMethod&) = default;
};

// Binds a member function `void C::M(TObject*)` to an object: MakeNotifyMethod<&C::M>(this).
template <auto Member, class C>
TNotifyMethod MakeNotifyMethod(C* object) noexcept
{
    return TNotifyMethod{[](void* data, TObject* sender) { (static_cast<C*>(data)->*Member)(sender); },
                         static_cast<void*>(object)};
}

}  // namespace vor
