/*
 * Places the humps, logs and bridges of a level's table along its road. BuildObstacles walks the
 * table once and hands each entry to the builder for its kind, which asks the route for the road's
 * position and height at a given distance. Humps and logs share one cylinder mesh per entry and
 * get a capsule collider for each piece. A bridge is a single drawn mesh with separate box
 * colliders for its deck and curbs.
 */
#include "scenes/levels/level_obstacles.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/content/palette.h"
#include "scenes/levels/level_look.h"
#include "scenes/levels/level_props.h"
#include "scenes/levels/level_route.h"

namespace gh {
namespace {

namespace p = palette;

// Right-hand direction across the road for a heading in degrees.
glm::vec3 Across(float headingDeg) {
    // Heading 0 runs along +Z and gives +X; heading 90 runs along +X and gives -Z.
    const float h = glm::radians(headingDeg);
    return {std::cos(h), 0.0f, -std::sin(h)};
}

// A cylinder lying along X.
MeshPtr LyingCylinder(float radius, float length, const glm::vec4& side, const glm::vec4& cap) {
    MeshBuilder b;
    // The quarter turn about Z carries the Y axis onto X, and is set before the cylinder is added
    // so that it applies to it.
    b.setTransform(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(0, 0, 1)));
    b.AddCylinder(glm::vec3(0.0f), radius, length, 10, side, cap);
    return b.Build();
}

// A static capsule across the road (its axis along the object's X).
GameObject& AddRoller(Scene& scene, GameObject& parent, const std::string& name,
                      const glm::vec3& centre, float yawDeg, float radius, float length,
                      const MeshPtr& mesh, const MaterialPtr& material) {
    GameObject& o = AddProp(scene, name, mesh, material, centre, yawDeg, &parent);
    o.tag = "Terrain";
    CapsuleCollider& c = o.AddComponent<CapsuleCollider>();
    // Direction 0 is the X axis, the way the mesh lies. Radius and length must be those the mesh
    // was built with.
    c.setDirection(0);
    c.setRadius(radius);
    c.setHeight(length);
    return o;
}

void AddBumps(Scene& scene, GameObject& parent, const LevelRoute& route, const LevelFeature& f,
              int index, const MaterialPtr& material) {
    // Wide, low humps: the wheel rolls over them instead of striking an edge.
    const float radius = 0.8f;
    const float half = 0.5f * route.desc().roadWidth;
    // On a 12 m road each hump is 5.8 m long, and with its centre 3 m off the middle it spans 0.1
    // m to 5.9 m.
    const float length = half - 0.2f;
    const MeshPtr mesh =
        LyingCylinder(radius, length, p::Shade(p::kGravel, -0.1f), p::Shade(p::kGravel, -0.2f));
    // At least two, since the spacing below divides by n - 1.
    const int n = std::max(f.count, 2);
    for (int i = 0; i < n; ++i) {
        const float z = f.start + f.length * i / (n - 1);
        const float yaw = route.HeadingDeg(z);
        const float side = (i % 2 == 0 ? -0.5f : 0.5f) * half;
        glm::vec3 c = route.RoadPoint(z) + Across(yaw) * side;
        // Sinks the cylinder until its top stands f.size above the road: a 0.2 m hump has its
        // centre 0.6 m below.
        c.y += f.size - radius;
        AddRoller(scene, parent, "Bump" + std::to_string(index) + "_" + std::to_string(i), c, yaw,
                  radius, length, mesh, material);
    }
}

void AddLogs(Scene& scene, GameObject& parent, const LevelRoute& route, const LevelFeature& f,
             int index, const MaterialPtr& material) {
    const float length = route.desc().roadWidth + 2.0f;
    const MeshPtr mesh =
        LyingCylinder(f.size, length, p::Shade(p::kWood, 0.12f), p::Shade(p::kWood, 0.4f));
    const int n = std::max(f.count, 1);
    for (int i = 0; i < n; ++i) {
        // A lone log lies at the start, which also avoids a division by zero. Otherwise they
        // spread from end to end: three logs over 10 m lie at 0, 5 and 10.
        const float z = n == 1 ? f.start : f.start + f.length * i / (n - 1);
        glm::vec3 c = route.RoadPoint(z);
        // Bedded a fifth into the road: a log stands 0.8 of its radius proud.
        c.y -= 0.2f * f.size;
        AddRoller(scene, parent, "Log" + std::to_string(index) + "_" + std::to_string(i), c,
                  route.HeadingDeg(z), f.size, length, mesh, material);
    }
}

// Y = 0 is the driving surface and the mesh is centred on X and Z, so AddBridge can place it at
// deck height.
MeshPtr BridgeMesh(float width, float length, float dropTo) {
    MeshBuilder b;
    const float plank = 0.9f;
    const int planks = static_cast<int>(length / plank);
    for (int i = 0; i < planks; ++i) {
        const float z = -0.5f * length + (i + 0.5f) * plank;
        const glm::vec4 wood = i % 3 == 0   ? p::Shade(p::kWood, -0.1f)
                               : i % 3 == 1 ? p::kWood
                                            : p::Shade(p::kWood, 0.08f);
        b.AddBox({0, -0.06f, z}, {width, 0.12f, plank - 0.06f}, wood);
    }
    const float hw = 0.5f * width;
    for (float sx : {-1.0f, 1.0f}) {
        // The beam's underside is at -0.75, where the piers begin.
        b.AddBox({sx * (hw - 0.3f), -0.45f, 0}, {0.35f, 0.6f, length}, p::kDarkSteel);
        // Curb the wheels meet before the edge, and a railing beyond it.
        b.AddBox({sx * (hw - 0.12f), 0.1f, 0}, {0.24f, 0.2f, length}, p::Shade(p::kWood, -0.25f));
        // The extra centimetre keeps the last post when repeated adding of 3 lands slightly past
        // the end.
        for (float z = -0.5f * length; z <= 0.5f * length + 0.01f; z += 3.0f)
            b.AddBox({sx * (hw + 0.15f), 0.5f, z}, {0.14f, 1.0f, 0.14f}, p::kWood);
        b.AddBox({sx * (hw + 0.15f), 0.95f, 0}, {0.1f, 0.1f, length}, p::kWarningOrange);
    }
    // Piers down to the ravine floor every eight metres.
    for (float z = -0.5f * length + 6.0f; z < 0.5f * length - 5.0f; z += 8.0f)
        for (float sx : {-1.0f, 1.0f})
            b.AddBox({sx * (hw - 0.5f), -0.75f - 0.5f * dropTo, z}, {0.5f, dropTo, 0.5f},
                     p::kDarkSteel);
    return b.Build();
}

void AddBridge(Scene& scene, GameObject& parent, const LevelRoute& route, const LevelFeature& f,
               int index, const MaterialPtr& material) {
    // The road is straight and level from ten metres before the ravine to ten after it.
    const float z0 = f.start - 4.0f, z1 = f.start + f.length + 4.0f;
    // Four metres of deck rest on each bank, beyond the 2.5 m over which the ravine sides slope.
    const float length = z1 - z0, width = f.size;
    const float deckY = route.BridgeDeckY(f);
    // One centre and no yaw do for the whole deck because the route holds x and height constant
    // there.
    const glm::vec3 mid{route.CentreX(f.start), deckY, 0.5f * (z0 + z1)};
    const std::string name = "Bridge" + std::to_string(index);
    GameObject& deck = AddProp(scene, name, BridgeMesh(width, length, LevelRoute::kRavineDepth),
                               material, mid, 0.0f, &parent);
    // Half a metre thick and centred 0.25 below, so its top is level with the planks.
    AddSolidBox(scene, name + "Deck", "Terrain", mid - glm::vec3(0, 0.25f, 0),
                {width, 0.5f, length}, 0.0f, &deck);
    // These match the drawn curbs; the posts and the railing are drawn only.
    for (float sx : {-1.0f, 1.0f})
        AddSolidBox(scene, name + (sx < 0 ? "CurbLeft" : "CurbRight"), "Terrain",
                    mid + glm::vec3(sx * (0.5f * width - 0.12f), 0.1f, 0.0f), {0.24f, 0.2f, length},
                    0.0f, &deck);
}

}  // namespace

void BuildObstacles(Scene& scene, const LevelRoute& route, const LandLook&) {
    GameObject& root = scene.CreateObject("Obstacles");
    const MaterialPtr material = VertexColourMaterial();
    int index = 0;
    for (const LevelFeature& f : route.desc().features) {
        switch (f.kind) {
            case LevelFeature::Kind::Bumps:
                AddBumps(scene, root, route, f, index, material);
                break;
            case LevelFeature::Kind::Logs:
                AddLogs(scene, root, route, f, index, material);
                break;
            case LevelFeature::Kind::Bridge:
                AddBridge(scene, root, route, f, index, material);
                break;
            case LevelFeature::Kind::Ford:
                break;  // water only: see the land
        }
        // Advances for fords too, so a bridge shares its number with the water the land puts under
        // it.
        ++index;
    }
}

}  // namespace gh
