#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace gh {

class PrefsStore;

/// Graphics quality as the menu and the shadow script set it.
struct QualitySettings {
    int level = 1;        ///< 0 low, 1 high
    bool shadows = true;  ///< shadow map drawn (only ever at the high level)
};

/// The engine: scenes, the game clock, the frame, and the services.
/// Headless and windowed runs use the same Engine; only the systems differ.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of `frameSeconds` of real time (see the order in engine.cpp).
    void Frame(float frameSeconds);

    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale; }
    float timeScale() const { return time_.timeScale; }

    // Scenes ----------------------------------------------------------------------
    /// The build list; index = build index.
    void setBuildList(std::vector<SceneEntry> scenes);
    /// Scenes loadable by name only (not in the build list), such as test tracks.
    void addExtraScene(SceneEntry scene);
    bool hasScene(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;
    /// The build list's scene names, by build index.
    std::vector<std::string> buildListNames() const;
    /// Switches to the named scene at the end of this frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    /// Builds and switches to a scene at once (tests, start-up). Returns the scene.
    Scene& LoadSceneNow(std::string_view name);
    /// Builds the scene of `buildIndex` on a worker thread; see AsyncLoad.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    Scene& activeScene() const { return *active_; }
    bool hasActiveScene() const { return active_ != nullptr; }
    /// Objects that survive scene loads live here.
    Scene& persistentScene() const { return *persistent_; }

    /// Active object by name in the active scene, then among the persistent ones.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (active_)
            if (T* t = active_->FindObjectOfType<T>(includeInactive)) return t;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }

    // Services --------------------------------------------------------------------
    template <class T>
    T* system() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& addSystem(std::unique_ptr<T> s) {
        T& ref = *s;
        systemOrder_.push_back(s.get());
        systems_[std::type_index(typeid(T))] = std::move(s);
        return ref;
    }
    /// The engine's own instance of T, made on first use (from any thread) and gone with the
    /// engine: the lists and caches the engine's modules keep (enabled cameras, render
    /// components, virtual axes, generated clips), so that a new engine starts clean.
    template <class T>
    T& registry() const {
        std::lock_guard lock(registriesMutex_);
        std::shared_ptr<void>& slot = registries_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// The preference store; set by the application before the first scene.
    PrefsStore& prefs() const { return *prefs_; }
    void setPrefs(PrefsStore* prefs) { prefs_ = prefs; }
    QualitySettings quality;
    bool headless = true;
    /// Background loads are built before LoadSceneAsync returns, so that the frame a scene
    /// takes over in never depends on how fast a worker thread ran (scripted sessions).
    bool waitForLoads = false;
    std::string dataDir;

    /// Opens a web address in the system browser (the platform decides how).
    std::function<void(const std::string&)> openUrl;
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Releases every held control (focus lost, app in background).
    void ReleaseAllInput();
    /// The app goes to the background (a phone's home button, a call), or comes back; the
    /// platform calls this from the system's events, as often as they come. Going: every
    /// held control is released, components hear OnApplicationPause(true) (a driving scene
    /// pauses), systems SetBackground (sound is suspended) and every change in the store is
    /// flushed to disk, since the system may end the process unseen. Nothing is drawn until
    /// the app comes back; coming back resumes sound and drawing, and the game stays paused.
    void SetBackground(bool background);
    bool inBackground() const { return background_; }

    /// Number of per-frame/per-step list entries (for benchmarks and tests).
    size_t liveComponentCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    struct Delayed {
        Ref<Component> target;
        std::string operation;
        double due;
        uint64_t seq;
    };
    struct Routine {
        Ref<Component> owner;
        std::function<bool()> step;
    };

    void RunFixedStep();
    void RunStarts();
    void RunDelayedCalls();
    void RunRoutines();
    void SwitchSceneIfRequested();
    void SwitchTo(std::unique_ptr<Scene> scene);
    void Register(Component& c);
    void Unregister(Component& c);
    void FlushDestroyedEverywhere();
    std::unique_ptr<Scene> BuildScene(int index, const SceneEntry& entry, const ProgressFn& p);
    const SceneEntry* entryByName(std::string_view name, int* index) const;
    template <class Fn>
    void ForEachLive(uint32_t bit, Fn&& fn);

    Time time_;
    float accumulator_ = 0.0f;
    bool background_ = false;
    std::vector<SceneEntry> buildList_;
    std::vector<SceneEntry> extraScenes_;
    // Declared before the scenes, so gone after them: components forget themselves from
    // these as they go.
    mutable std::mutex registriesMutex_;
    mutable std::map<std::type_index, std::shared_ptr<void>> registries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncLoad> async_;
    std::thread asyncThread_;
    std::vector<Component*> callbackList_;  // creation order, every registered component
    // The same order, only those with a fixed, frame or late update: the per-frame walks
    // pass over the thousands of scenery components that have none.
    std::vector<Component*> tickList_;
    std::vector<Component*> pendingStart_;
    std::vector<Delayed> delayed_;
    std::vector<Routine> routines_;
    uint64_t nextSeq_ = 0;
    uint64_t nextOrder_ = 0;
    std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    PrefsStore* prefs_ = nullptr;
    bool quitRequested_ = false;
    bool switching_ = false;
};

}  // namespace gh
