#pragma once
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "support/test_engine.h"

namespace gh {

class Collider;
class SaveManager;

/// A small open world with every activity wired as the real scene wires it: the fourteen
/// trucks with their arrows and barrels, the warehouse and its twelve cargo loads, the
/// building site, quick delivery, fuel, coins, boost and zones. Objects are named after the
/// fields they fill (see mini_open_world.cpp). Truck 1 is the one active at load.
class MiniOpenWorld {
public:
    static constexpr const char* kSceneName = "MiniOpenWorld";

    /// Registers the scene (and an empty "Menu"), creates the save store, loads the scene
    /// and runs one frame so that every start step has run.
    explicit MiniOpenWorld(TestEngine& t);

    TestEngine& t;
    Scene& scene() { return t.scene(); }
    /// Any object of the current scene by name, active or not (a bug when absent).
    GameObject& Get(std::string_view name);
    bool Active(std::string_view name) { return Get(name).activeSelf(); }
    template <class T>
    T& Find() {
        return *scene().FindObjectOfType<T>(true);
    }
    SaveManager& store();

    /// The truck whose object is active (the first when several are).
    GameObject& truck();
    /// The truck drives into `volume` (out of the one it was in, first): the events the
    /// physics step gives, without running a frame.
    void Enter(std::string_view volume);
    void Exit(std::string_view volume);
    /// The truck is moved into `volume` and one physics step runs: the real trigger path.
    void DriveInto(std::string_view volume);

    /// Gold as stored under "save" (decoded), not as held in memory.
    int32_t StoredGold();
    /// Loads the scene afresh (leaving and entering again) and runs its start steps.
    void Reload();

private:
    Collider& ColliderOf(GameObject& object);
    void Dispatch(std::string_view volume, bool enter);
    std::string inside_;
};

/// Builds the mini open world into `scene`.
void BuildMiniOpenWorld(Scene& scene);

}  // namespace gh
