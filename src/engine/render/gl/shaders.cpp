/*
 * The GLSL ES sources of the renderer's passes, one string per stage, joined in pairs by the
 * varyings they share. No string carries a #version line, so the program builder has to put that
 * and any defines in front. Most of the work sits in the vertex stages: they place points in the
 * world, light them and work out fog or sky colours, and the fragment stages blend the results.
 * Names, types and flat qualifiers have to agree across a pair, and attribute locations have to
 * match the vertex layouts set up in C++.
 */
#include "engine/render/gl/shaders.h"

namespace gh::shaders {

// FLAT, SHADOWS and TEXTURED each need a value of 0 or 1, because GLSL ES does not read an
// undefined name in #if as 0. The ambient light runs from the ground's colour for a normal
// pointing down (n.y -1 gives 0) to the sky's for one pointing up (1 gives 1). Unlit surfaces keep
// their plain colour as ambient with no sun, which also makes the fragment stage skip the shadow
// lookup. The fog curve lifts the middle and keeps both ends: f 0.5 gives 0.5 * 1.25 = 0.625, and
// f 1 gives 1.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRow0;  // the model matrix's rows (its last is 0 0 0 1)
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale xy, offset zw
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec2 uFogRange;    // start, end; end <= start turns fog off
// Meshes are flat-shaded (a normal per face), so lighting per vertex is lighting per face:
// the fragment stage only multiplies, which keeps CPU rasterisers fast. Welded meshes (FLAT)
// take the face's values from its last vertex and interpolate only fog, UVs and the shadow
// position.
#if FLAT
#define FACE flat
#else
#define FACE
#endif
FACE out vec4 vBase;  // lit colour (ambient only with SHADOWS), alpha
#if SHADOWS
uniform mat4 uLightViewProj;
FACE out vec3 vSun;
FACE out vec3 vShadowOffset;
out vec3 vShadow;
#endif
out float vFog;
#if TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec4 world = vec4(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p), 1.0);
    // Normals go through the cofactors of the model's basis (the inverse transpose times its
    // determinant, whose sign keeps mirrored objects facing out).
    vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x), c1 = vec3(aRow0.y, aRow1.y, aRow2.y),
         c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
    vec3 x12 = cross(c1, c2);
    vec3 n = normalize(mat3(x12, cross(c2, c0), cross(c0, c1)) * aNormal) *
             sign(dot(c0, x12));
    vec4 base = uColor * aColor;
    vec3 ambient = base.rgb, sun = vec3(0.0);
    if (uUnlit == 0) {
        ambient = base.rgb * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        // Two-sided faces seen from behind light as their back.
        float facing = dot(n, uCameraPos - world.xyz) < 0.0 ? -1.0 : 1.0;
        sun = base.rgb * uSunColor * max(dot(n * facing, uSunDir), 0.0);
    }
#if SHADOWS
    vBase = vec4(ambient, base.a);
    vSun = sun;
    // Looked up a little out along the face's normal so lit faces do not shadow themselves;
    // the light's projection is orthographic (w 1), so the offset maps linearly.
    vShadow = (uLightViewProj * world).xyz;
    vShadowOffset = mat3(uLightViewProj) * (n * 0.06);
#else
    vBase = vec4(ambient + sun, base.a);
#endif
    float fog = 0.0;
    if (uFogRange.y > uFogRange.x) {
        // Thickens from the start and eases into the fog's colour at the end, so distant
        // ground fades away gradually instead of meeting a wall.
        float f = clamp((distance(world.xyz, uCameraPos) - uFogRange.x) /
                        (uFogRange.y - uFogRange.x), 0.0, 1.0);
        fog = f * (1.0 + f * (1.0 - f));
    }
    vFog = fog;
#if TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    gl_Position = uViewProj * world;
}
)";

// Only the sun's share is scaled by the shadow, so ambient light stays in the shade. Points
// outside the light's area skip the lookup and stay fully sunlit. Taking 0.0008 off the compared
// depth, about 52 steps of a 16-bit map, keeps rounding in the stored depth from speckling lit
// faces. The order at the end matters: the texture tints the light, the emissive colour comes
// after it so dark texels can still glow, and fog goes last to cover both. Fog leaves alpha alone.
const char* const kSurfaceFragment = R"(
precision highp float;
precision mediump sampler2DShadow;
#if FLAT
#define FACE flat
#else
#define FACE
#endif
FACE in vec4 vBase;
#if SHADOWS
FACE in vec3 vSun;
FACE in vec3 vShadowOffset;
in vec3 vShadow;
uniform mediump sampler2DShadow uShadowMap;
#endif
in float vFog;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec3 uEmissive;
uniform vec3 uFogColor;
out vec4 fragColor;

