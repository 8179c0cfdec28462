/*
 * Builds a headless engine over an in-memory store and steps it by given frame times. The hooks of
 * higher layers sit in one process-wide TestLayers, so SetLayers must run before the construction
 * of a TestEngine that needs them.
 */
#include "support/test_engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace gh {
namespace {
TestLayers& Layers() {
    static TestLayers layers;
    return layers;
}
}  // namespace

void TestEngine::SetLayers(TestLayers layers) { Layers() = layers; }

TestEngine::TestEngine(bool withGameScenes) {
    Log::SetEcho(false);
    Log::ClearHistory();
    if (Layers().resetProcessState) Layers().resetProcessState();
    prefs_ = PrefsStore::InMemory();
    engine_ = std::make_unique<Engine>();
    engine_->setPrefs(prefs_.get());
    if (withGameScenes) {
        if (!Layers().registerScenes) throw std::logic_error("no game scenes in this test program");
        Layers().registerScenes(*engine_);
    }
}

// The engine was given a raw pointer to prefs_, so it goes first.
TestEngine::~TestEngine() { engine_.reset(); }

Scene& TestEngine::EmptyScene(const std::string& name) {
    engine_->addExtraScene({name, [](Scene&, const ProgressFn&) {}});
    return engine_->LoadSceneNow(name);
}

void TestEngine::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Frame(dt);
}

void TestEngine::Seconds(float seconds, float dt) {
    // Rounds to the nearest frame: 0.5 s at 1/60 is 30 frames, where truncation could lose one to
    // float error.
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
}

}  // namespace gh
