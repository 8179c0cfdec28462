#pragma once
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

namespace gh {

class Component;
class GameObject;
class Slider;

/// What one loading screen loads and what it does once the new scene is ready.
struct LoadingTarget {
    int buildIndex = -1;
    /// Sets the time scale to 1 when the load starts (a paused game runs again).
    bool restartClock = false;
    /// Runs in every frame from the one the scene may take over until it does.
    std::function<void()> onReady;
};

/// A routine for Component::StartRoutine: on its first advance it shows `screen`, starts
/// the background load and holds activation; every advance (the first included) shows the
/// load's progress on `bar` until the engine's ready mark 0.9, then fills the bar, lets
/// the scene take over and calls onReady. `async` is the owner's field that keeps the load.
/// The owner must outlive the routine (the engine stops a routine with its owner).
std::function<bool()> MakeLoadingRoutine(Component& owner, Ref<GameObject> screen,
                                         Ref<Slider> bar, std::shared_ptr<AsyncLoad>& async,
                                         LoadingTarget target);

}  // namespace gh
