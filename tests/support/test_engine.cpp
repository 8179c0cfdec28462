#include "support/test_engine.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/process_state.h"
#include "scenes/scene_list.h"

namespace gh {

TestEngine::TestEngine(bool withGameScenes) {
    Log::SetEcho(false);
    Log::ClearHistory();
    ResetProcessState();
    prefs_ = PrefsStore::InMemory();
    engine_ = std::make_unique<Engine>();
    engine_->setPrefs(prefs_.get());
    if (withGameScenes) RegisterScenes(*engine_);
}

TestEngine::~TestEngine() { engine_.reset(); }

Scene& TestEngine::EmptyScene(const std::string& name) {
    engine_->addExtraScene({name, [](Scene&, const ProgressFn&) {}});
    return engine_->LoadSceneNow(name);
}

void TestEngine::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Frame(dt);
}

void TestEngine::Seconds(float seconds, float dt) {
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
}

}  // namespace gh
