// Trees on the real scenes give way to a truck driven into them: it knocks them over and
// drives on, with the pedal held; a rock stays solid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/openworld/batch_piece.h"
#include "game/openworld/scenery_batch.h"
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

// The open world's trees are drawn with their woods' shared mesh: one that is hit leaves it and
// falls where the player sees it, head on or glanced at the trunk's edge.
TEST(Obstacles, TrucksKnockTheOpenWorldsTreesOverButNotItsRocks) {
    const ow::WorldModel world;
    const auto ground = [&](glm::vec2 p) { return world.terrain.Height(p); };
    const auto gentle = [&](glm::vec2 p) { return world.terrain.Normal(p.x, p.y).y > 0.97f; };
    RealGroundDrive d("OpenWorld", 5);
    GameObject& solids = *d.t.scene().Find("TreeSolids");
    const glm::vec2 dir = glm::normalize(glm::vec2(1.0f, 1.0f));
    const glm::vec2 across(dir.y, -dir.x);
    constexpr float kOffsets[] = {0.0f, 1.2f};  // head on; the truck's corner at the trunk
    int trees = 0, rocks = 0;
    for (GameObject* o : solids.children()) {
        const bool tree = o->GetComponent<Knockable>() != nullptr;
        int& count = tree ? trees : rocks;
        const glm::vec3 at = o->transform().position();
        if (count >= 2 || !ClearRunUp(d, at, dir, ground, gentle)) continue;
        SCOPED_TRACE(o->name + " at " + std::to_string(at.x) + " " + std::to_string(at.z));
        if (!tree) {
            EXPECT_LT(DriveInto(d, at, dir, ground), -1.0f) << "drove through a rock";
            ++count;
            continue;
        }
        const float offset = kOffsets[count];
        const glm::vec3 aim = at + glm::vec3(across.x, 0.0f, across.y) * offset;
        auto* piece = o->GetComponent<BatchPiece>();
        ASSERT_NE(piece, nullptr);
        SceneryBatch& batch = *piece->batch;
        const size_t drawn = batch.gameObject().GetComponent<MeshRenderer>()->mesh->vertexCount();
        EXPECT_GT(DriveInto(d, aim, dir, ground), 8.0f) << "stuck at the tree, offset " << offset;
        EXPECT_TRUE(o->GetComponent<Knockable>()->knocked()) << offset;
        EXPECT_LT(o->transform().up().y, 0.9f) << "still standing, offset " << offset;
        // Out of the shared mesh, and drawn on its own where it lies.
        EXPECT_TRUE(batch.isOut(piece->index));
        EXPECT_LT(batch.gameObject().GetComponent<MeshRenderer>()->mesh->vertexCount(), drawn);
        const auto* own = o->GetComponent<MeshRenderer>();
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->isActiveAndEnabled());
        EXPECT_GT(own->mesh->vertexCount(), 0u);
        ++count;
    }
    EXPECT_EQ(trees, 2);
    EXPECT_EQ(rocks, 2);
}

// The town square's planted trees and benches and a gas station's tall sign give way too: a
// truck never passes through one, nor stops at it.
TEST(Obstacles, TrucksKnockTheOpenWorldsSmallPropsOver) {
    const ow::WorldModel world;
    const auto ground = [&](glm::vec2 p) { return world.terrain.Height(p); };
    const auto gentle = [&](glm::vec2 p) { return world.terrain.Normal(p.x, p.y).y > 0.95f; };
    RealGroundDrive d("OpenWorld", 5);
    for (const char* kind : {"PlazaTree", "Bench", "StationSign"}) {
        SCOPED_TRACE(kind);
        bool tried = false;
        for (GameObject* o :
             d.t.scene()
                 .Find(kind == std::string("StationSign") ? "PlaceSolids" : "TownSolids")
                 ->children()) {
            if (tried || o->name != kind) continue;
            const glm::vec3 at = o->transform().position();
            for (int k = 0; k < 24 && !tried; ++k) {
                const float a = glm::radians(15.0f * k);
                const glm::vec2 dir(std::sin(a), std::cos(a));
                if (!ClearRunUp(d, at, dir, ground, gentle)) continue;
                SCOPED_TRACE(o->name + " from " + std::to_string(15 * k));
                EXPECT_GT(DriveInto(d, at, dir, ground), 8.0f) << "stuck at it";
                EXPECT_TRUE(o->GetComponent<Knockable>()->knocked());
                // Over, or (a squat planter) shoved off its spot.
                const bool moved = glm::distance(o->transform().position(), at) > 1.0f;
                EXPECT_TRUE(o->transform().up().y < 0.9f || moved) << "still standing there";
                tried = true;
            }
        }
        EXPECT_TRUE(tried) << "no clear run at one";
    }
}

}  // namespace
}  // namespace gh
