/*
 * Turns shadows off through the engine's quality settings, even when no main camera exists to have
 * its far clip shortened.
 */
#include "game/vehicle/ambient_shadow_script.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace gh {

void ShadowScript::Start() {
    engine().quality.shadows = false;
    if (Camera* cam = Camera::main(engine()))
        cam->farClip = kFarClip;
    else
        Log::Warn(describe() + ": no main camera to shorten");
}

}  // namespace gh
