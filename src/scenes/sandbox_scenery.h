#pragma once

namespace gh {

class Scene;
struct SandboxLayout;

/// Sun, sky and fog; hills on the horizon; trees, a depot and a crane round the track;
/// cones along the feature lanes.
void AddSandboxScenery(Scene& scene, const SandboxLayout& layout);

}  // namespace gh
