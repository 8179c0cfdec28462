#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

/// One listener: a named operation on a component (as scenes bind buttons), or a function.
struct OperationBinding {
    Ref<Component> target;
    std::string operation;
    std::function<void()> fn;

    /// Runs the listener; a binding whose target is gone logs a warning and does nothing.
    void Invoke() const;
    /// True when the listener can run: a function, or a live target that lists the operation.
    bool valid() const;
};

/// A list of listeners fired together (a button's click, a pause key).
class UiEvent {
public:
    void AddListener(Component* target, std::string operation);
    void AddListener(std::function<void()> fn);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const;
    const std::vector<OperationBinding>& listeners() const { return listeners_; }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<OperationBinding> listeners_;
};

}  // namespace gh
