#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace gh {

class GameObject;

/// Escape (or the pad's Start, or a phone's back button) calls the scene's pause operation;
/// with `pauseMenu` set and showing, it calls onResume instead (when bound). While the game
/// is held still by something else (time scale 0, the pause menu hidden) it does nothing.
/// The app going to the background pauses as the key does; coming back leaves it paused.
class PauseKey : public Component {
public:
    UiEvent onPause;
    UiEvent onResume;
    Ref<GameObject> pauseMenu;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    const char* typeName() const override { return "PauseKey"; }
};

}  // namespace gh
