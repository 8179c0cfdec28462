/*
 * Breaks a fully wired world in known places and checks what FindUnsetReferences reports about it.
 * One test clears references and removes a component, the other binds a button to an operation
 * that its target does not have. Both compare the size of the report as well, so a false alarm
 * fails them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/quick_delivery_end.h"
#include "scenes/scene_check.h"

namespace gh {
namespace {

// Compares the end of each message, so the object path in front of the component name does not
// matter. The size check comes first because the unsigned subtraction would wrap for a message
// shorter than the wanted text.
bool Reports(const std::vector<std::string>& missing, const std::string& what) {
    return std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
        return m.size() >= what.size() && m.compare(m.size() - what.size(), what.size(), what) == 0;
    });
}

TEST(ReferenceCheck, AFullyWiredWorldHasNothingUnsetAndGapsAreNamedAsInTheScene) {
    TestEngine t;
    MiniOpenWorld w(t);
    EXPECT_EQ(FindUnsetReferences(w.scene()), std::vector<std::string>{});

    auto& m = w.Find<OpenWorldManager>();
    // Array indexes start at 0 while the reported names count from 1, and some names follow a
    // pattern of their own: spawnBlocNeterminat[4] is reported as spwanBloc6Neterminat.
    m.faza[0][1] = nullptr;
    m.faza[8][0] = nullptr;
    m.spawnBlocNeterminat[4] = nullptr;
    m.blocGata[1] = nullptr;
    m.trucks[13] = nullptr;
    auto& end = w.Find<MissionBoxEnd>();
    end.missionCargos[1] = nullptr;
    end.spawns[0] = nullptr;
    end.downtownArrows[13] = nullptr;
    w.Find<QuickDeliveryEnd>().barrelsTrucks[11] = nullptr;
    w.Find<QuickDeliveryEnd>().spawnBoxes[0] = nullptr;
    w.Get("FuelGauge").GetComponent<Image>()->Destroy();
    auto missing = FindUnsetReferences(w.scene());
    for (const char* name :
         {"(OpenWorldManager).faza2", "(OpenWorldManager).faza1Bloc9",
          "(OpenWorldManager).spwanBloc6Neterminat", "(OpenWorldManager).bloc2Gata",
          "(OpenWorldManager).truck14", "(MissionBoxEnd).mission2Cargo", "(MissionBoxEnd).spawn1",
          "(MissionBoxEnd).downtownArrowCar14", "(QuickDeliveryEnd).barrelsTruck12",
          "(QuickDeliveryEnd).spawnBox", "(FuelTimer).timerBar (Image on this object)"})
        EXPECT_TRUE(Reports(missing, name)) << name;
    // Ten cleared pointers and one destroyed Image make eleven; a higher count would mean that
    // something intact was reported.
    EXPECT_EQ(missing.size(), 11u);
}

TEST(ReferenceCheck, AButtonBoundToAnOperationItsTargetLacksIsNamed) {
    TestEngine t;
    MiniOpenWorld w(t);
    auto& fuel = w.Find<FuelTimer>();
    Button& pay = w.Get("RefillPannel").AddComponent<Button>();
    pay.onClick.AddListener(&fuel, "RefillGas");
    // Misspelled on purpose. The listener before it names an existing operation and the lambda
    // after it has no name to look up, so one message is expected.
    pay.onClick.AddListener(&fuel, "RefilGas");
    pay.onClick.AddListener([] {});
    EXPECT_EQ(FindUnsetReferences(w.scene()),
              std::vector<std::string>{"RefillPannel (Button).onClick: no operation \"RefilGas\" "
                                       "on FuelGauge (FuelTimer)"});
}

}  // namespace
}  // namespace gh
