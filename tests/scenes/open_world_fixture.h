#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/game_boot.h"
#include "game/state/pref_keys.h"
#include "support/test_engine.h"

namespace gh {

/// The real open world, started from the command line as a player would (`--scene
/// OpenWorld`), headless, after one physics step's frame. `stage` is the construction stage
/// stored under "BuildingProgress"; `withInput` adds the game's input systems (keys, pad,
/// fingers on a 1280 x 720 screen).
struct OpenWorld {
    TestEngine t{true};
    /// `stored` writes further preferences before start-up, as an earlier run left them.
    explicit OpenWorld(int stage = 0, bool withInput = false,
                       const std::function<void(PrefsStore&)>& stored = {}) {
        t.prefs().SetInt(prefkeys::kBuildingProgress, stage);
        if (stored) stored(t.prefs());
        if (withInput) {
            InstallGameSystems(t.engine());
            t.engine().system<UiSystem>()->setScreenSize(1280, 720);
        }
        BootGame(t.engine(), "OpenWorld");
        t.Frames(1, Time::kFixedStep);
    }
    Scene& scene() { return t.scene(); }
    GameObject& Get(std::string_view name) {
        GameObject* o = scene().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    GameObject& Truck(int n) { return Get("Truck" + std::to_string(n)); }
    void Steps(int n) { t.Frames(n, Time::kFixedStep); }
    /// Puts `truck` down in the middle of `place`, facing its way when `turn`.
    void PutAt(GameObject& truck, std::string_view place, bool turn = true) {
        const GameObject& p = Get(place);
        truck.transform().setPosition(p.transform().position() + glm::vec3(0, 0.3f, 0));
        if (turn) truck.transform().setRotation(p.transform().rotation());
    }
    /// Live items of a cargo load.
    std::vector<GameObject*> Items(int load) {
        std::vector<GameObject*> out;
        if (GameObject* cargo =
                scene().FindIncludingInactive("MissionCargo" + std::to_string(load)))
            for (GameObject* c : cargo->children())
                if (!c->destroyed()) out.push_back(c);
        return out;
    }
};

}  // namespace gh
