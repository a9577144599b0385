// Invocation by name rides on owned timers: owning by the component is what drops them on destroy.
#include "platform/time/invoker.h"

#include <string>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

namespace wz {

TimerHandle Invoker::invoke(Component& target, std::string_view method, double delay) {
    const HandlerInfo* h = target.type().handler(method);
    if (!h || h->arg != ValueKind::None) {
        Log::error("invoke: " + target.type().name + " has no handler " + std::string(method) +
                   " without arguments");
        return {};
    }
    Ref<Component> ref(&target);
    return timers_.after(delay, [ref, h] {
        if (Component* c = ref.get()) h->call(*c, {});
    }, &target);
}

void Invoker::cancel_all(Component& target) { timers_.cancel_owned_by(target.id()); }

}  // namespace wz
