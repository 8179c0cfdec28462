#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"

namespace gh {

/// What the layers above the engine add to every test engine: their process-wide state put
/// back, and their scenes for a test that asks for them. The game's test programs set them
/// in their main (support/game/test_main.cpp); the engine's tests run without.
struct TestLayers {
    void (*resetProcessState)() = nullptr;
    void (*registerScenes)(Engine&) = nullptr;
};

/// A headless engine for tests: fixed frame time, in-memory store, quiet log,
/// process-wide game state reset on construction.
class TestEngine {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetLayers(TestLayers layers);

    explicit TestEngine(bool withGameScenes = false);
    ~TestEngine();

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->activeScene(); }
    PrefsStore& prefs() { return *prefs_; }

    /// Starts an empty live scene named `name` (for engine-level tests).
    Scene& EmptyScene(const std::string& name = "Test");
    void Frames(int n, float dt = kFrame);
    void Seconds(float seconds, float dt = kFrame);

private:
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace gh
