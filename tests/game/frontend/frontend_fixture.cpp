/*
 * Builds small scenes for the frontend tests and the headless game that runs them. Game registers
 * the ad network and a build list; each scene carries a StartProbe that appends what it saw to the
 * process-wide Starts list, while the loading bars append to BarValues. Constructing a Game clears
 * both lists, so a test reads only its own run. Scenes other than the menu first pass a shared
 * gate, which, once armed, holds the build halfway until the test releases it.
 */
#include "game/frontend/frontend_fixture.h"

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/scene_banner.h"
#include "game/ads/scene_interstitial.h"
#include "game/ads/house_ad_network.h"
#include "game/ads/initialize_ads.h"
#include "game/frontend/color_picker.h"
#include "game/frontend/game_boot.h"
#include "game/frontend/loading_screen_control.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"
#include "game/levels/game_scene.h"
#include "game/levels/level_manager.h"
#include "game/levels/manager.h"
#include "game/levels/winbox.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"

namespace gh::fixture {

// A function-local static, so the records outlive the scenes and the Game that produced them.
std::vector<StartRecord>& Starts() {
    static std::vector<StartRecord> starts;
    return starts;
}

std::vector<BarValue>& BarValues() {
    static std::vector<BarValue> values;
    return values;
}

// Call this before the load starts, because an unarmed gate lets a build straight through.
// Clearing both flags makes the gate usable again after an earlier hold.
void BuildGate::Arm() {
    std::lock_guard lock(m_);
    armed_ = true;
    halfway_ = released_ = false;
}

// Blocks until a build reaches Pass on the armed gate. The predicate also covers a report made
// before this wait began.
void BuildGate::WaitHalfway() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return halfway_; });
}

// A release that comes before the build is remembered: Pass then still reports half but does not
// stop.
void BuildGate::Release() {
    std::lock_guard lock(m_);
    released_ = true;
    cv_.notify_all();
}

// Waiting on the condition variable gives up the mutex, which lets WaitHalfway and Release in
// while the build is held.
void BuildGate::Pass(const ProgressFn& progress) {
    std::unique_lock lock(m_);
    if (!armed_) return;
    // Reported before halfway_ is set, so a test returning from WaitHalfway knows the progress
    // call has been made.
    progress(0.5f);
    halfway_ = true;
    cv_.notify_all();
    cv_.wait(lock, [&] { return released_; });
    // One arming holds one build; later builds pass freely until the next Arm.
    armed_ = false;
}

BuildGate& Gate() {
    static BuildGate gate;
    return gate;
}

namespace {

// Records what the scene saw at its start.
struct StartProbe final : Component {
    void Start() override {
        StartRecord r;
        r.scene = scene().name();
        r.buildIndex = scene().buildIndex();
        // Without a Manager the field keeps its -1, which cannot be mistaken for a level.
        if (Manager* m = Manager::Instance()) r.currentLevel = m->currentLevel;
        r.timeScale = engine().timeScale();
        // Read from the prefs and not from the live save state, so the record shows what had
        // already been written when the scene started. With nothing stored, storedGold stays at
        // INT32_MIN.
        const std::string stored = engine().prefs().GetString(prefkeys::kSave);
        if (!stored.empty()) r.storedGold = Helper::Deserialize(Helper::Decrypt(stored)).gold;
        r.truckFlag = MenuSceneFlags::FirstSet();
        Starts().push_back(r);
    }
};

GameObject& Ui(Scene& s, const std::string& name, GameObject* parent, bool active = true) {
    GameObject& o = s.CreateObject(name, parent);
    o.AddComponent<RectTransform>();
    o.SetActive(active);
    return o;
}

GameObject& CanvasRoot(Scene& s) {
    GameObject& canvas = Ui(s, "Canvas", nullptr);
    canvas.AddComponent<Canvas>();
    return canvas;
}

// The first opacity group of the scene, so the menu and the level fade it.
GameObject& FadeOverlay(Scene& s, GameObject& canvas) {
    GameObject& fade = Ui(s, "Fade", &canvas);
    fade.GetComponent<RectTransform>()->Stretch();
    fade.AddComponent<CanvasGroup>();
    fade.AddComponent<Image>().color = glm::vec4(0, 0, 0, 1);
    return fade;
}

// Returns the slider on the bar and hands back its parent, which starts inactive, through
// `screen`.
Slider& LoadingScreen(Scene& s, GameObject& canvas, GameObject*& screen) {
    screen = &Ui(s, "LoadingScreen", &canvas, false);
    GameObject& bar = Ui(s, "Bar", screen);
    Slider& slider = bar.AddComponent<Slider>();
    // Captures the engine so that each value is stamped with the frame in which the bar was set.
    slider.onValueChanged = [&engine = s.engine()](float v) {
        BarValues().push_back({v, engine.time().frameCount});
    };
    return slider;
}

}  // namespace

