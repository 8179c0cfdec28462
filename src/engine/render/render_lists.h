#pragma once
#include <vector>

namespace gh {

class Camera;
class RenderComponent;

/// What the renderer visits in one engine, kept by that engine (Engine::registry): the
/// cameras between OnEnable and OnDisable in the order they were enabled, and every
/// enabled, active render component in no set order. Main thread only.
struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<RenderComponent*> components;
};

}  // namespace gh
