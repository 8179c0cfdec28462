#pragma once
// A truck touring the open world, shared by the open-world benchmarks: the scene as the game
// runs it (its systems, the save store on disk), with a route driver delivering the cargo
// missions in turn and filling up at the gas stations on the way.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/button.h"
#include "game/frontend/game_boot.h"
#include "game/state/menu_scene_flags.h"
#include "game/process_state.h"
#include "game/vehicle/car_controller.h"
#include "scenes/open_world/map_tables.h"
#include "game/openworld/route_driver.h"
#include "scenes/open_world/route_plan.h"
#include "scenes/scene_list.h"

namespace gh {

struct OpenWorldTour {
    std::string dataDir;
    PrefsOpenResult store;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RouteDriver* driver = nullptr;

    /// `attach` runs before the scene loads (a platform adds its renderer there).
    template <class Attach>
    explicit OpenWorldTour(int truck, Attach&& attach) {
        Log::SetEcho(false);
        ResetProcessState();
        dataDir =
            (std::filesystem::temp_directory_path() / ("gh_tour_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(dataDir);
        store = OpenPrefsStore(dataDir);
        engine->setPrefs(store.store.get());
        InstallGameSystems(*engine);
        attach(*engine);
        RegisterScenes(*engine);
        // As the menu leaves things when the player drives off in the chosen truck.
        CarController::UpgradeTorque = 4800;
        CarController::Viteza = 50;
        MenuSceneFlags::Truck(truck) = true;
        BootGame(*engine, "OpenWorld");
        driver = &engine->activeScene().CreateObject("TourDriver").AddComponent<RouteDriver>();
        driver->Follow(ow::PlanRoute(roads, Stops()));
    }
    explicit OpenWorldTour(int truck) : OpenWorldTour(truck, [](Engine&) {}) {}
    ~OpenWorldTour() {
        engine.reset();
        store.store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// Answers the panels a player meets on the way (a quick-delivery offer, an empty tank,
    /// the rating prompt) and starts the tour again once it has been driven.
    void KeepGoing() {
        if (taps.empty()) {
            Scene& s = engine->activeScene();
            for (auto [panel, button] :
                 {std::pair{"QuickDeliveryPanel", "Decline"}, std::pair{"RefillPannel", "Refill"},
                  std::pair{"RefillPannelConfirmed", "Close"}, std::pair{"RatePannel", "Close"}})
                if (GameObject* p = s.FindIncludingInactive(panel))
                    taps.push_back(
                        {p, p->FindChild(std::string("Box/") + button)->GetComponent<Button>()});
        }
        for (auto& [panel, button] : taps)
            if (panel && panel->activeSelf() && button) button->onClick.Invoke();
        if (driver->done()) driver->Follow(ow::PlanRoute(roads, Stops(true)));
    }

private:
    std::vector<std::pair<Ref<GameObject>, Ref<Button>>>
        taps;  // a panel and the button a player takes
    // Warehouse, drop-off, a station near it, and on to the next: every mission in turn,
    // three times round (some two hours of driving), so the drive never stops to replan.
    static std::vector<std::string_view> Stops(bool again = false) {
        static const char* kStations[] = {
            "GasNorth",  "GasLake",  "GasSouth", "GasRingE",  "GasRingNW", "GasRingS", "GasRingE",
            "GasRingNW", "GasRingS", "GasLake",  "GasRingNW", "GasRingE",  "GasRingNW"};
        std::vector<std::string_view> stops{again ? kStations[12] : ow::PlaceNames::kTruckStart};
        for (int lap = 0; lap < 3; ++lap)
            for (size_t k = 0; k < ow::MissionPlaces().size(); ++k) {
                stops.push_back(ow::PlaceNames::kWarehouse);
                stops.push_back(ow::MissionPlaces()[k]);
                stops.push_back(kStations[k]);
            }
        return stops;
    }
    ow::RoadNetwork roads;
};

}  // namespace gh
