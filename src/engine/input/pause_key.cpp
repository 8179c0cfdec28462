#include "engine/input/pause_key.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace gh {

void PauseKey::Update() {
    Input* in = engine().system<Input>();
    if (!in || !(in->GetKeyDown(Key::Escape) || in->GetPadButtonDown(PadButton::Start))) return;
    GameObject* menu = pauseMenu.get();
    if (menu && menu->activeInHierarchy()) {
        onResume.Invoke();  // already paused: Escape closes the menu, or does nothing
        return;
    }
    // Something else holds the game still (an offer, a finished run): not a time to pause.
    if (time().timeScale == 0.0f) return;
    onPause.Invoke();
}

}  // namespace gh
