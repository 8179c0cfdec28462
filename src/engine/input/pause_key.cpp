#include "engine/input/pause_key.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace gh {

namespace {

bool Showing(const Ref<GameObject>& menu) {
    const GameObject* m = menu.get();
    return m && m->activeInHierarchy();
}

}  // namespace

void PauseKey::Update() {
    Input* in = engine().system<Input>();
    if (!in || !(in->GetKeyDown(Key::Escape) || in->GetPadButtonDown(PadButton::Start))) return;
    if (Showing(pauseMenu)) {
        onResume.Invoke();  // already paused: Escape closes the menu, or does nothing
        return;
    }
    // Something else holds the game still (an offer, a finished run): not a time to pause.
    if (time().timeScale == 0.0f) return;
    onPause.Invoke();
}

void PauseKey::OnApplicationPause(bool paused) {
    if (paused && !Showing(pauseMenu) && time().timeScale != 0.0f) onPause.Invoke();
}

}  // namespace gh
