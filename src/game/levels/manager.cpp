/*
 * Awake publishes the component through a static reference, so the latest to wake wins; a
 * registered reset clears it.
 */
#include "game/levels/manager.h"

#include "engine/core/game_object.h"
#include "game/process_state.h"

namespace gh {

Ref<Manager> Manager::instance_;
const bool Manager::registered_ = RegisterStaticReset([] { instance_ = nullptr; });

void Manager::Awake() {
    gameObject().DontDestroyOnLoad();
    instance_ = this;
}

}  // namespace gh
