/*
 * Builds the activity points and the guide arrows from simple primitives. AddActivityVolume makes
 * the trigger box, asks LookOf for the meshes of its kind and hangs them under a child object, so
 * the visible part is separate from the volume. LookOf sizes the column from the trigger, while
 * the icons have fixed sizes and heights. The arrow functions return meshes only, with the nose
 * along +z; placing and turning them is left to the caller.
 */
#include "scenes/open_world/markers.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/palette.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "scenes/open_world/geometry.h"

namespace gh::ow {

namespace {

constexpr glm::vec4 kPurple = palette::Rgb(150, 80, 220);
constexpr glm::vec4 kMagenta = palette::Rgb(230, 60, 150);
constexpr glm::vec4 kOrange = palette::kWarningOrange;

// An open tube of `sides` faces and a flat ring on the ground at its foot.
MeshPtr Column(float radius, float height, int sides, float turn, const glm::vec4& colour) {
    // The faint wall starts at 0.5 m, where the stronger band ends, so the two translucent
    // surfaces never overlap. The height must therefore exceed 0.5; the quick start's 0.6 leaves a
    // wall of just 0.1 m.
    MeshBuilder b;
    const glm::vec4 wall = palette::WithAlpha(colour, 0.28f);
    const glm::vec4 band = palette::WithAlpha(colour, 0.75f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = turn + glm::two_pi<float>() * i / sides;
        const float a1 = turn + glm::two_pi<float>() * (i + 1) / sides;
        const glm::vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        const glm::vec3 p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        const glm::vec3 up(0, height, 0), lift(0, 0.5f, 0);
        b.AddQuad(p0 + lift, p1 + lift, p1 + up, p0 + up, wall);
        b.AddQuad(p0 + glm::vec3(0, 0.05f, 0), p1 + glm::vec3(0, 0.05f, 0), p1 + lift, p0 + lift,
                  band);
        // The ring reaches inwards to 78% of the radius and floats 0.06 m up, so it does not
        // flicker against flat ground.
        const glm::vec3 q0 = p0 * 0.78f + glm::vec3(0, 0.06f, 0),
                        q1 = p1 * 0.78f + glm::vec3(0, 0.06f, 0);
        AddUpQuad(b, q0, q1, p1 + glm::vec3(0, 0.06f, 0), p0 + glm::vec3(0, 0.06f, 0), band);
    }
    return b.Build();
}

MeshPtr Pin(const glm::vec4& colour) {
    MeshBuilder b;
    // The half turn about x swaps up and down: the cone points at the ground, and the stem given
    // at y = -2.4 ends up above it.
    b.setTransform(glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1, 0, 0)));
    b.AddCone({0, 0, 0}, 1.1f, 1.8f, 10, colour);
    b.AddCylinder({0, -2.4f, 0}, 0.45f, 1.4f, 10, colour, palette::Shade(colour, 0.2f));
    return b.Build();
}

MeshPtr Crate() {
    MeshBuilder b;
    b.AddBox({0, 0, 0}, glm::vec3(1.6f), palette::kCardboard);
    // The bands are 0.06 wider than the crate and so stand 0.03 proud on each side; at equal size
    // the faces would flicker.
    for (float y : {-0.7f, 0.7f}) b.AddBox({0, y, 0}, {1.66f, 0.18f, 1.66f}, palette::kMarkerGreen);
    return b.Build();
}

MeshPtr Bricks() {
    MeshBuilder b;
    for (int layer = 0; layer < 3; ++layer)
        for (int k = 0; k < 2; ++k)
            b.AddBox({layer % 2 ? 0.0f : (k - 0.5f) * 0.9f, layer * 0.45f,
                      layer % 2 ? (k - 0.5f) * 0.9f : 0.0f},
                     layer % 2 ? glm::vec3(1.7f, 0.4f, 0.8f) : glm::vec3(0.8f, 0.4f, 1.7f),
                     layer % 2 ? palette::kBrick : palette::Shade(palette::kBrick, 0.15f));
    return b.Build();
}

