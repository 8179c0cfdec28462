/*
 * Lets a component switch itself on and off, schedule calls and routines, and ask to be destroyed,
 * mostly by editing lists that the engine owns. Engine::Frame later drains those lists, so nothing
 * queued here runs at once. The engine is reached through object_, so a component must belong to
 * an object before it uses them.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace gh {

Component::~Component() { token_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake or under an inactive object only the flag changes; Engine::Register reads it on
    // activation.
    if (!awoken_ || !object_->activeInHierarchy() || destroyed_) return;
    if (on) {
        // enabledCalled_ pairs each OnDisable with an earlier OnEnable, and is set first so that a
        // nested setEnabled sees the new state.
        if (!enabledCalled_) {
            enabledCalled_ = true;
            if (callbackBits_ & kCbOnEnable) OnEnable();
        }
        // Toggling before Start can queue a component twice; RunStarts skips it once started_ is
        // set.
        if (!started_) engine().pendingStart_.push_back(this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        if (callbackBits_ & kCbOnDisable) OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
    Engine& e = engine();
    // At time 10 a delay of 2.5 gives due 12.5; the sequence number orders calls due together.
    e.delayed_.push_back({Ref<Component>(this), std::string(operation),
                          e.time_.time + static_cast<double>(delaySeconds), e.nextSeq_++});
}

void Component::CancelInvoke(std::string_view operation) {
    auto& d = engine().delayed_;
    // Calls already taken out as due by RunDelayedCalls are no longer in this list, so they still
    // run.
    std::erase_if(d, [&](const Engine::Delayed& x) {
        return x.target.get() == this && x.operation == operation;
    });
}

void Component::CancelInvoke() {
    std::erase_if(engine().delayed_,
                  [&](const Engine::Delayed& x) { return x.target.get() == this; });
}

bool Component::IsInvoking(std::string_view operation) const {
    for (auto& x : engine().delayed_)
        if (x.target.get() == this && x.operation == operation) return true;
    return false;
}

const OperationList& Component::operations() {
    if (!opsListed_) {
        opsListed_ = true;
        ListOperations(ops_);
    }
    return ops_;
}

bool Component::CallOperation(std::string_view operation) {
    if (operations().call(*this, operation)) return true;
    Log::Warn(describe() + " has no operation '" + std::string(operation) + "'");
    return false;
}

void Component::StartRoutine(std::function<bool()> step) {
    engine().routines_.push_back({Ref<Component>(this), std::move(step)});
}

void Component::StopAllRoutines() {
    std::erase_if(engine().routines_,
                  [&](const Engine::Routine& r) { return r.owner.get() == this; });
}

void Component::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // isActiveAndEnabled is false from here on, but the memory stays until the scene flushes, so a
    // callback may destroy its own component.
    token_->alive = false;
    if (object_) object_->scene().destroyPending_ = true;
}

const char* Component::typeName() const { return typeid(*this).name(); }

std::string Component::describe() const {
    int status = 0;
    const char* raw = typeName();
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled ? demangled : raw;
    // The demangler allocates with malloc; freeing null after a failure is harmless.
    std::free(demangled);
    if (type.rfind("gh::", 0) == 0) type = type.substr(4);
    return (object_ ? object_->path() : std::string("?")) + " (" + type + ")";
}

}  // namespace gh