void main() {
    vec3 lit = vBase.rgb;
#if SHADOWS
    vec3 sun = vSun;
    // Faces turned from the sun have nothing to shadow.
    if (sun != vec3(0.0)) {
        vec3 p = (vShadow + vShadowOffset) * 0.5 + 0.5;
        // One compare, filtered (a 2x2-texel soft edge) where the map's texels would show as
        // steps: the sampler bound says which.
        if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0)
            sun *= texture(uShadowMap, vec3(p.xy, p.z - 0.0008));
    }
    lit += sun;
#endif
    float alpha = vBase.a;
#if TEXTURED
    vec4 tex = texture(uTexture, vUv);
    lit *= tex.rgb;
    alpha *= tex.a;
#endif
    fragColor = vec4(mix(lit + uEmissive, uFogColor, vFog), alpha);
}
)";

// Places vertices with the same row products, at the same locations 0 and 4 to 6, as the surface
// stage, so both can draw from the same vertex and instance data. A change to how surfaces are
// placed has to be made here too, or shadows part from their casters. No UVs are read, so a
// see-through texture still casts a solid shadow.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
uniform mat4 uViewProj;
void main() {
    vec4 p = vec4(aPos, 1.0);
    gl_Position = uViewProj * vec4(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p), 1.0);
}
)";

// Empty because depth comes from the rasterised position and the shadow framebuffer has no colour
// buffer. The stage still has to exist, as an ES program does not link without one.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// The dome is centred on the camera, so moving never brings its edge nearer. The gradient reaches
// the zenith's colour at h = 1 / 1.8, about 34 degrees up, and the ground's at h = -0.25; both
// branches give uHorizon at h = 0, so no seam shows. The 0.06 added to the height keeps the cloud
// projection finite at the horizon, where the scale is 0.16 / 0.06 = 2.67 against 0.15 overhead.
// Clouds start at h = 0.02 and are at full strength from 0.22. SkyLook::CloudOver repeats the
// projection, the fade and the 0.92 on the CPU, so change them together.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aDir;  // a unit direction of the dome
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;     // the dome's size, between the near and far planes
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;      // towards the sun's disc
uniform vec3 uSunColor;
uniform vec3 uCloudColor;
uniform vec2 uCloudDrift;
// Everything but the cloud layer's texture changes slowly across the sky, so it is worked
// out here, at the dome's vertices, and the pixels only read the clouds and mix.
out vec3 vSky;         // the gradient and the sun's glow
out vec3 vCloudLit;    // a cloud's colour is vCloudLit * how lit its top is + vCloudBase
out vec3 vCloudBase;
out highp vec3 vCloudAt;  // where on the cloud layer, and how much of a cloud shows
void main() {
    vec3 dir = aDir;
    float h = dir.y;
    // The horizon keeps the fog's colour a little way up, a haze the far ground fades into.
    float up = clamp(h * 1.8, 0.0, 1.0);
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, up * (2.0 - up))
                      : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    float s = max(dot(dir, uSunDir), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
    // A tight glow and a wide one round the disc (which is drawn on its own).
    vSky = c + uSunColor * (s16 * s16 * 0.35 + s8 * 0.12);
    // Clouds on a flat layer overhead, thinning into the haze near the horizon.
    float haze = 0.25 * (1.0 - up);
    vCloudLit = uCloudColor * (0.32 * (1.0 - haze));
    vCloudBase = (uCloudColor * 0.72 + uSunColor * (s16 * 0.25)) * (1.0 - haze) + uHorizon * haze;
    vCloudAt = vec3(dir.xz * (0.16 / (max(h, 0.0) + 0.06)) + uCloudDrift,
                    clamp(h * 5.0 - 0.1, 0.0, 1.0) * 0.92);
    gl_Position = uViewProj * vec4(uCameraPos + dir * uRadius, 1.0);
}
)";

// Thickness over the threshold, times the softness, gives the cloud's opacity: with a threshold of
// 0.5 and a softness of 6, a thickness of 0.6 gives 0.6, and anything from 0.667 up is full. The
// last factor, vCloudAt.z, is 0 below the horizon, which leaves the plain gradient there.
const char* const kSkyFragment = R"(
precision mediump float;
in vec3 vSky;
in vec3 vCloudLit;
in vec3 vCloudBase;
in highp vec3 vCloudAt;
uniform sampler2D uClouds;  // red: thickness, green: how lit the top is
uniform vec2 uCloudCover;   // thickness threshold, its softness
out vec4 fragColor;
void main() {
    vec2 cloud = texture(uClouds, vCloudAt.xy).rg;
    float a = clamp((cloud.r - uCloudCover.x) * uCloudCover.y, 0.0, 1.0) * vCloudAt.z;
    fragColor = vec4(mix(vSky, vCloudLit * cloud.g + vCloudBase, a), 1.0);
}
)";

