// The chase views keep the truck in sight on the real scenes: parked with a stack of
// pallets right behind it, where the view used to end inside them, the camera pulls in in
// front of them; a tree in the way fades instead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/openworld/batch_piece.h"
#include "game/openworld/route_driver.h"
#include "game/openworld/scenery_batch.h"
#include "game/vehicle/camera_chase_camera.h"
#include "game/vehicle/knockable.h"
#include "game/vehicle/see_through.h"
#include "scenes/drive_route.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/open_world/world_model.h"
#include "scenes/real_ground_drive.h"

namespace gh {
namespace {

// Whether the truck shows from the active camera: the line to the middle of its cab meets the
// truck before anything drawn solid. A faded trunk or crown does not hide it.
bool TruckInSight(RealGroundDrive& d) {
    const Camera* camera = Camera::main(d.t.engine());
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 cab = d.transform().position() + d.transform().up() * 2.0f;
    const glm::vec3 dir = glm::normalize(cab - eye);
    PhysicsWorld& world = PhysicsWorld::Of(d.t.scene());
    const auto faded = [](const RaycastHit& hit) {
        const SeeThrough* thin = hit.collider ? SeeThrough::Of(*hit.collider) : nullptr;
        return thin && thin->opacity() <= 0.5f;
    };
    float length = glm::distance(eye, cab) + 2.0f, from = 0.0f;
    for (RaycastHit hit; world.Raycast(eye + dir * from, dir, length - from, hit);) {
        if (hit.rigidbody == &d.body()) {
            length = from + hit.distance;
            break;
        }
        if (!faded(hit)) return false;
        from += hit.distance + 0.05f;  // a ray from inside a shape does not meet it again
    }
    // Crowns have a shape for the camera's sight line alone.
    for (float at = 0.0f; at < length;) {
        RaycastHit hit;
        if (!world.Raycast(eye + dir * at, dir, length - at, hit, SeeThrough::kSightGroup, true))
            break;
        if (!faded(hit)) return false;
        at += hit.distance + 0.05f;
    }
    return true;
}

// The truck parked `gap` metres in front of `behind`, facing away from it; then four
// seconds of frames with the far chase view. Returns the longest run of frames (in seconds)
// in which something stood between the camera and the truck, after the first second.
float LongestBlocked(RealGroundDrive& d, const glm::vec3& behind, float headingDeg, float gap,
                     float groundY) {
    const float h = glm::radians(headingDeg);
    const glm::vec3 at = behind + glm::vec3(std::sin(h), 0.0f, std::cos(h)) * gap;
    d.Place({at.x, groundY + 0.6f, at.z}, headingDeg, 0.0f);
    if (ChaseCamera* chase = Camera::main(d.t.engine())->gameObject().GetComponent<ChaseCamera>())
        chase->Snap();
    float longest = 0.0f, run = 0.0f;
    for (int frame = 0; frame < 4 * 50; ++frame) {
        d.Steps(1);
        if (frame < 50) continue;
        run = TruckInSight(d) ? 0.0f : run + Time::kFixedStep;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(ChaseCameraSight, TheCrateStacksByTheWarehouseNeverHideTheTruck) {
    RealGroundDrive d("OpenWorld", 4);
    int stacks = 0;
    for (GameObject* o : d.t.scene().Find("TownSolids")->children()) {
        const BoxCollider* box = o->GetComponent<BoxCollider>();
        if (o->name != "Pallets" || box->size().y < 2.4f) continue;  // stacked two high or more
        const glm::vec3 centre = o->transform().position();
        SCOPED_TRACE(std::to_string(centre.x) + " " + std::to_string(centre.z));
        // Both ways along the yard's side, the stack just behind the truck.
        for (float heading : {0.0f, 180.0f})
            EXPECT_LT(LongestBlocked(d, centre, heading, 4.5f, centre.y - 0.5f * box->size().y),
                      0.1f)
                << heading;
        ++stacks;
    }
    EXPECT_GE(stacks, 2);
}

// Parked with its back to a building, the truck is seen from above, not from inside it.
TEST(ChaseCameraSight, ABuildingBehindTheTruckLiftsTheViewOverIt) {
    RealGroundDrive d("OpenWorld", 4);
    int walls = 0;
    for (GameObject* o : d.t.scene().Find("TownSolids")->children()) {
        const BoxCollider* box = o->GetComponent<BoxCollider>();
        if (walls >= 2 || o->name.rfind("Building", 0) != 0 || box->size().y < 8.0f) continue;
        const glm::vec3 c = o->transform().position();
        const glm::vec3 out = o->transform().forward();  // its front, turned as it stands
        const glm::vec3 face = c + out * (0.5f * box->size().z);
        SCOPED_TRACE(o->name);
        EXPECT_LT(LongestBlocked(d, face, glm::degrees(std::atan2(out.x, out.z)), 3.5f,
                                 c.y - 0.5f * box->size().y),
                  0.1f);
        const glm::vec3 eye = Camera::main(d.t.engine())->transform().position();
        EXPECT_GT(glm::distance(eye, d.position()), 5.0f) << "the view presses on the truck";
        ++walls;
    }
    EXPECT_EQ(walls, 2);
}

// Up the pass the look point, which lags the truck's height, dips into the rise ahead: the
// view stays behind the truck rather than diving onto its cab.
TEST(ChaseCameraSight, UpHighPassTheViewStaysBehindTheTruck) {
    RealGroundDrive d("Level9", 1);
    const GameObject* finish = d.t.scene().Find("FinishZone");
    ASSERT_NE(finish, nullptr);
    auto& driver = d.t.scene().CreateObject("Driver").AddComponent<RouteDriver>();
    driver.Follow(PlanDriveTo(d.t.scene(), d.position(), d.transform().forward(),
                              finish->transform().position()));
    float nearest = 1e9f, climbed = 0.0f;
    const float start = d.position().y;
    for (int step = 0; step < 30 * 50 && !driver.done(); ++step) {
        d.Steps(1);
        if (step < 50) continue;
        const glm::vec3 eye = Camera::main(d.t.engine())->transform().position();
        nearest = std::min(nearest, glm::distance(eye, d.position()));
        climbed = std::max(climbed, d.position().y - start);
    }
    EXPECT_GT(climbed, 10.0f) << "the drive did not get up the pass";
    EXPECT_GT(nearest, 8.0f) << "the view dived onto the truck";
}

// The same on the open world's heightfield: flat out across the grass and up a rise.
TEST(ChaseCameraSight, UpAnOpenWorldRiseTheViewStaysBehindTheTruck) {
    const ow::WorldModel world;
    RealGroundDrive d("OpenWorld", 4);
    const glm::vec2 at(-51.1f, 600.4f),
        dir(std::sin(glm::radians(-21.5f)), std::cos(glm::radians(-21.5f)));
    const glm::vec2 top = at + 60.0f * dir;
    ASSERT_GT(world.terrain.Height(top) - world.terrain.Height(at), 4.0f) << "no rise ahead";
    d.Place({at.x, world.terrain.Height(at) + 0.6f, at.y}, -21.5f, 50.0f);
    Camera::main(d.t.engine())->gameObject().GetComponent<ChaseCamera>()->Snap();
    d.Pedal(1);
    float nearest = 1e9f;
    for (int step = 0; step < 4 * 50; ++step) {
        d.Steps(1);
        const glm::vec3 eye = Camera::main(d.t.engine())->transform().position();
        nearest = std::min(nearest, glm::distance(eye, d.position()));
    }
    EXPECT_GT(glm::dot(glm::vec2(d.position().x, d.position().z) - at, dir), 50.0f);
    EXPECT_GT(nearest, 8.0f) << "the view dived onto the truck";
}

TEST(ChaseCameraSight, TreesBesideLevelOnesRoadNeverHideTheTruck) {
    const LevelRoute route(CareerLevelDesc(1));
    RealGroundDrive d("Level1", 1);
    int trees = 0;
    for (Knockable* tree : d.t.scene().FindObjectsOfType<Knockable>()) {
        const glm::vec3 at = tree->transform().position();
        if (trees >= 4 || std::abs(at.x - route.CentreX(at.z)) > 16.0f) continue;  // by the road
        SCOPED_TRACE(tree->gameObject().name);
        EXPECT_LT(LongestBlocked(d, at, route.HeadingDeg(at.z), 4.0f, route.Height(at.x, at.z)),
                  0.2f);
        // Seen through, not pulled in front of.
        EXPECT_LE(tree->gameObject().GetComponent<SeeThrough>()->opacity(), SeeThrough::kFaded);
        const glm::vec3 eye = Camera::main(d.t.engine())->transform().position();
        EXPECT_GT(glm::distance(eye, d.position()), 10.0f) << "the view pulled in";
        ++trees;
    }
    EXPECT_GE(trees, 2);
}

// A tree of the open world's woods fades apart from their shared mesh while it stands behind
// the truck, and is drawn with them again once the truck has driven off.
TEST(ChaseCameraSight, AnOpenWorldTreeFadesOutOfItsWoodsAndBackIn) {
    const ow::WorldModel world;
    RealGroundDrive d("OpenWorld", 4);
    int trees = 0;
    for (GameObject* o : d.t.scene().Find("TreeSolids")->children()) {
        auto* piece = o->GetComponent<BatchPiece>();
        const glm::vec3 at = o->transform().position();
        const glm::vec2 p(at.x, at.z), ahead(0.0f, 1.0f);
        // A lone tree on gentle ground, the truck parked in front of it facing away.
        if (trees >= 2 || !piece) continue;
        bool gentle = true;
        for (float s = -12.0f; s < 12.0f; s += 2.0f)
            gentle = gentle && world.terrain.Normal(p.x, p.y + s).y > 0.97f;
        if (!gentle || !LaneIsClear(d.t.scene(), d.body(), p + 1.0f * ahead, ahead, 10.0f, 2.0f,
                                    [&](glm::vec2 q) { return world.terrain.Height(q); }))
            continue;
        SCOPED_TRACE(std::to_string(at.x) + " " + std::to_string(at.z));
        EXPECT_LT(LongestBlocked(d, at, 0.0f, 4.5f, world.terrain.Height(p)), 0.2f);
        const SeeThrough& thin = *o->GetComponent<SeeThrough>();
        EXPECT_LE(thin.opacity(), SeeThrough::kFaded);
        EXPECT_TRUE(piece->apart());
        EXPECT_TRUE(piece->batch->isOut(piece->index));
        // Carried 60 m off, the tree is out of the way and back in its woods.
        const glm::vec2 off = p + 60.0f * ahead;
        d.Place({off.x, world.terrain.Height(off) + 0.6f, off.y}, 0.0f, 0.0f);
        d.Steps(2 * 50);
        EXPECT_FLOAT_EQ(thin.opacity(), 1.0f);
        EXPECT_FALSE(piece->apart());
        EXPECT_FALSE(piece->batch->isOut(piece->index));
        ++trees;
    }
    EXPECT_EQ(trees, 2);
}

}  // namespace
}  // namespace gh
