#pragma once
#include "engine/core/image_data.h"

namespace gh {

/// Pictures for the driving HUD, drawn in code in the HUD's colours. Each is made once
/// per process and shared (safe from a scene-building thread).
struct HudSprites {
    /// Accelerator pedal: a tall ribbed pad with an up chevron.
    static ImagePtr GasPedal();
    /// Brake / reverse pedal: a squat ribbed pad with a down chevron.
    static ImagePtr BrakePedal();
    /// A steering wheel: dark grip, light spokes, a gold mark at the top.
    static ImagePtr Wheel();
    /// A dark disc with a light chevron pointing left (-1) or right (+1).
    static ImagePtr ArrowButton(int dir);
    /// A dark disc with a camera icon.
    static ImagePtr CameraButton();
    /// A thick ring (a gauge's track and, radially filled, its needle band).
    static ImagePtr Ring();
};

}  // namespace gh
