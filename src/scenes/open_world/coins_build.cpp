#include <string>

#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/structures.h"
#include "game/openworld/activity_wiring.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "scenes/open_world/activities.h"

namespace gh::ow {

namespace {

constexpr float kTrailEvery = 60.0f;  // metres of road between trails
constexpr float kTrailGap = 6.0f;     // between the coins of a trail
constexpr int kPerTrail = 3;
constexpr float kKeepClear = 30.0f;  // no coins this close to a road's ends

}  // namespace

void BuildCoins(Scene& scene, const WorldModel& world, AudioSource& sound) {
    GameObject& root = scene.CreateObject("Coins");
    const MeshPtr mesh = MakeCoin(0.6f, 0.14f);
    auto material = MakeMaterial(glm::vec4(1.0f));
    material->emissive = glm::vec3(0.18f, 0.14f, 0.0f);  // a glint even in shade
    int count = 0;
    const auto& roads = world.roads.roads();
    for (size_t r = 0; r < roads.size(); ++r) {
        const RoadNetwork::Road& road = roads[r];
        if (road.kind != RoadKind::Dirt) continue;
        const float usable = road.length() - 2.0f * kKeepClear;
        if (usable < kPerTrail * kTrailGap) continue;
        const int trails = std::max(1, static_cast<int>(usable / kTrailEvery));
        for (int t = 0; t < trails; ++t) {
            // Trails keep to one lane or the other in turn, so a player weaves for them.
            const float lane = ((t + r) % 2 ? 1.0f : -1.0f) * 1.7f;
            const float start =
                kKeepClear + (usable - (trails - 1) * kTrailEvery) * 0.5f + t * kTrailEvery;
            for (int c = 0; c < kPerTrail; ++c) {
                glm::vec2 dir;
                const glm::vec2 at = world.roads.PointAt(
                    static_cast<int>(r), (start + c * kTrailGap) / road.length(), &dir);
                const glm::vec2 p = at + glm::vec2(dir.y, -dir.x) * lane;
                GameObject& coin = scene.CreateObject("Coin" + std::to_string(++count), &root);
                coin.transform().setPosition(world.terrain.Ground(p, 1.2f));
                auto& trigger = coin.AddComponent<SphereCollider>();
                trigger.setRadius(1.3f);
                trigger.setTrigger(true);
                WireCoin(coin, sound);
                // The collider stays put; only the look spins.
                GameObject& look = scene.CreateObject("Look", &coin);
                look.transform().setEulerAngles({0.0f, 37.0f * count, 0.0f});
                look.AddComponent<MeshRenderer>(mesh, material).castShadows = false;
                look.AddComponent<RotateY>().speed = 140.0f;
            }
        }
    }
}

}  // namespace gh::ow
