#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;

/// The controller of a career level: activates the chosen truck, owns the pause menu and
/// the ways out of the level (menu, restart).
class LevelManager final : public Component, public ReferenceChecked {
public:
    /// The running level controller, set at scene start.
    static LevelManager* Instance() { return instance.get(); }
    static Ref<LevelManager> instance;

    Ref<GameObject> pauseMenu;
    // The level's truck objects for trucks 1..11; levels have none for trucks 12..14.
    Ref<GameObject> truck1, truck2, truck3, truck4, truck5, truck6, truck7, truck8, truck9,
        truck10, truck11;
    static constexpr int kTrucks = 11;
    /// Truck object of truck number n (1..11).
    Ref<GameObject>& Truck(int n);
    const Ref<GameObject>& Truck(int n) const;

    void Start() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "LevelManager"; }

    void TogglePauseMenu();
    void ToMenu();
    void ToMenuAndSave();
    void RestartLevel();
    void RestartLevelAndSave();
    void Victory();

private:
    static const bool registered_;
};

}  // namespace gh
