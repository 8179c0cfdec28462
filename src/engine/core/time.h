#pragma once
#include <cstdint>

namespace gh {

/// The game clock. Only the engine's frame writes it; nothing reads the wall clock.
struct Time {
    static constexpr float kFixedStep = 0.02f;      ///< seconds of one physics step
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    float timeScale = 1.0f;          ///< 0 pauses: no physics steps, no scaled time
    float deltaTime = 0.0f;          ///< scaled frame time
    float unscaledDeltaTime = 0.0f;  ///< frame time before scaling
    float fixedDeltaTime = kFixedStep;
    double time = 0.0;               ///< scaled seconds since start
    double unscaledTime = 0.0;
    double timeSinceLevelLoad = 0.0; ///< scaled seconds since the active scene loaded
    int64_t frameCount = 0;
    bool inFixedStep = false;        ///< true while per-step callbacks run
    /// How far this frame has run past its last physics step, in steps (0..1): what is left
    /// in the step accumulator. Drawing interpolates moving bodies by it.
    float fixedStepFraction = 0.0f;
};

}  // namespace gh