// Uses the dome's own placement, camera plus direction times radius, so the disc stays on the spot
// the glow is centred on. A weight of 0 at the fan's rim gives black, which adds nothing to the
// sky behind it.
const char* const kSunDiscVertex = R"(
layout(location = 0) in vec3 aDir;
layout(location = 1) in float aWeight;  // how much of the disc's light
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;
uniform vec3 uDiscLight;  // the sun's colour, dimmed by any cloud in front of it
out vec3 vLight;
void main() {
    vLight = uDiscLight * (aWeight * 1.6);
    gl_Position = uViewProj * vec4(uCameraPos + aDir * uRadius, 1.0);
}
)";

// SkyLook draws this with a GL_ONE, GL_ONE blend, so the alpha of 1 does not scale the light that
// is added.
const char* const kSunDiscFragment = R"(
precision mediump float;
in vec3 vLight;
out vec4 fragColor;
void main() { fragColor = vec4(vLight, 1.0); }
)";

// aPos is already the corner's place in the world, so nothing is turned to the camera here.
// aCorner only tells the fragment stage how far each pixel lies from the puff's middle. Fog
// changes the colour and leaves the alpha, so a distant puff takes the fog's colour without
// growing more solid.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vec3 rgb = aColor.rgb;
    // A puff is small beside the fog's reach: its corners' fog serves all of it.
    if (uFogRange.y > uFogRange.x) {
        float d = distance(aPos, uCameraPos);
        float f = clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f * (1.0 + f * (1.0 - f)));  // the surfaces' curve
    }
    vColor = vec4(rgb, aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Opacity falls in a straight line from the middle to nothing at a corner distance of 1, which
// rounds off the quad. The factor of 1.6 with the clamp makes a solid core: at a colour alpha of 1
// it stays opaque out to 0.375, since 0.625 * 1.6 = 1. Pixels that would hardly show are dropped
// before blending.
const char* const kParticleFragment = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float a = vColor.a * clamp(1.0 - length(vCorner), 0.0, 1.0) * 1.6;
    if (a <= 0.003) discard;
    fragColor = vec4(vColor.rgb, min(a, 1.0));
}
)";

// Positions are in the units of uScreen with y down, so y is flipped on the way to clip space: on
// an 800 by 600 screen, (400, 150) becomes (0, 0.5). vHalf and vParams are flat, so the four
// corners of a quad need the same values.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aParams;  // radius, fill method, fill amount, origin + 4*clockwise
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vParams = aParams;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec4 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.2831853;
bool Filled(vec2 p) {
    int method = int(vParams.y + 0.5);
    float amount = vParams.z;
    int code = int(vParams.w + 0.5);
    int origin = code - (code / 4) * 4;
    bool clockwise = code >= 4;
    if (method == 0 || amount >= 1.0) return true;
    if (amount <= 0.0) return false;
    vec2 t = p / max(vHalf, vec2(1e-4)) * 0.5 + 0.5;  // 0..1, y down
    if (method == 1) return origin == 1 ? t.x >= 1.0 - amount : t.x <= amount;
    if (method == 2) return origin == 1 ? t.y <= amount : 1.0 - t.y <= amount;
    vec2 o = origin == 0 ? vec2(0.0, 1.0) : origin == 1 ? vec2(1.0, 0.0)
           : origin == 2 ? vec2(0.0, -1.0) : vec2(-1.0, 0.0);
    // Screen y points down, so a positive cross product turns clockwise as seen.
    float ang = atan(o.x * p.y - o.y * p.x, dot(o, p));
    float f = fract(ang / TAU + 1.0);
    if (!clockwise) f = f == 0.0 ? 0.0 : 1.0 - f;
    return f <= amount;
}
void main() {
#if FILL
    // Bars and dials filled in part; the program without FILL serves every other quad, as a
    // software rasteriser works the whole test out for every pixel either way.
    if (!Filled(vLocal)) discard;
#endif
    vec4 c = vColor * texture(uTexture, vUv);
    float r = vParams.x;
    if (r > 0.0) {
        vec2 q = abs(vLocal) - (vHalf - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace gh::shaders
