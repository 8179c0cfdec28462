#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <thread>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axes.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/game_boot.h"
#include "game/frontend/menu_scene.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "support/test_engine.h"

namespace gh {

/// The real game, headless: the game's scenes and services, an in-memory store, a 1280 x 720
/// screen and a finger that taps through the platform's entry points.
struct MenuGame {
    MenuGame() : t(true) {
        InstallGameSystems(t.engine());
        ui().setScreenSize(1280, 720);
    }

    Engine& engine() { return t.engine(); }
    Scene& scene() { return t.scene(); }
    UiSystem& ui() { return *engine().system<UiSystem>(); }
    Input& input() { return *engine().system<Input>(); }
    MenuScene& menu() { return *MenuScene::Instance(); }
    SaveState& record() { return SaveManager::Instance()->state; }

    /// A record stored as an earlier run left it.
    void StoreRecord(const SaveState& state) {
        t.prefs().SetString(prefkeys::kSave, Helper::Encrypt(Helper::Serialize(state)));
    }
    SaveState StoredRecord() {
        return Helper::Deserialize(Helper::Decrypt(t.prefs().GetString(prefkeys::kSave)));
    }

    /// Start-up as the app does it: the menu is loaded, its first frame still to run.
    void Boot() { BootGame(engine()); }

    /// An object by its path from the first object (active or not) named its first part.
    GameObject& Get(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* o = scene().FindIncludingInactive(path.substr(0, slash));
        if (o && slash != std::string::npos) o = o->FindChild(path.substr(slash + 1));
        if (!o) ADD_FAILURE() << "no object " << path << " in " << scene().name();
        return *o;
    }
    /// Taps the middle of a control, as a finger would: it must be on screen and on top.
    void Tap(const std::string& path) {
        GameObject& o = Get(path);
        ui().Raycast({-1, -1});  // lays out
        const auto* rt = o.GetComponent<RectTransform>();
        const glm::vec2 px = rt->LocalToScreen(rt->rect().center());
        EXPECT_EQ(ui().Raycast(px), &o) << path << " is covered or off screen";
        input().OnPointerDown(1, px);
        t.Frames(1);
        input().OnPointerUp(1, px);
        t.Frames(1);
    }
    /// The string of the first Text at or below `path`.
    std::string TextOf(const std::string& path) {
        const gh::Text* text = Get(path).GetComponentInChildren<gh::Text>();
        return text ? text->text : "<no text>";
    }

    /// Waits for a background load's worker to finish building (the worker takes what time
    /// it takes; nothing in the game's clock depends on it).
    static void WaitBuilt(const std::shared_ptr<AsyncLoad>& load) {
        ASSERT_NE(load, nullptr);
        while (!load->built) std::this_thread::yield();
    }

    /// Frames until `done` holds, at most `seconds` of game time; false on time-out.
    template <class Fn>
    bool RunUntil(float seconds, Fn&& done) {
        for (int i = 0; i < static_cast<int>(seconds / TestEngine::kFrame); ++i) {
            if (done()) return true;
            t.Frames(1);
        }
        return done();
    }

    TestEngine t;
};

}  // namespace gh