MeshPtr QuestionBox() {
    MeshBuilder b;
    b.AddBox({0, 0, 0}, glm::vec3(2.2f), kPurple);
    const glm::vec4 ink = palette::kPaintWhite;
    // A question mark on each side: hook, stem and dot.
    for (int side = 0; side < 4; ++side) {
        // The strokes are written once for the +z face and turned by a quarter per side.
        b.setTransform(
            glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() * side, glm::vec3(0, 1, 0)));
        // The face is at 1.1; strokes 0.06 thick centred on 1.12 sink in by 0.01 and stand out by
        // 0.05.
        const float z = 1.12f;
        b.AddBox({0, 0.62f, z}, {0.9f, 0.22f, 0.06f}, ink);
        // The hook is on -x: seen from outside the face, that is the reader's right.
        b.AddBox({-0.38f, 0.38f, z}, {0.22f, 0.5f, 0.06f}, ink);
        b.AddBox({-0.14f, 0.12f, z}, {0.5f, 0.22f, 0.06f}, ink);
        b.AddBox({0, -0.2f, z}, {0.22f, 0.42f, 0.06f}, ink);
        b.AddBox({0, -0.68f, z}, {0.24f, 0.24f, 0.06f}, ink);
    }
    return b.Build();
}

MeshPtr Barrel(const glm::vec4& colour) {
    MeshBuilder b;
    b.AddCylinder({0, 0, 0}, 0.7f, 1.8f, 12, colour, palette::kDarkSteel);
    for (float y : {-0.5f, 0.5f})
        b.AddCylinder({0, y, 0}, 0.74f, 0.14f, 12, palette::kDarkSteel, palette::kDarkSteel);
    return b.Build();
}

MeshPtr Pump() {
    MeshBuilder b;
    b.AddBox({0, 0, 0}, {1.0f, 1.8f, 0.7f}, palette::kMarkerBlue);
    b.AddBox({0, 0.35f, 0.36f}, {0.7f, 0.5f, 0.04f}, palette::kPaintWhite);
    b.AddBox({0.62f, 0.2f, 0}, {0.2f, 1.0f, 0.2f}, palette::kDarkSteel);
    return b.Build();
}

// A null mesh means that part is not made; iconHeight is measured from the ground.
struct Look {
    MeshPtr column;
    MeshPtr icon;
    float iconHeight = 5.0f;
};

Look LookOf(MarkerKind kind, const glm::vec3& size) {
    // Half the shorter side keeps the column within the trigger: a size of 8 by 6 gives a radius
    // of 3.
    const float r = 0.5f * std::min(size.x, size.z);
    switch (kind) {
        case MarkerKind::CargoPickUp:
            // The crate's underside is at 5.6 - 0.8 = 4.8, just clear of the 4.5 column.
            return {Column(r, 4.5f, 20, 0.0f, palette::kMarkerGreen), Crate(), 5.6f};
        case MarkerKind::CargoDropOff:
            return {Column(r, 4.5f, 20, 0.0f, palette::kArrow), Pin(palette::kArrow), 7.0f};
        case MarkerKind::ConstructionPickUp:
            return {Column(r, 4.5f, 6, 0.0f, kOrange), Bricks(), 5.4f};
        case MarkerKind::ConstructionDropOff:
            // The eighth turn puts the corners on the diagonals, so the square's sides run
            // parallel to the trigger's.
            return {Column(r, 4.5f, 4, glm::quarter_pi<float>(), kOrange), Pin(kOrange), 7.0f};
        case MarkerKind::QuickStart:
            return {Column(r, 0.6f, 16, 0.0f, kPurple), QuestionBox(), 3.2f};
        case MarkerKind::QuickDropOff:
            return {Column(r, 4.5f, 8, 0.0f, kMagenta), Barrel(kMagenta), 5.8f};
        case MarkerKind::GasStation:
            return {nullptr, Pump(), 4.6f};
        case MarkerKind::Zone:
            break;
    }
    return {};
}

}  // namespace

