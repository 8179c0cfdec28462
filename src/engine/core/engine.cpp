#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

namespace gh {

namespace {
constexpr uint32_t kTickBits = kCbFixedUpdate | kCbUpdate | kCbLateUpdate;
}  // namespace

Engine::Engine() {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    persistent_->live_ = true;
}

Engine::~Engine() {
    if (asyncThread_.joinable()) asyncThread_.join();
    // Scene objects go first: their components may still ask for the systems.
    if (active_) {
        for (Component* c : std::vector<Component*>(callbackList_))
            if (&c->scene() == active_.get()) Unregister(*c);
        active_.reset();
    }
    for (Component* c : std::vector<Component*>(callbackList_)) Unregister(*c);
    persistent_.reset();
    async_.reset();
    // Systems go in the reverse of the order they were added.
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it)
        for (auto& [type, owned] : systems_)
            if (owned.get() == *it) owned.reset();
    systems_.clear();
}

// The order of one frame. Change this comment whenever the order changes.
//  1. Systems' BeginFrame: platform events already queued are dispatched (keys, axes,
//     pointers; UI pointer down/up/click/drag).
//  2. Fixed steps: scaled frame time (clamped to 1/3 s) fills an accumulator; for every
//     0.02 s it holds: components that became active get Start, then every FixedUpdate,
//     then the scene's physics step (wheels -> solver -> trigger/collision dispatch), then
//     destroyed objects are flushed. Time scale 0 means no steps.
//  3. Start for components that became active, before their first Update.
//  4. Update, in creation order (a snapshot: components made now start next frame).
//  5. Delayed calls that are due (scaled time), then routines advance once.
//  6. LateUpdate (cameras follow here).
//  7. Destroyed objects are freed; a requested scene load switches.
//  8. Systems' Draw: the 3D view of the main camera, then the UI (not while the app is in
//     the background).
void Engine::Frame(float frameSeconds) {
    float unscaled = std::clamp(frameSeconds, 0.0f, Time::kMaxFrameTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.timeSinceLevelLoad += time_.deltaTime;
    time_.frameCount++;

    for (EngineSystem* s : systemOrder_) s->BeginFrame(*this);

    accumulator_ += time_.deltaTime;
    float frameDelta = time_.deltaTime;
    while (time_.timeScale > 0.0f && accumulator_ >= time_.fixedDeltaTime - 1e-6f) {
        accumulator_ -= time_.fixedDeltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        RunStarts();
        RunFixedStep();
    }
    if (accumulator_ < 0.0f) accumulator_ = 0.0f;
    time_.fixedStepFraction = std::clamp(accumulator_ / time_.fixedDeltaTime, 0.0f, 1.0f);
    time_.deltaTime = frameDelta;

    RunStarts();
    ForEachLive(kCbUpdate, [](Component& c) { c.Update(); });
    RunDelayedCalls();
    RunRoutines();
    ForEachLive(kCbLateUpdate, [](Component& c) { c.LateUpdate(); });

    FlushDestroyedEverywhere();
    SwitchSceneIfRequested();

    ScenePhysics* drawn = active_ ? active_->physics() : nullptr;
    if (drawn) drawn->BeginDraw();
    if (!background_)
        for (EngineSystem* s : systemOrder_) s->Draw(*this);
    if (drawn) drawn->EndDraw();
}

template <class Fn>
void Engine::ForEachLive(uint32_t bit, Fn&& fn) {
    const std::vector<Component*>& list = (bit & kTickBits) == bit ? tickList_ : callbackList_;
    size_t n = list.size();  // components added during the walk wait a frame
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (!(c->callbackBits_ & bit) || !c->started_ || !c->isActiveAndEnabled()) continue;
        fn(*c);
    }
}

void Engine::RunFixedStep() {
    time_.inFixedStep = true;
    ForEachLive(kCbFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    if (active_ && active_->physics()) active_->physics()->Step(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    FlushDestroyedEverywhere();
}

void Engine::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(),
                         [](Component* a, Component* b) { return a->order_ < b->order_; });
        for (Component* c : batch) {
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            if (c->callbackBits_ & kCbStart) c->Start();
        }
    }
}

void Engine::RunDelayedCalls() {
    // Calls scheduled while these run wait for a later frame if not yet due.
    std::vector<Delayed> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= time_.time + 1e-5) {  // frame times are floats
            due.push_back(std::move(*it));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& d : due)
        if (Component* c = d.target.get()) c->CallOperation(d.operation);
}

void Engine::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        Component* owner = r.owner.get();
        if (!owner || !r.step) {
            r.step = nullptr;
            continue;
        }
        if (!owner->gameObject().activeInHierarchy()) {
            r.step = nullptr;  // a routine stops with its object
            continue;
        }
        // Moved out, not copied: a routine keeps its state between frames. It may start
        // others meanwhile, which can reallocate the list, so it goes back by index.
        auto step = std::move(r.step);
        if (step()) routines_[i].step = std::move(step);
    }
    std::erase_if(routines_, [](const Routine& r) { return !r.step; });
}

