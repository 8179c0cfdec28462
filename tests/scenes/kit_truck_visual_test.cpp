#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/accessory_brake_lights.h"
#include "game/vehicle/accessory_mudguards.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/truck_prefab.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/truck_model.h"
#include "scenes/kit/truck_style.h"
#include "scenes/kit/truck_visual.h"
#include "support/test_engine.h"

namespace gh {
namespace {

Aabb Union(Aabb a, const Aabb& b) {
    a.min = glm::min(a.min, b.min);
    a.max = glm::max(a.max, b.max);
    return a;
}

// Every model is whole, sits on the ground, keeps to its collider boxes (mirrors, bumpers
// and stacks stand a little proud), lays its deck on the chassis top and has wheels of
// the table's size.
TEST(TruckModel, EveryTruckFitsItsTableEntry) {
    for (int n = 1; n <= kTruckCount; ++n) {
        SCOPED_TRACE(n);
        const TruckSpec& s = TruckByNumber(n);
        const TruckMeshes& m = *TruckModel(n);
        for (const MeshPtr& mesh : {m.paint, m.trim, m.lamps, m.wheel, m.frontGuard, m.rearGuard}) {
            ASSERT_TRUE(mesh && mesh->valid());
            EXPECT_GT(mesh->triangleCount(), 0u);
        }
        const Aabb body = Union(m.paint->bounds(), m.trim->bounds());
        const glm::vec3 lo =
            glm::min(s.bodyCentre - s.bodySize * 0.5f, s.cabCentre - s.cabSize * 0.5f);
        const glm::vec3 hi =
            glm::max(s.bodyCentre + s.bodySize * 0.5f, s.cabCentre + s.cabSize * 0.5f);
        EXPECT_GT(body.min.y, 0.05f);  // above the ground, clear of bumps
        EXPECT_TRUE(glm::all(glm::greaterThan(body.min, lo - glm::vec3(0.35f, 1.0f, 0.35f))));
        EXPECT_TRUE(glm::all(glm::lessThan(body.max, hi + glm::vec3(0.35f, 0.8f, 0.6f))));
        EXPECT_FLOAT_EQ(m.deckHeight, s.bodyCentre.y + s.bodySize.y * 0.5f);
        EXPECT_LT(m.deckRear, m.deckFront);
        const Aabb wheel = m.wheel->bounds();
        EXPECT_NEAR(wheel.max.y, s.wheelRadius, 0.02f * s.wheelRadius);
        EXPECT_NEAR(wheel.min.z, -s.wheelRadius, 0.02f * s.wheelRadius);
        EXPECT_GT(wheel.max.x, -wheel.min.x);  // the hub side faces +X
    }
}

TEST(TruckModel, NoTwoTrucksLookAlike) {
    std::set<std::pair<int, std::tuple<float, float, float>>> seen;
    for (int n = 1; n <= kTruckCount; ++n) {
        const glm::vec3 c = TruckByNumber(n).colour;
        seen.insert({static_cast<int>(TruckStyleByNumber(n).body), {c.r, c.g, c.b}});
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kTruckCount));
}

// On a driving truck the model rides the drive model's objects; on a bare root (a showroom)
// it makes its own wheels at rest and nothing that reads a drive model.
TEST(TruckVisual, DressesDrivingTrucksAndShowroomModels) {
    TestEngine t;
    Scene& scene = t.EmptyScene();
    GameObject& driving = BuildTruck(scene, 12, {0, 0, 0}, 0.0f);
    const TruckVisual v = DressTruck(scene, driving, 12);
    const TruckSpec& s = TruckByNumber(12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.wheels[i], driving.FindChild("WheelMesh" + std::to_string(i)));
        EXPECT_NE(v.wheels[i]->GetComponentInChildren<MeshRenderer>(), nullptr);
    }
    ASSERT_NE(v.brakeLights, nullptr);
    EXPECT_EQ(v.brakeLights->lamp, v.lamp);
    ASSERT_NE(v.mudguards, nullptr);
    EXPECT_EQ(v.mudguards->guards[0].wheel.get(), v.wheels[0]);
    EXPECT_NE(v.engineSound, nullptr);
    // One colour repaints the truck and nothing else.
    EXPECT_EQ(v.paint->color, glm::vec4(s.colour, 1.0f));
    const glm::vec4 trimBefore = TruckTrimMaterial()->color;
    PaintTruck(v, {0.1f, 0.6f, 0.9f, 1.0f});
    EXPECT_EQ(v.body->GetComponent<MeshRenderer>()->material->color,
              glm::vec4(0.1f, 0.6f, 0.9f, 1.0f));
    EXPECT_EQ(TruckTrimMaterial()->color, trimBefore);

    GameObject& showroom = scene.CreateObject("Showroom");
    const TruckVisual shown = DressTruck(scene, showroom, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown.wheels[i]->transform().localPosition, TruckByNumber(3).wheelPosition(i));
    EXPECT_EQ(shown.brakeLights, nullptr);
    EXPECT_EQ(shown.engineSound, nullptr);
    EXPECT_NE(shown.paint, v.paint);  // each truck its own paint
    t.Frames(3);
}

}  // namespace
}  // namespace gh
