#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/openworld/goal_tracker.h"
#include "game/reference_check.h"

namespace gh {

/// The HUD compass: an arrow that turns towards the goal as the truck turns, the goal's
/// sign and name, and how far it is. Also words what the load on board pays.
class CompassDisplay final : public Component, public ReferenceChecked {
public:
    Ref<GoalTracker> tracker;
    /// Turned about its centre so that its up points at the goal (up is straight ahead).
    ObjectRef dial;
    Ref<Text> nameText;
    Ref<Text> distanceText;
    /// "Delivery pays 1000" while a load is on board; a prompt to fetch one otherwise.
    Ref<Text> payText;
    /// One sign a goal kind, by GoalKind (the first, None, stays unset); the goal's shows.
    std::array<ObjectRef, kGoalKinds> signs;
    /// Shown while there is a goal.
    ObjectRef panel;

    void Start() override { Show(); }
    void LateUpdate() override { Show(); }
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "CompassDisplay"; }

    /// The goal's name as the compass words it.
    static const char* NameOf(GoalKind kind);
    /// Metres as the compass words them: whole metres near by, tens further off.
    static std::string DistanceText(float metres);
    /// What delivering the load on board, due at `due`, will pay.
    static std::string PayText(GoalKind due);

private:
    void Show();
};

}  // namespace gh