GameObject& AddActivityVolume(Scene& scene, GameObject* parent, const std::string& name,
                              const glm::vec3& ground, float headingDeg, const glm::vec3& size,
                              const std::string& tag, MarkerKind kind) {
    GameObject& o = scene.CreateObject(name, parent);
    o.tag = tag;
    o.transform().setPosition(ground);
    o.transform().setEulerAngles({0.0f, headingDeg, 0.0f});
    auto& box = o.AddComponent<BoxCollider>();
    box.setSize(size);
    // The collider is placed by its centre, so it is raised by half its height to rest on the
    // ground: a height of 6 gives 3.
    box.setCenter({0.0f, 0.5f * size.y, 0.0f});
    box.setTrigger(true);
    Look look = LookOf(kind, size);
    // A Zone ends here as a bare trigger with no child.
    if (!look.column && !look.icon) return o;
    GameObject& visual = scene.CreateObject("Look", &o);
    if (look.column) {
        auto& r = visual.AddComponent<MeshRenderer>(look.column, MarkerMaterial(glm::vec4(1.0f)));
        r.castShadows = false;
        // The column's vertex colours carry alpha 0.28 and 0.75, which need blending to show as
        // see-through.
        r.material->transparent = true;
    }
    if (look.icon) {
        GameObject& icon = scene.CreateObject("Icon", &visual);
        icon.transform().localPosition = {0.0f, look.iconHeight, 0.0f};
        auto m = MakeMaterial(glm::vec4(1.0f));
        // Without fog the icon keeps its full colour at a distance.
        m->fog = false;
        icon.AddComponent<MeshRenderer>(look.icon, m);
        // The spin sits on the icon alone, so the column stays aligned with the trigger.
        icon.AddComponent<RotateY>().speed = 90.0f;
    }
    return o;
}

MeshPtr MissionArrowMesh() {
    // A flat arrow reads from above but goes edge-on to a camera at its side; a fin of the
    // same outline standing through it reads from there. Tipped a little nose-down, it
    // shows its top face to a chase camera behind and above.
    constexpr float kLength = 3.4f, kWidth = 2.2f, kThick = 0.4f, kTip = glm::radians(12.0f);
    const glm::mat4 tipped = glm::rotate(glm::mat4(1.0f), kTip, glm::vec3(1, 0, 0));
    // Centres the thickness on the long axis before any turn; otherwise the fin would stand 0.2 to
    // one side of the flat arrow's middle.
    const glm::mat4 centred = glm::translate(glm::mat4(1.0f), {0.0f, -0.5f * kThick, 0.0f});
    MeshBuilder b;
    b.setTransform(tipped * centred);
    AddArrow(b, kLength, kWidth, kThick, palette::kArrow);
    // Read from right to left: centre, roll a quarter turn onto the edge, then tip. Tipping last
    // gives both parts the same slope.
    b.setTransform(tipped * glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 0, 1}) *
                   centred);
    AddArrow(b, kLength, 0.6f * kWidth, kThick, palette::Shade(palette::kArrow, -0.12f));
    return b.Build();
}

MeshPtr DowntownArrowMesh() {
    MeshBuilder b;
    const glm::vec4 blue = palette::kMarkerBlue;
    // A quarter turn about x carries +y to +z, so parts built upright lie along the direction of
    // travel, and their y offsets become distances ahead or behind.
    b.setTransform(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    b.AddCone({0, 0.2f, 0}, 0.8f, 1.6f, 8, blue);
    b.AddCylinder({0, -0.5f, 0}, 0.3f, 1.4f, 8, blue, blue);
    // Back to no turn, so the house stands upright; its offsets are plain x, y and z again.
    b.setTransform(glm::mat4(1.0f));
    // A small house on the tail: town this way.
    b.AddBox({0, 0.0f, -1.6f}, {1.0f, 0.8f, 0.8f}, palette::kPaintWhite);
    b.AddBox({0, 0.55f, -1.6f}, {1.15f, 0.3f, 0.95f}, blue);
    return b.Build();
}

MeshPtr QuickArrowMesh() {
    MeshBuilder b;
    const glm::vec4 c = kMagenta;
    b.setTransform(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    b.AddCone({0, 1.0f, 0}, 0.7f, 1.2f, 6, c);
    b.AddCylinder({0, -0.2f, 0}, 0.18f, 2.4f, 6, c, c);
    // At 0.75 the ring is wider than both the shaft and the 0.7 head, so it still shows when the
    // arrow is seen end on.
    b.AddCylinder({0, -0.9f, 0}, 0.75f, 0.25f, 12, palette::kPaintWhite, c);
    return b.Build();
}

}  // namespace gh::ow
