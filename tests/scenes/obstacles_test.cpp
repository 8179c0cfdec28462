// Trees on the real scenes give way to a truck driven into them: it knocks them over or
// brushes past and drives on, with the pedal held; a rock stays solid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "game/vehicle/knockable.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/open_world/world_model.h"
#include "scenes/real_ground_drive.h"

namespace gh {
namespace {

// The truck 25 m short of `target` on flat enough ground, heading at it, with nothing else in
// the way; then 8 s with the accelerator held. Returns how far past the target's spot the
// truck got, along the line (negative: short of it).
float DriveInto(RealGroundDrive& d, const glm::vec3& target, glm::vec2 dir,
                const std::function<float(glm::vec2)>& groundY) {
    const glm::vec2 at = glm::vec2(target.x, target.z) - 25.0f * dir;
    d.Place({at.x, groundY(at) + 0.6f, at.y}, glm::degrees(std::atan2(dir.x, dir.y)), 0.0f);
    d.Pedal(1);
    d.Steps(8 * 50);
    d.Pedal(0);
    const glm::vec3 p = d.position();
    return glm::dot(glm::vec2(p.x, p.z) - glm::vec2(target.x, target.z), dir);
}

// A target whose run-up (from 25 m short of it to 2 m short) is clear and not steep.
template <class Ground, class Slope>
bool ClearRunUp(RealGroundDrive& d, const glm::vec3& target, glm::vec2 dir, Ground&& ground,
                Slope&& gentle) {
    const glm::vec2 t(target.x, target.z);
    for (float s = -27.0f; s < 12.0f; s += 2.0f)
        if (!gentle(t + s * dir)) return false;
    return LaneIsClear(d.t.scene(), d.body(), t - 27.0f * dir, dir, 24.0f, 2.0f, ground) &&
           LaneIsClear(d.t.scene(), d.body(), t + 1.0f * dir, dir, 14.0f, 2.0f, ground);
}

TEST(Obstacles, TrucksKnockLevelOnesTreesOverAndDriveOn) {
    const LevelRoute route(CareerLevelDesc(1));
    const auto ground = [&](glm::vec2 p) { return route.Height(p.x, p.y); };
    const auto gentle = [&](glm::vec2 p) {
        const float e = 1.0f;
        return std::abs(route.Height(p.x + e, p.y) - route.Height(p.x - e, p.y)) < 0.5f &&
               std::abs(route.Height(p.x, p.y + e) - route.Height(p.x, p.y - e)) < 0.5f;
    };
    for (int truck : {1, 7, 11}) {
        SCOPED_TRACE("truck " + std::to_string(truck));
        RealGroundDrive d("Level1", truck);
        int tried = 0;
        for (Knockable* tree : d.t.scene().FindObjectsOfType<Knockable>()) {
            const glm::vec3 at = tree->transform().position();
            const glm::vec2 dir(0.0f, 1.0f);  // along the level, as a player drives it
            if (tried >= 2 || !ClearRunUp(d, at, dir, ground, gentle)) continue;
            SCOPED_TRACE(tree->gameObject().name);
            EXPECT_GT(DriveInto(d, at, dir, ground), 8.0f) << "stuck at the tree";
            EXPECT_TRUE(tree->knocked());
            EXPECT_LT(tree->transform().up().y, 0.9f) << "still standing";
            ++tried;
        }
        EXPECT_EQ(tried, 2);
    }
}

TEST(Obstacles, TrucksBrushPastTheOpenWorldsTreesButNotItsRocks) {
    const ow::WorldModel world;
    const auto ground = [&](glm::vec2 p) { return world.terrain.Height(p); };
    const auto gentle = [&](glm::vec2 p) { return world.terrain.Normal(p.x, p.y).y > 0.97f; };
    RealGroundDrive d("OpenWorld", 5);
    GameObject& solids = *d.t.scene().Find("TreeSolids");
    int trees = 0, rocks = 0;
    for (GameObject* o : solids.children()) {
        const bool tree = o->GetComponent<Knockable>() != nullptr;
        int& count = tree ? trees : rocks;
        const glm::vec3 at = o->transform().position();
        const glm::vec2 dir = glm::normalize(glm::vec2(1.0f, 1.0f));
        if (count >= 2 || !ClearRunUp(d, at, dir, ground, gentle)) continue;
        SCOPED_TRACE(o->name + " at " + std::to_string(at.x) + " " + std::to_string(at.z));
        const float past = DriveInto(d, at, dir, ground);
        if (tree) {
            EXPECT_GT(past, 8.0f) << "stuck at the tree";
            d.Steps(Knockable::kStandAgainAfter * 50 + 1);
            EXPECT_TRUE(o->GetComponent<Collider>()->enabled()) << "the tree stands firm again";
        } else {
            EXPECT_LT(past, -1.0f) << "drove through a rock";
        }
        ++count;
    }
    EXPECT_EQ(trees, 2);
    EXPECT_EQ(rocks, 2);
}

}  // namespace
}  // namespace gh
