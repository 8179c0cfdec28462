#include "app/game_systems.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/keyboard_driver.h"
#include "engine/ui/ui_system.h"
#include "game/vehicle/pedal_names.h"

namespace gh {

void InstallGameSystems(Engine& engine) {
    if (!engine.system<Input>()) engine.addSystem(std::make_unique<Input>());
    if (!engine.system<UiSystem>()) engine.addSystem(std::make_unique<UiSystem>(engine));
    // Keys and a gamepad press the same on-screen pedals and feed the same steering axis.
    if (!engine.system<KeyboardDriver>()) engine.addSystem(std::make_unique<KeyboardDriver>(
            KeyboardDriver::PedalNames{kForwardPedalName, kBackwardPedalName}));
    if (!engine.system<AudioSystem>()) AudioSystem::Install(engine);
}

}  // namespace gh
