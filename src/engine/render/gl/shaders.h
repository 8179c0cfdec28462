#pragma once

namespace gh::shaders {

/// Lit and unlit surfaces, instanced; SHADOWS and TEXTURED pick the variant.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// The sky's dome: gradient, haze, the sun's glow and the cloud layer.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// The sun's disc, added over the dome.
extern const char* const kSunDiscVertex;
extern const char* const kSunDiscFragment;
/// Camera-facing puffs, expanded on the CPU.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// UI quads: fill, rounded corners, image.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace gh::shaders
