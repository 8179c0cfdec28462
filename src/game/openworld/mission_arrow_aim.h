#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class DirectionalArrow;
class GameObject;
class GoalTracker;

/// Aims the arrows over the cab where the compass points. The cargo and the construction
/// pick-ups switch on the same fourteen mission arrows, and the downtown arrows show while
/// no load is on board; whichever shows points at the tracker's waypoint (the goal, or the
/// way out of the yard first). Without a waypoint, the mission arrows aim at the drop-off
/// showing: the construction one while it is active, else the cargo one.
class MissionArrowAim final : public Component {
public:
    std::array<Ref<DirectionalArrow>, 14> arrows;
    std::array<Ref<DirectionalArrow>, 14> downTownArrows;
    Ref<GameObject> cargoDropOff;
    Ref<GameObject> constructionDropOff;
    Ref<GoalTracker> tracker;

    void Update() override;
    const char* typeName() const override { return "MissionArrowAim"; }
};

}  // namespace gh
