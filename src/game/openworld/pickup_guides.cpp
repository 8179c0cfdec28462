/*
 * Reports which of the guide references shared by the pick-ups are unset, adding their names to
 * the caller's list.
 */
#include "game/openworld/pickup_guides.h"

#include "game/reference_check.h"

namespace gh {

void PickupGuides::ListUnsetGuides(std::vector<std::string>& missing) const {
    RequireRef(missing, "missionBoxEnd", missionBoxEnd);
    RequireNumbered(missing, missionArrows, "missionArrow", "missionArrowCar");
    RequireNumbered(missing, downTownArrows, "downTownArrow", "downTownArrowCar");
    // The first name is passed whole because the series differ: this one numbers its first truck,
    // while the arrows above leave theirs without a number.
    RequireNumbered(missing, quickDeliveryArrowTrucks, "quickDeliveryArrowTruck1",
                    "quickDeliveryArrowTruck");
    RequireRef(missing, "warehouseMissionBox", warehouseMissionBox);
    RequireRef(missing, "constructionMissionBox", constructionMissionBox);
    RequireRef(missing, "QuickDeliveryQuestionBoxes", QuickDeliveryQuestionBoxes);
}

}  // namespace gh
