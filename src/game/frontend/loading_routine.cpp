#include "game/frontend/loading_routine.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"

namespace gh {

namespace {
// The engine holds a load at exactly this value while activation is forbidden.
constexpr float kReadyMark = 0.9f;
}  // namespace

std::function<bool()> MakeLoadingRoutine(Component& owner, Ref<GameObject> screen,
                                         Ref<Slider> bar, std::shared_ptr<AsyncLoad>& async,
                                         LoadingTarget target) {
    Component* self = &owner;
    std::shared_ptr<AsyncLoad>* field = &async;
    // The engine advances a copy of the routine each frame: state lives behind a pointer.
    auto started = std::make_shared<bool>(false);
    return [self, screen, bar, field, target = std::move(target), started] {
        Engine& engine = self->engine();
        if (!*started) {
            *started = true;
            if (target.restartClock) engine.setTimeScale(1.0f);
            if (GameObject* s = screen.get()) s->SetActive(true);
            *field = engine.LoadSceneAsync(target.buildIndex);
            if (!*field) return false;  // no such scene: the engine has warned
            (*field)->allowSceneActivation = false;
        }
        AsyncLoad& load = **field;
        if (load.isDone) return false;
        const float progress = load.progress;  // read once: the worker may move it
        if (Slider* s = bar.get()) s->SetValue(progress);
        if (progress == kReadyMark) {
            if (Slider* s = bar.get()) s->SetValue(1.0f);
            load.allowSceneActivation = true;
            if (target.onReady) target.onReady();
        }
        return true;
    };
}

}  // namespace gh
