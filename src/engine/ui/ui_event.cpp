/*
 * Runs UI listeners, either plain functions or operations named on a component. UiEvent::Invoke
 * calls the bindings in the order they were added, and each one resolves its target at that
 * moment, so a listener may outlive its component.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/log.h"

namespace gh {

void OperationBinding::Invoke() const {
    // A function takes precedence; target and operation are then ignored.
    if (fn) {
        fn();
        return;
    }
    Component* t = target.get();
    if (!t) {
        Log::Warn("UI listener for operation '" + operation + "' has no target");
        return;
    }
    t->CallOperation(operation);
}

bool OperationBinding::valid() const {
    if (fn) return true;
    Component* t = target.get();
    return t && t->operations().has(operation);
}

void UiEvent::AddListener(Component* target, std::string operation) {
    listeners_.push_back({Ref<Component>(target), std::move(operation), {}});
}

void UiEvent::AddListener(std::function<void()> fn) {
    listeners_.push_back({{}, {}, std::move(fn)});
}

void UiEvent::Invoke() const {
    // A listener may add listeners or destroy this event's owner: walk a copy.
    const std::vector<OperationBinding> copy = listeners_;
    for (const OperationBinding& b : copy) b.Invoke();
}

}  // namespace gh
