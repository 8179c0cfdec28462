#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "game/state/save_state.h"
#include "support/test_engine.h"

namespace gh {

class SceneBanner;
class HouseAdNetwork;
class MenuScene;
class Scene;

namespace fixture {

/// What a fixture scene saw when it started (scenes come and go; tests read this after).
struct StartRecord {
    std::string scene;
    int buildIndex = -1;
    int32_t currentLevel = -1;
    float timeScale = -1.0f;
    int32_t storedGold = INT32_MIN;  ///< gold of the record under "save" at that moment
    int truckFlag = 0;               ///< first truck flag set
};
std::vector<StartRecord>& Starts();

/// Values the loading bar was set to, with the frame and whether activation was allowed.
struct BarValue {
    float value;
    int64_t frame;
};
std::vector<BarValue>& BarValues();

/// Holds a fixture scene's build on its worker after it reported half its content, until
/// Release; tests wait for the report with WaitHalfway.
class BuildGate {
public:
    void Arm();
    void WaitHalfway();
    void Release();
    /// Called by the builder.
    void Pass(const ProgressFn& progress);

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool armed_ = false, halfway_ = false, released_ = false;
};
BuildGate& Gate();

/// The menu, with every reference MenuScene needs; also carries the ad components when
/// `withAds`.
void BuildMenu(Scene& scene, bool withAds);
/// A career level: LevelManager, GameScene, a loading screen for the next level, trucks
/// 1..11 (bodies tagged "Player" at the origin, truck 1 active as the scene has it) and
/// the finish zone kFinishDistance metres ahead along +Z.
inline constexpr float kFinishDistance = 20.0f;
void BuildLevel(Scene& scene);
/// A plain scene that records its start (the open world, the closing scene).
void BuildPlain(Scene& scene);

/// A headless game on the fixture scenes: build list 0 "Menu" ... 14 "OpenWorld", a house
/// ad network answering after `adDelay` seconds.
class Game {
public:
    explicit Game(bool withAds = false, float adDelay = 0.5f);
    /// Stores a save record, as an earlier run left it.
    void StoreRecord(const SaveState& state);
    /// Decodes the record under "save".
    SaveState StoredRecord();
    /// Creates the save store and level manager and opens the menu.
    void Boot();

    Engine& engine() { return t.engine(); }
    PrefsStore& prefs() { return engine().prefs(); }
    HouseAdNetwork& ads() { return *ads_; }
    MenuScene& menu();
    void Frames(int n) { t.Frames(n); }
    void Seconds(float s) { t.Seconds(s); }
    /// Runs frames until the background load has been built (the worker is done).
    void FinishBuild(const std::shared_ptr<AsyncLoad>& load);
    /// Object of the active scene by name, active or not.
    GameObject* Find(const std::string& name);

    TestEngine t;

private:
    HouseAdNetwork* ads_ = nullptr;
};

}  // namespace fixture
}  // namespace gh
