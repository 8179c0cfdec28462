#include "engine/render/gl/shaders.h"

namespace gh::shaders {

const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
layout(location = 8) in vec3 aN0;
layout(location = 9) in vec3 aN1;
layout(location = 10) in vec3 aN2;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale xy, offset zw
#if SHADOWS
uniform mat4 uLightViewProj;
out vec4 vShadow;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aN0, aN1, aN2) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
#if SHADOWS
    // Offset along the normal so lit faces do not shadow themselves.
    vShadow = uLightViewProj * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0);
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kSurfaceFragment = R"(
precision highp float;
precision mediump sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#if SHADOWS
in vec4 vShadow;
uniform mediump sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uReceiveShadows;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform int uUnlit;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;    // start, end; end <= start turns fog off
out vec4 fragColor;

#if SHADOWS
float ShadowLight() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - 0.0008;
    float s = 0.0;
    // Four bilinear compares: a soft 3x3-texel edge for the price of four taps.
    s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, z));
    s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, z));
    s += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, z));
    return s * 0.25;
}
#endif

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float sun = max(dot(n, uSunDir), 0.0);
#if SHADOWS
        if (uReceiveShadows != 0 && sun > 0.0) sun *= ShadowLight();
#endif
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        rgb = base.rgb * (ambient + uSunColor * sun);
    }
    rgb += uEmissive;
    if (uFogRange.y > uFogRange.x) {
        float d = distance(vWorld, uCameraPos);
        float f = clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0)); }
)";

const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float h = dir.y;
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.55))
                      : mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 900.0) * 1.5 + pow(s, 12.0) * 0.18);
    fragColor = vec4(c, 1.0);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kParticleFragment = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * clamp(1.0 - r, 0.0, 1.0) * 1.6;
    if (a <= 0.003) discard;
    vec3 rgb = vColor.rgb;
    if (uFogRange.y > uFogRange.x) {
        float d = distance(vWorld, uCameraPos);
        rgb = mix(rgb, uFogColor, clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0));
    }
    fragColor = vec4(rgb, min(a, 1.0));
}
)";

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
    if (!Filled(vLocal)) discard;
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
