#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/life_token.h"
#include "engine/core/operations.h"
#include "engine/core/ref.h"

namespace gh {

class GameObject;
class Scene;
class Engine;
class Transform;
struct Time;
class Collider;
struct Collision;

/// Which callbacks a component type overrides: only those put it on the engine's lists.
enum CallbackBits : uint32_t {
    kCbAwake = 1u << 0,
    kCbOnEnable = 1u << 1,
    kCbOnDisable = 1u << 2,
    kCbStart = 1u << 3,
    kCbFixedUpdate = 1u << 4,
    kCbUpdate = 1u << 5,
    kCbLateUpdate = 1u << 6,
    kCbTriggerEnter = 1u << 7,
    kCbTriggerExit = 1u << 8,
    kCbCollisionEnter = 1u << 9,
    kCbOnDestroy = 1u << 10,
    kCbApplicationPause = 1u << 11,
};

/// Base of every behaviour. Override only the callbacks you need; the engine
/// detects overrides at AddComponent time (see callbackBits).
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Created: once, when the object is (or first becomes) active in a live scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first Update, only while active.
    virtual void Start() {}
    /// Every 0.02 s physics step, before the wheels and the solver.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every Update and the delayed calls; cameras follow here.
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnDestroy() {}
    /// The app went to the background (true: a phone's home button, a call) or came back.
    virtual void OnApplicationPause(bool paused) {}
    /// Lists the public operations (buttons, delayed calls) once per type.
    virtual void ListOperations(OperationList& ops) {}

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;

    /// Enabled flag of this component alone (the object's activity is separate).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the named operation after `delaySeconds` of scaled time.
    void Invoke(std::string_view operation, float delaySeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;
    /// Calls an operation by name now; false (and a warning) when there is none.
    bool CallOperation(std::string_view operation);
    const OperationList& operations();

    /// A routine is advanced once a frame (after the delayed calls) until it returns false.
    /// It stops when the component is destroyed or its object deactivated.
    void StartRoutine(std::function<bool()> step);
    void StopAllRoutines();

    /// Asks the engine to destroy this component at the end of the frame.
    void Destroy();

    const LifeTokenPtr& lifeToken() const { return token_; }
    uint32_t callbackBits() const { return callbackBits_; }
    /// Object path and type, for warnings.
    std::string describe() const;
    virtual const char* typeName() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* object_ = nullptr;
    LifeTokenPtr token_ = std::make_shared<LifeToken>();
    uint32_t callbackBits_ = 0;
    uint64_t order_ = 0;  // creation order, for the per-frame lists
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool opsListed_ = false;
    OperationList ops_;
};

template <class F>
using ComponentMemberFn = F Component::*;

/// Detects which callbacks T overrides: a member pointer that still names Component's
/// declaration means T never declared its own.
template <class T>
constexpr uint32_t CallbackBitsOf() {
    uint32_t bits = 0;
#define GH_CB_BIT(fn, sig, bit) \
    if constexpr (!std::is_same_v<decltype(&T::fn), ComponentMemberFn<sig>>) bits |= bit;
    GH_CB_BIT(Awake, void(), kCbAwake)
    GH_CB_BIT(OnEnable, void(), kCbOnEnable)
    GH_CB_BIT(OnDisable, void(), kCbOnDisable)
    GH_CB_BIT(Start, void(), kCbStart)
    GH_CB_BIT(FixedUpdate, void(), kCbFixedUpdate)
    GH_CB_BIT(Update, void(), kCbUpdate)
    GH_CB_BIT(LateUpdate, void(), kCbLateUpdate)
    GH_CB_BIT(OnTriggerEnter, void(Collider&), kCbTriggerEnter)
    GH_CB_BIT(OnTriggerExit, void(Collider&), kCbTriggerExit)
    GH_CB_BIT(OnCollisionEnter, void(const Collision&), kCbCollisionEnter)
    GH_CB_BIT(OnDestroy, void(), kCbOnDestroy)
    GH_CB_BIT(OnApplicationPause, void(bool), kCbApplicationPause)
#undef GH_CB_BIT
    return bits;
}

}  // namespace gh
