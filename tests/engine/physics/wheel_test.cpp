#include <gtest/gtest.h>

#include <cfloat>

#include "physics_fixture.h"

namespace gh::test {
namespace {

constexpr float kMph = 2.2369363f;

struct Rig {
    PhysicsFixture f;
    GameObject* truck = nullptr;
    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    explicit Rig(TruckSetup setup = {}, float slope = 0.0f) {
        auto& ground = f.Ground(1200.0f, slope);
        setup.position.y += ground.HeightAt(600.0f + setup.position.x, 600.0f + setup.position.z);
        setup.eulerDegrees.x -= slope;  // nose up the slope
        truck = &f.Truck(setup);
        body = truck->GetComponent<RigidBody>();
        wheels = PhysicsFixture::Wheels(*truck);
    }
    glm::vec3 pos() const { return truck->transform().position(); }
    WheelHit Hit(int i) const {
        WheelHit h;
        wheels[i]->GetGroundHit(h);
        return h;
    }
};

TEST(Wheels, ParkedTruckHoldsOnTwentyDegreeSlope) {
    struct Case {
        const char* name;
        float front, rear;
        bool holds;
    } cases[] = {
        {"all locked", FLT_MAX, FLT_MAX, true},
        {"handbrake and foot brake", 20000.0f, FLT_MAX, true},
        {"handbrake only", 0.0f, FLT_MAX, true},
        {"no brakes", 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r({}, 20.0f);
        for (int i = 0; i < 4; ++i) r.wheels[i]->brakeTorque = i < 2 ? c.front : c.rear;
        r.f.Seconds(3);
        glm::vec3 start = r.pos();
        r.f.Seconds(20);
        float creep = glm::length(r.pos() - start);
        if (c.holds)
            EXPECT_LT(creep, 0.05f);
        else
            EXPECT_GT(creep, 10.0f);
    }
}

TEST(Wheels, SettlesOnFlatGroundWithoutJitter) {
    Rig r;
    r.f.Seconds(3);
    glm::vec3 start = r.pos();
    float maxMove = 0.0f, maxSpeed = 0.0f;
    for (int i = 0; i < 100; ++i) {
        r.f.Steps(1);
        maxMove = std::max(maxMove, glm::length(r.pos() - start));
        maxSpeed = std::max(maxSpeed, glm::length(r.body->velocity()));
    }
    EXPECT_LT(maxMove, 0.001f);
    EXPECT_LT(maxSpeed, 0.005f);
    for (int i = 0; i < 4; ++i) {
        // Centre of mass in the middle: each wheel carries a quarter at the target travel.
        EXPECT_NEAR(r.wheels[i]->compression(), 0.5f, 0.05f);
        EXPECT_NEAR(r.Hit(i).force, 8000.0f * 9.81f / 4.0f, 0.05f * 8000.0f * 9.81f / 4.0f);
    }
}

TEST(Wheels, LockedBrakeAtSpeedStaysFiniteAndStops) {
    Rig r;
    r.f.Seconds(2);
    r.body->setVelocity({0.0f, 0.0f, 20.0f});
    r.f.Steps(5);
    for (auto* w : r.wheels) {
        w->brakeTorque = FLT_MAX;
        w->motorTorque = 1200.0f;  // a locked wheel ignores the engine
    }
    bool skidded = false;
    for (int i = 0; i < 400; ++i) {
        r.f.Steps(1);
        ASSERT_TRUE(Finite(r.pos()) && Finite(r.body->velocity()));
        for (int k = 0; k < 4; ++k) {
            WheelHit h = r.Hit(k);
            glm::vec3 p;
            glm::quat q;
            r.wheels[k]->GetWorldPose(p, q);
            ASSERT_TRUE(std::isfinite(h.forwardSlip) && std::isfinite(h.sidewaysSlip) &&
                        Finite(p) && std::isfinite(q.w));
            ASSERT_EQ(r.wheels[k]->rpm(), 0.0f);
            if (glm::length(r.body->velocity()) > 2.0f) {
                EXPECT_LT(h.forwardSlip, -0.5f);
                skidded = true;
            }
        }
    }
    EXPECT_TRUE(skidded);
    EXPECT_LT(glm::length(r.body->velocity()), 0.01f);
}

TEST(Wheels, SlipSignsFollowTheWheel) {
    enum Sign { Positive, Negative };
    struct Case {
        const char* name;
        float grip;
        glm::vec3 velocity;  // body axes: +Z forward, +X right
        float motor, brake;
        bool forward;  // which slip to check
        Sign sign;
    } cases[] = {
        {"spinning on ice", 0.05f, {0, 0, 0}, 3000.0f, 0.0f, true, Positive},
        {"locked while rolling", 1.0f, {0, 0, 10}, 0.0f, FLT_MAX, true, Negative},
        {"sliding to the right", 1.0f, {5, 0, 5}, 0.0f, 0.0f, false, Positive},
        {"sliding to the left", 1.0f, {-5, 0, 5}, 0.0f, 0.0f, false, Negative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruckSetup setup;
        setup.forwardStiffness = setup.sidewaysStiffness = c.grip;
        setup.eulerDegrees.y = 30.0f;  // body axes differ from world axes
        Rig r(setup);
        r.f.Seconds(2);
        glm::quat q = r.truck->transform().rotation();
        r.body->setVelocity(q * c.velocity);
        for (auto* w : r.wheels) {
            w->motorTorque = c.motor;
            w->brakeTorque = c.brake;
        }
        r.f.Steps(c.motor > 0.0f ? 25 : 2);
        for (int k = 0; k < 4; ++k) {
            WheelHit h = r.Hit(k);
            float slip = c.forward ? h.forwardSlip : h.sidewaysSlip;
            if (c.sign == Positive)
                EXPECT_GT(slip, 0.05f) << "wheel " << k;
            else
                EXPECT_LT(slip, -0.05f) << "wheel " << k;
        }
    }
}

TEST(Wheels, InTheAirThereIsNoGroundAndThePoseHangsFullyExtended) {
    PhysicsFixture f;
    GameObject& t = f.Truck();  // no ground at all
    auto wheels = PhysicsFixture::Wheels(t);
    wheels[0]->steerAngle = 30.0f;
    wheels[0]->motorTorque = 500.0f;
    f.Steps(3);
    WheelHit h;
    h.force = 1.0f;
    EXPECT_FALSE(wheels[0]->GetGroundHit(h));
    EXPECT_EQ(h.normal, glm::vec3(0.0f));
    EXPECT_EQ(h.forwardSlip, 0.0f);
    EXPECT_EQ(h.force, 0.0f);
    EXPECT_GT(wheels[0]->rpm(), 0.0f);
    glm::vec3 p;
    glm::quat q;
    wheels[0]->GetWorldPose(p, q);
    glm::vec3 mount = wheels[0]->transform().position();
    EXPECT_NEAR(glm::length(p - (mount - t.transform().up() * 0.3f)), 0.0f, 1e-4f);
    // The axle turns with the steer angle (positive to the right) and not with the spin.
    glm::vec3 axle = q * glm::vec3(1, 0, 0);
    EXPECT_NEAR(axle.x, std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(axle.z, -std::sin(glm::radians(30.0f)), 1e-4f);
}

TEST(TruckDrive, ReachesFiftyMphWithinThirtySecondsOnFlatGround) {
    TruckSetup setup;
    setup.position = {0, 0.1f, -550};
    Rig r(setup);
    r.f.Seconds(1);
    for (auto* w : r.wheels) w->motorTorque = 4800.0f / 4.0f;
    int steps = 0;
    while (glm::length(r.body->velocity()) * kMph < 50.0f && steps < 1500) {
        r.f.Steps(1);
        ++steps;
    }
    EXPECT_LT(steps * 0.02f, 30.0f);
    EXPECT_LT(std::abs(r.pos().x), 0.05f);  // and straight
}

TEST(TruckDrive, FullLockTurnAtThirtyMphStaysUpright) {
    TruckSetup setup;
    setup.position = {0, 0.1f, -300};
    Rig r(setup);
    r.f.Seconds(1);
    r.body->setVelocity({0, 0, 30.0f / kMph});
    for (auto* w : r.wheels) w->motorTorque = 4800.0f / 4.0f;
    r.wheels[0]->steerAngle = r.wheels[1]->steerAngle = 40.0f;
    float minUp = 1.0f, heading = 0.0f;
    for (int i = 0; i < 750; ++i) {
        glm::vec3 v = r.body->velocity();  // the drive model caps speed the same way
        if (glm::length(v) * kMph > 30.0f) r.body->setVelocity(v * (30.0f / kMph / glm::length(v)));
        r.f.Steps(1);
        ASSERT_TRUE(Finite(r.pos()));
        minUp = std::min(minUp, r.truck->transform().up().y);
        heading += r.body->angularVelocity().y * 0.02f;
    }
    EXPECT_GT(minUp, 0.95f);
    EXPECT_GT(heading, 2.0f * 3.14159f);  // it went round, turning right
}

}  // namespace
}  // namespace gh::test
