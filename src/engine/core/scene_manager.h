#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gh {

class Scene;

/// Reports the share of a scene's content built so far (0..1) from a builder.
using ProgressFn = std::function<void(float)>;

/// Builds a scene's content. Runs on a worker thread for background loads: it may create
/// objects and components (their callbacks wait for activation) but must not touch the
/// active scene, the GPU or any game-wide state.
using SceneBuilder = std::function<void(Scene&, const ProgressFn&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

/// A background scene load. progress climbs to 0.9 and holds there until
/// allowSceneActivation; then the scene switches at the end of a frame and isDone is set.
class AsyncLoad {
public:
    std::atomic<float> progress{0.0f};
    bool allowSceneActivation = true;
    bool isDone = false;
    /// Set when the worker finished building.
    std::atomic<bool> built{false};

private:
    friend class Engine;
    std::unique_ptr<Scene> scene;
    int buildIndex = -1;
};

}  // namespace gh
