#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine_system.h"

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace gh::test {
namespace {

TEST(Bodies, BoxComesToRestOnTheHeightfield) {
    for (float slope : {0.0f, 10.0f}) {
        SCOPED_TRACE(slope);
        PhysicsFixture f;
        HeightfieldCollider& g = f.Ground(100.0f, slope);
        // Off the grid's sample points, so the surface between samples is what counts.
        glm::vec3 at(3.3f, 0.0f, 7.7f);
        float ground = g.HeightAt(at.x + 50.0f, at.z + 50.0f);
        EXPECT_NEAR(ground, std::tan(glm::radians(slope)) * at.z, 1e-3f);
        GameObject& box = f.Box("Crate", at + glm::vec3(0, ground + 1.0f, 0), {1, 1, 1}, 20.0f);
        box.transform().localRotation = EulerToQuat({-slope, 0, 0});
        f.Seconds(4);
        auto* rb = box.GetComponent<RigidBody>();
        EXPECT_LT(glm::length(rb->velocity()), 0.01f);
        glm::vec3 p = box.transform().position();
        EXPECT_NEAR(p.y, ground + 0.5f / std::cos(glm::radians(slope)), 0.02f);
        EXPECT_NEAR(p.x, at.x, 0.1f);  // box-on-triangle contacts settle with a small shuffle
    }
}

TEST(Bodies, ForcesActOverOneStep) {
    struct Case {
        ForceMode mode;
        glm::vec3 arg;
        glm::vec3 dv;
    } cases[] = {
        {ForceMode::Force, {100, 0, 0}, {100 * 0.02f / 4, 0, 0}},
        {ForceMode::Acceleration, {0, 0, 5}, {0, 0, 5 * 0.02f}},
        {ForceMode::Impulse, {0, 8, 0}, {0, 2, 0}},
        {ForceMode::VelocityChange, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        PhysicsFixture f;
        GameObject& o = f.Box("B", {0, 0, 0}, {1, 1, 1}, 4.0f);
        auto* rb = o.GetComponent<RigidBody>();
        rb->setUseGravity(false);
        f.Steps(1);
        rb->AddForce(c.arg, c.mode);
        f.Steps(1);
        EXPECT_NEAR(glm::length(rb->velocity() - c.dv), 0.0f, 1e-4f) << static_cast<int>(c.mode);
        f.Steps(1);  // nothing carries over to the next step
        EXPECT_NEAR(glm::length(rb->velocity() - c.dv), 0.0f, 1e-4f);
    }
}

TEST(Bodies, CentreOfMassMovesWithoutMovingTheObject) {
    PhysicsFixture f;
    GameObject& o = f.Box("B", {1, 2, 3}, {2, 1, 4}, 10.0f);
    auto* rb = o.GetComponent<RigidBody>();
    rb->setUseGravity(false);
    f.Steps(1);
    EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    rb->setCenterOfMass({0.0f, -0.5f, 1.0f});
    f.Steps(2);
    EXPECT_NEAR(glm::length(o.transform().position() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - glm::vec3(1, 1.5f, 4)), 0.0f, 1e-5f);
    // A push through the new centre of mass does not spin the body.
    rb->AddForceAtPosition({0, 0, 50}, rb->worldCenterOfMass(), ForceMode::Impulse);
    f.Steps(1);
    EXPECT_LT(glm::length(rb->angularVelocity()), 1e-5f);
    EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-4f);
}

TEST(Bodies, MovingTheTransformTeleportsTheBody) {
    PhysicsFixture f;
    f.Ground();
    GameObject& o = f.Box("B", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
    f.Seconds(1);
    o.transform().localPosition = glm::vec3(20, 0.5f, 5);
    f.Seconds(1);
    EXPECT_NEAR(glm::length(o.transform().position() - glm::vec3(20, 0.5f, 5)), 0.0f, 0.02f);
}

// What the frame is drawn with: the world pose of one object, read while drawing.
struct DrawProbe final : EngineSystem {
    const GameObject* object = nullptr;
    glm::vec3 drawn{0.0f};
    void Draw(Engine&) override { drawn = object->transform().position(); }
};

// Drawn at 60 frames a second, a body moving at 50 steps a second moves the same distance
// every frame, and a child of it with it, while its transform keeps the stepped pose outside
// drawing (nothing it does while drawn reads as a move by game code); a teleport by game
// code is drawn at once, not smeared.
TEST(Bodies, DrawnPoseMovesEvenlyBetweenSteps) {
    PhysicsFixture f;
    GameObject& o = f.Box("B", {0, 5, 0}, {1, 1, 1}, 10.0f);
    GameObject& child = f.scene().CreateObject("Child", &o);
    child.transform().localPosition = {0, 0, 2};
    auto& rb = *o.GetComponent<RigidBody>();
    rb.setUseGravity(false);
    rb.setVelocity({6, 0, 0});
    rb.setAngularVelocity({0, 1.5f, 0});
    rb.setAngularDrag(0.0f);
    DrawProbe& probe = f.engine().addSystem(std::make_unique<DrawProbe>());
    probe.object = &child;
    const float frame = 1.0f / 60.0f;
    f.Frames(3, frame);
    glm::vec3 lastDrawn, p;
    glm::quat lastTurn, q;
    rb.GetInterpolatedPose(lastDrawn, lastTurn);
    float lastStepped = o.transform().position().x;
    bool steppedUnevenly = false;
    for (int i = 0; i < 30; ++i) {
        f.Frames(1, frame);
        rb.GetInterpolatedPose(p, q);
        EXPECT_NEAR(p.x - lastDrawn.x, 6.0f * frame, 1e-4f) << "frame " << i;
        EXPECT_NEAR(glm::angle(q * glm::inverse(lastTurn)), 1.5f * frame, 1e-4f) << "frame " << i;
        glm::vec3 drawnChild;
        glm::quat childTurn;
        RigidBody::GetDrawnPose(child, drawnChild, childTurn);
        EXPECT_NEAR(glm::distance(drawnChild, p + q * glm::vec3(0, 0, 2)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(probe.drawn, drawnChild), 0.0f, 1e-4f) << "frame " << i;
        float stepped = o.transform().position().x;
        steppedUnevenly |= std::abs((stepped - lastStepped) - 6.0f * frame) > 0.01f;
        lastDrawn = p;
        lastTurn = q;
        lastStepped = stepped;
    }
    EXPECT_TRUE(steppedUnevenly);  // the transform itself moves a whole step or none
    o.transform().localPosition = {-40, 5, 0};
    rb.GetInterpolatedPose(p, q);
    EXPECT_EQ(p, glm::vec3(-40, 5, 0));
    f.Frames(1, frame);
    rb.GetInterpolatedPose(p, q);
    EXPECT_LT(glm::distance(p, glm::vec3(-40, 5, 0)), 6.0f * 0.02f + 1e-4f);
}

// A collider without a body follows its object when game code moves it, or a parent of
// it; a stationary one is never looked at again, so it stays where it was enabled.
TEST(Bodies, StaticCollidersFollowTheirObjectUnlessStationary) {
    for (bool stationary : {false, true})
        for (bool moveParent : {false, true}) {
            SCOPED_TRACE(testing::Message() << (stationary ? "stationary, " : "")
                                            << (moveParent ? "parent moved" : "object moved"));
            PhysicsFixture f;
            GameObject& parent = f.scene().CreateObject("Parent");
            GameObject& o = f.scene().CreateObject("Wall", &parent);
            auto& box = o.AddComponent<BoxCollider>();
            box.setStationary(stationary);
            f.Steps(1);
            (moveParent ? parent : o).transform().localPosition = glm::vec3(10, 0, 0);
            f.Steps(1);
            RaycastHit hit;
            EXPECT_EQ(f.world().Raycast({10, 5, 0}, {0, -1, 0}, 10.0f, hit), !stationary);
            EXPECT_EQ(f.world().Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit), stationary);
        }
}

// Scenery is stationary until a truck knocks it loose and it is given a body: from then on
// its collider moves with the body, though it was never polled before.
TEST(Bodies, AStationaryColliderGivenABodyMovesWithIt) {
    PhysicsFixture f;
    GameObject& post = f.scene().CreateObject("Post");
    post.transform().localPosition = glm::vec3(0, 10, 0);
    post.AddComponent<BoxCollider>().setStationary(true);
    f.Steps(1);
    post.AddComponent<RigidBody>().setMass(50.0f);
    f.Seconds(1);
    const float y = post.transform().position().y;
    EXPECT_LT(y, 7.0f) << "it did not fall";
    RaycastHit hit;
    ASSERT_TRUE(f.world().Raycast({0, 20, 0}, {0, -1, 0}, 40.0f, hit));
    EXPECT_EQ(hit.collider, post.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.point.y, y + 0.5f, 0.05f);
}

TEST(Casts, RayAndSphereFindTheNearestAdmittedCollider) {
    PhysicsFixture f;
    HeightfieldCollider& g = f.Ground(100.0f, 15.0f);
    f.Box("Zone", {0, 3, 0}, {2, 2, 2}, 0.0f, true);
    GameObject& crate = f.Box("Crate", {10, 20, 10}, {2, 2, 2}, 0.0f);
    crate.layer = 3;
    float ground = g.HeightAt(50.0f, 50.0f);
    RaycastHit hit;
    ASSERT_TRUE(f.world().Raycast({0, 50, 0}, {0, -1, 0}, 100.0f, hit));
    EXPECT_EQ(hit.collider, &g);  // the trigger is passed through
    EXPECT_NEAR(hit.point.y, ground, 0.01f);
    EXPECT_NEAR(hit.distance, 50.0f - ground, 0.01f);
    EXPECT_NEAR(hit.normal.y, std::cos(glm::radians(15.0f)), 1e-3f);
    EXPECT_LT(hit.normal.z, 0.0f);  // the ground rises along +Z
    ASSERT_TRUE(f.world().Raycast({0, 50, 0}, {0, -1, 0}, 100.0f, hit, kAllCollisionGroups, true));
    EXPECT_EQ(hit.collider->gameObject().name, "Zone");
    EXPECT_FALSE(f.world().Raycast({0, 50, 0}, {0, -1, 0}, 10.0f, hit));
    // Layer 3 is masked out, so the ray reaches the ground under the crate.
    ASSERT_TRUE(f.world().Raycast({10, 50, 10}, {0, -1, 0}, 100.0f, hit, ~(1u << 3)));
    EXPECT_EQ(hit.collider, &g);
    ASSERT_TRUE(f.world().SphereCast({10, 50, 10}, 0.5f, {0, -1, 0}, 100.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Crate");
    EXPECT_NEAR(hit.distance, 50.0f - 21.0f - 0.5f, 0.02f);
    // Over the crate a barrel the physics moves, and a kinematic lift: a cast that passes
    // through moving bodies still stops at the lift, and past the barrel at the crate.
    f.Box("Barrel", {10, 30, 10}, {1, 1, 1}, 5.0f);
    GameObject& lift = f.Box("Lift", {-10, 30, -10}, {1, 1, 1}, 5.0f);
    lift.GetComponent<RigidBody>()->setKinematic(true);
    for (bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "hitting moving bodies" : "through moving bodies");
        ASSERT_TRUE(f.world().SphereCast({10, 50, 10}, 0.5f, {0, -1, 0}, 100.0f, hit,
                                         kAllCollisionGroups, false, moving));
        EXPECT_EQ(hit.collider->gameObject().name, moving ? "Barrel" : "Crate");
        ASSERT_TRUE(f.world().SphereCast({-10, 50, -10}, 0.5f, {0, -1, 0}, 100.0f, hit,
                                         kAllCollisionGroups, false, moving));
        EXPECT_EQ(hit.collider->gameObject().name, "Lift");
    }
}

TEST(Casts, RayHitsTheRightColliderOfACompound) {
    PhysicsFixture f;
    GameObject& body = f.scene().CreateObject("Body");
    body.AddComponent<RigidBody>().setUseGravity(false);
    for (int i = 0; i < 3; ++i) {
        GameObject& part = f.scene().CreateObject("Part" + std::to_string(i), &body);
        part.transform().localPosition = glm::vec3(3.0f * i, 0, 0);
        part.AddComponent<SphereCollider>();
    }
    for (int i = 0; i < 3; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(f.world().Raycast({3.0f * i, 10, 0}, {0, -1, 0}, 20.0f, hit));
        EXPECT_EQ(hit.collider->gameObject().name, "Part" + std::to_string(i));
        EXPECT_EQ(hit.rigidbody, body.GetComponent<RigidBody>());
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace gh::test