void BuildMenu(Scene& s, bool withAds) {
    GameObject& canvas = CanvasRoot(s);
    FadeOverlay(s, canvas);
    GameObject& container = Ui(s, "MenuContainer", &canvas);
    GameObject& settings = Ui(s, "SettingsPanel", &canvas);
    GameObject& host = s.CreateObject("Menu");
    MenuScene& m = host.AddComponent<MenuScene>();
    m.menuContainer = container.GetComponent<RectTransform>();
    m.settingsPannel = &settings;
    m.lowSettingsButton = &Ui(s, "LowButton", &settings);
    m.lowImage = &Ui(s, "LowImage", &settings);
    m.highSettingsButton = &Ui(s, "HighButton", &settings);
    m.highImage = &Ui(s, "HighImage", &settings);
    m.volanText = &Ui(s, "VolanText", &settings);
    m.leftRightText = &Ui(s, "LeftRightText", &settings);
    m.resetPanel = &Ui(s, "ResetPanel", &canvas);
    GameObject& gold = Ui(s, "Gold", &container);
    gold.AddComponent<Text>();
    m.totalScoreText = &gold;
    GameObject& shop = Ui(s, "Shop", &container);
    for (int n = 1; n <= 14; ++n) {
        const std::string num = std::to_string(n);
        m.Preview(n) = &Ui(s, "Preview" + num, &shop);
        GameObject& panel = Ui(s, "ColorPanel" + num, &shop);
        m.ColorPanel(n) = &panel;
        GameObject& field = Ui(s, "Picker" + num, &panel);
        field.AddComponent<Image>();
        ColorPicker& picker = field.AddComponent<ColorPicker>();
        // Red differs from truck to truck, from 0.1 for truck 1 to 1.4 for truck 14, so a paint
        // fed by the wrong picker is noticed.
        picker.color = glm::vec4(0.1f * n, 0.2f, 0.3f, 1.0f);
        m.Picker(n) = &picker;
        m.Paint(n) = std::make_shared<Material>();
    }
    for (int n : kTrucksForSale) m.BuyButton(n) = &Ui(s, "GetTruck" + std::to_string(n), &shop);
    m.selectButton = &Ui(s, "Select", &shop);
    m.driveButton = &Ui(s, "Drive", &shop);
    GameObject* screen = nullptr;
    m.slider = &LoadingScreen(s, canvas, screen);
    m.loadingScreenObj = screen;
    host.AddComponent<StartProbe>();
    if (withAds) {
        GameObject& ads = s.CreateObject("Ads");
        ads.AddComponent<InitializeAds>();
        ads.AddComponent<SceneBanner>();
        ads.AddComponent<SceneInterstitial>();
    }
}