void Engine::Register(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.order_ = nextOrder_++;
        callbackList_.push_back(&c);
        if (c.callbackBits_ & kTickBits) tickList_.push_back(&c);
        if (c.callbackBits_ & kCbAwake) c.Awake();
        if (c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        if (c.callbackBits_ & kCbOnEnable) c.OnEnable();
    }
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::Unregister(Component& c) {
    if (!c.awoken_) return;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        if (c.callbackBits_ & kCbOnDisable) c.OnDisable();
    }
    if (c.callbackBits_ & kCbOnDestroy) c.OnDestroy();
    c.awoken_ = false;
    c.token_->alive = false;
    std::erase(callbackList_, &c);
    if (c.callbackBits_ & kTickBits) std::erase(tickList_, &c);
    std::erase(pendingStart_, &c);
}

void Engine::FlushDestroyedEverywhere() {
    if (active_) active_->FlushDestroyed();
    persistent_->FlushDestroyed();
}

size_t Engine::liveComponentCount() const { return callbackList_.size(); }

void Engine::setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }
void Engine::addExtraScene(SceneEntry scene) { extraScenes_.push_back(std::move(scene)); }

const SceneEntry* Engine::entryByName(std::string_view name, int* index) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name && buildList_[i].build) {
            if (index) *index = static_cast<int>(i);
            return &buildList_[i];
        }
    for (auto& e : extraScenes_)
        if (e.name == name && e.build) {
            if (index) *index = -1;
            return &e;
        }
    return nullptr;
}

bool Engine::hasScene(std::string_view name) const { return entryByName(name, nullptr) != nullptr; }

int Engine::buildIndexOf(std::string_view name) const {
    int index = -1;
    return entryByName(name, &index) ? index : -1;
}

std::vector<std::string> Engine::buildListNames() const {
    std::vector<std::string> names;
    for (const SceneEntry& entry : buildList_) names.push_back(entry.name);
    return names;
}

void Engine::LoadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::Warn("no scene named '" + std::string(name) + "' in the build");
        return;
    }
    pendingLoad_ = std::string(name);
    pendingIndex_ = -1;
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()) ||
        !buildList_[buildIndex].build) {
        Log::Warn("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_.clear();
    pendingIndex_ = buildIndex;
}

std::unique_ptr<Scene> Engine::BuildScene(int index, const SceneEntry& entry, const ProgressFn& p) {
    auto scene = std::make_unique<Scene>(*this, entry.name, index);
    entry.build(*scene, p);
    return scene;
}

Scene& Engine::LoadSceneNow(std::string_view name) {
    int index = -1;
    const SceneEntry* entry = entryByName(name, &index);
    assert(entry && "LoadSceneNow: unknown scene");
    SwitchTo(BuildScene(index, *entry, [](float) {}));
    return *active_;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()) ||
        !buildList_[buildIndex].build) {
        Log::Warn("no scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    if (asyncThread_.joinable()) asyncThread_.join();
    auto op = std::make_shared<AsyncLoad>();
    op->buildIndex = buildIndex;
    async_ = op;
    const SceneEntry& entry = buildList_[buildIndex];
    asyncThread_ = std::thread([this, op, &entry, buildIndex] {
        auto scene = BuildScene(buildIndex, entry, [op](float f) {
            float v = std::clamp(f, 0.0f, 1.0f) * 0.9f;
            if (v > op->progress) op->progress = v;
        });
        op->scene = std::move(scene);
        op->progress = 0.9f;
        op->built = true;
    });
    if (waitForLoads) asyncThread_.join();
    return op;
}

void Engine::SwitchSceneIfRequested() {
    if (async_ && async_->built && async_->allowSceneActivation) {
        if (asyncThread_.joinable()) asyncThread_.join();
        auto op = async_;
        async_.reset();
        SwitchTo(std::move(op->scene));
        op->progress = 1.0f;
        op->isDone = true;
        return;
    }
    if (pendingLoad_.empty() && pendingIndex_ < 0) return;
    int index = pendingIndex_;
    const SceneEntry* entry =
        index >= 0 ? &buildList_[index] : entryByName(pendingLoad_, &index);
    pendingLoad_.clear();
    pendingIndex_ = -1;
    if (entry) SwitchTo(BuildScene(index, *entry, [](float) {}));
}

void Engine::SwitchTo(std::unique_ptr<Scene> scene) {
    if (active_) {
        for (Component* c : std::vector<Component*>(callbackList_))
            if (&c->scene() == active_.get()) Unregister(*c);
        std::erase_if(delayed_, [](const Delayed& d) { return !d.target.get(); });
        active_.reset();
    }
    active_ = std::move(scene);
    time_.timeSinceLevelLoad = 0.0;
    active_->Activate();
    for (EngineSystem* s : systemOrder_) s->AfterSceneSwitch(*this);
}

GameObject* Engine::Find(std::string_view name) const {
    if (active_)
        if (GameObject* o = active_->Find(name)) return o;
    return persistent_->Find(name);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    if (active_)
        if (GameObject* o = active_->FindWithTag(tag)) return o;
    return persistent_->FindWithTag(tag);
}

void Engine::ReleaseAllInput() {
    for (EngineSystem* s : systemOrder_) s->ReleaseAll(*this);
}

void Engine::SetBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    if (background) {
        ReleaseAllInput();
        ForEachLive(kCbApplicationPause, [](Component& c) { c.OnApplicationPause(true); });
        for (EngineSystem* s : systemOrder_) s->SetBackground(*this, true);
        if (prefs_) prefs_->Flush();
        return;
    }
    for (EngineSystem* s : systemOrder_) s->SetBackground(*this, false);
    ForEachLive(kCbApplicationPause, [](Component& c) { c.OnApplicationPause(false); });
}

}  // namespace gh
