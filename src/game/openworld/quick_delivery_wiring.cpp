/*
 * Gives each truck chassis its own QuickDelivery, linked to the same markers, panels and arrows,
 * then adds the bonus trigger to one drop-off and the button component to the offer panel. The
 * chassis, that drop-off and the offer panel must exist before the call, since components are
 * added to them.
 */
#include "engine/ui/text.h"
#include "game/openworld/activity_wiring.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/quick_delivery_buttons.h"
#include "game/openworld/quick_delivery_end.h"

namespace gh {

QuickDeliveryButtons& WireQuickDelivery(const TruckLinks& trucks, const ActivityPoints& points,
                                        const QuickDeliveryLinks& links) {
    for (const ObjectRef& chassis : trucks.chassis) {
        auto& q = chassis->AddComponent<QuickDelivery>();
        q.barrelsTrucks = trucks.barrels;
        q.quickDeliveryArrowTrucks = trucks.quickArrows;
        q.downTownArrowTrucks = trucks.downTownArrows;
        q.quickDeliveryQuestionBoxes = points.questionBox;
        q.quickDeliveryEndObjects = points.quickEnds;
        q.spawnBoxes = points.spawnBoxes;
        q.quickDeliveryPanel = links.offerPanel;
        q.quickDeliveryDonePanel = links.donePanel;
        q.TimeIsUpPanel = links.timeUpPanel;
        q.CountDownQuickDeliveryObj = links.countdown;
        q.clockText = links.clock;
        q.missionBoxConstruction = points.brickYard;
        q.missionBoxWareHouse = points.warehouse;
    }
    // The long fifth route pays a bonus at its drop-off, on the same completion panel.
    auto& bonus = points.quickEnds[4]->AddComponent<QuickDeliveryEnd>();
    // QuickDelivery shows this same panel, so closing it there ends the pause whichever of the two
    // handlers set it.
    bonus.quickDeliveryEndPanel = links.donePanel;
    bonus.quickDeliveryBox = points.questionBox;
    bonus.barrelsTrucks = trucks.barrels;
    bonus.quickDeliveryArrowTrucks = trucks.quickArrows;
    bonus.downTownArrowTrucks = trucks.downTownArrows;
    bonus.quickDeliveryEndObjects = points.quickEnds;
    // The same object as quickDeliveryBox above, so QuickDeliveryEnd shows and moves one and the
    // same marker.
    bonus.quickDeliveryQuestionBoxes = points.questionBox;
    bonus.spawnBoxes = points.spawnBoxes;
    bonus.CountDownQuickDeliveryObj = links.countdown;
    return links.offerPanel->AddComponent<QuickDeliveryButtons>();
}

}  // namespace gh