void BuildLevel(Scene& s) {
    GameObject& canvas = CanvasRoot(s);
    FadeOverlay(s, canvas);
    GameObject& panels = Ui(s, "Panels", &canvas);
    Ui(s, "Hud", &panels);
    GameObject& pause = Ui(s, "PauseMenu", &panels);
    Ui(s, "EndMenu", &panels);
    GameObject& control = s.CreateObject("LevelControl");
    LevelManager& lm = control.AddComponent<LevelManager>();
    lm.pauseMenu = &pause;
    for (int n = 1; n <= LevelManager::kTrucks; ++n) {
        GameObject& truck = s.CreateObject("Truck" + std::to_string(n));
        truck.tag = "Player";
        RigidBody& body = truck.AddComponent<RigidBody>();
        // The scene has no ground, so with gravity on the active truck would fall away from the
        // origin.
        body.setUseGravity(false);
        truck.AddComponent<BoxCollider>().setSize({2, 2, 4});
        truck.SetActive(n == 1);
        lm.Truck(n) = &truck;
    }
    GameObject& finish = s.CreateObject("Finish");
    finish.transform().localPosition = {0, 0, kFinishDistance};
    BoxCollider& zone = finish.AddComponent<BoxCollider>();
    zone.setSize({10, 10, 2});
    // A trigger reports the truck's overlap without blocking its way.
    zone.setTrigger(true);
    // Looked up by name, so the menu has to be created before this line.
    finish.AddComponent<Winbox>().endMenu = s.FindIncludingInactive("EndMenu");
    control.AddComponent<GameScene>();
    LoadingScreenControl& loader = control.AddComponent<LoadingScreenControl>();
    GameObject* screen = nullptr;
    loader.slider = &LoadingScreen(s, canvas, screen);
    loader.loadingScreenObj = screen;
    control.AddComponent<StartProbe>();
}

void BuildPlain(Scene& s) { s.CreateObject("Probe").AddComponent<StartProbe>(); }

Game::Game(bool withAds, float adDelay) {
    Starts().clear();
    BarValues().clear();
    // The engine takes ownership through the unique_ptr; ads_ is a plain pointer to the same
    // object and is good only while the engine keeps that system.
    auto& net = engine().addSystem<AdNetworkClient>(std::make_unique<HouseAdNetwork>(engine()));
    ads_ = static_cast<HouseAdNetwork*>(&net);
    ads_->setAnswerDelay(adDelay);
    std::vector<SceneEntry> list;
    // A scene's place in this list is its build index: Menu 0, Level1 to Level12 at 1 to 12,
    // GameOver 13, OpenWorld 14. The menu skips the gate, so it can be built even while the gate
    // is armed.
    list.push_back({"Menu", [withAds](Scene& s, const ProgressFn&) { BuildMenu(s, withAds); }});
    for (int i = 1; i <= 12; ++i)
        list.push_back({"Level" + std::to_string(i), [](Scene& s, const ProgressFn& p) {
                            Gate().Pass(p);
                            BuildLevel(s);
                        }});
    list.push_back({"GameOver", [](Scene& s, const ProgressFn& p) {
                        Gate().Pass(p);
                        BuildPlain(s);
                    }});
    list.push_back({"OpenWorld", [](Scene& s, const ProgressFn& p) {
                        Gate().Pass(p);
                        BuildPlain(s);
                    }});
    engine().setBuildList(std::move(list));
}

// Writes straight to the prefs and leaves any live SaveManager state alone, so a record meant for
// startup has to be stored before Boot.
void Game::StoreRecord(const SaveState& state) {
    prefs().SetString(prefkeys::kSave, Helper::Encrypt(Helper::Serialize(state)));
}

SaveState Game::StoredRecord() {
    return Helper::Deserialize(Helper::Decrypt(prefs().GetString(prefkeys::kSave)));
}

void Game::Boot() { BootGame(engine()); }

// Needs a live MenuScene, so Boot comes first. Ask again after a scene change, since the old
// reference belongs to the previous menu.
MenuScene& Game::menu() { return *MenuScene::Instance(); }

// Spins without running a frame, so the game's clock and frame count stand still meanwhile. A
// build held at the gate has to be released first, or this never returns.
void Game::FinishBuild(const std::shared_ptr<AsyncLoad>& load) {
    // The worker finishes on its own; nothing here depends on how long it takes.
    while (!load->built) std::this_thread::yield();
}

GameObject* Game::Find(const std::string& name) {
    return engine().activeScene().FindIncludingInactive(name);
}

}  // namespace gh::fixture
