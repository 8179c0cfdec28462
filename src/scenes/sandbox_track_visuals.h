#pragma once

namespace gh {

class Scene;
struct SandboxLayout;

/// Draws the test track that the scene already holds as colliders: grass ground, gravel
/// lanes, concrete ramp and slope with striped kerbs, the bumps, the mud patch and the
/// pond, each mesh made from its collider so what is seen is what is driven on.
void DrawTestTrack(Scene& scene, const SandboxLayout& layout);

}  // namespace gh
