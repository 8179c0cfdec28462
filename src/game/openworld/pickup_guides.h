#pragma once
#include <string>
#include <vector>

#include "game/object_refs.h"

namespace gh {

/// What a pick-up shows or hides when the truck takes its load: the drop-off, the arrows on
/// the trucks and the other activities' start points. The cargo and the construction
/// pick-ups both guide with these.
struct PickupGuides {
    ObjectRef missionBoxEnd;
    TruckObjects missionArrows;             ///< missionArrow, missionArrowCar2 .. 14
    TruckObjects downTownArrows;            ///< downTownArrow, downTownArrowCar2 .. 14
    TruckObjects quickDeliveryArrowTrucks;  ///< quickDeliveryArrowTruck1 .. 14
    ObjectRef warehouseMissionBox;
    ObjectRef constructionMissionBox;
    ObjectRef QuickDeliveryQuestionBoxes;

    /// Appends the name of every guide left unset (as ReferenceChecked does).
    void ListUnsetGuides(std::vector<std::string>& missing) const;
};

}  // namespace gh
