#include <gtest/gtest.h>

#include <cfloat>

#include "engine/physics/wheel_solver.h"
#include "physics_fixture.h"

namespace gh::test {
namespace {

constexpr float kMph = 2.2369363f;

struct Rig {
    PhysicsFixture f;
    HeightfieldCollider* ground = nullptr;
    GameObject* truck = nullptr;
    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    explicit Rig(TruckSetup setup = {}, float slope = 0.0f) {
        ground = &f.Ground(1200.0f, slope);
        setup.position.y += ground->HeightAt(600.0f + setup.position.x, 600.0f + setup.position.z);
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
    /// Heading about the vertical, degrees.
    float heading() const {
        glm::vec3 f = truck->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    /// Velocity in body axes: x right, z forward.
    glm::vec3 localVelocity() const {
        return glm::inverse(truck->transform().rotation()) * body->velocity();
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
    // The body is symmetric left to right: so are the wheel loads, from the first step
    // the wheels touch the ground on (no roll to settle into, no yaw under power later).
    for (int i = 0; i < 50 && !r.wheels[0]->isGrounded(); ++i) r.f.Steps(1);
    ASSERT_TRUE(r.wheels[0]->isGrounded());
    for (int axle : {0, 2}) {
        EXPECT_EQ(r.wheels[axle]->compression(), r.wheels[axle + 1]->compression());
        EXPECT_NEAR(r.Hit(axle).force, r.Hit(axle + 1).force, 1e-4f * r.Hit(axle).force);
    }
    r.f.Seconds(3);
    EXPECT_NEAR(r.truck->transform().right().y, 0.0f, 1e-5f);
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

// A driven wheel holds any tyre force up to its peak grip before it spins, however light
// the wheel: the motor's push within one step is not slip the tyre already has. The rear
// wheels drive, so the load they gain as the truck squats only adds grip.
TEST(Wheels, DrivenWheelGripsUpToItsPeakWhateverItsMass) {
    struct Case {
        float wheelMass;
        float share;  // tyre force asked for, as a share of peak grip at the static load
        bool spins;
    } cases[] = {
        {25.0f, 0.85f, false}, {60.0f, 0.85f, false}, {25.0f, 2.0f, true}, {60.0f, 2.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheelMass << " kg wheels, " << c.share);
        TruckSetup setup;
        setup.wheelMass = c.wheelMass;
        Rig r(setup);
        r.f.Seconds(2);
        r.body->setVelocity(r.truck->transform().forward() * 10.0f);
        r.f.Steps(10);  // the wheels spin up to the ground
        const float load = r.Hit(2).force;
        const float peak = r.wheels[2]->forwardFriction.Evaluate(0.4f);
        for (int k : {2, 3}) r.wheels[k]->motorTorque = c.share * peak * load * 0.5f;
        float most = 0.0f;
        for (int i = 0; i < 50; ++i) {
            r.f.Steps(1);
            most = std::max({most, r.Hit(2).forwardSlip, r.Hit(3).forwardSlip});
        }
        if (c.spins)
            EXPECT_GT(most, 0.4f);
        else
            EXPECT_LT(most, 0.05f);
    }
}

// A tyre asked for more than its grip shares the grip between the two directions by what
// each needs: a driven wheel that spins still pushes against a sideways slide (so a driven
// axle keeps its line) and still drives, and the two together stay within the ellipse.
TEST(Wheels, SpinningTyreSharesItsGripWithTheSideways) {
    PhysicsFixture f;
    auto& wheel = f.scene().CreateObject("Wheel").AddComponent<WheelCollider>();
    wheel.radius = 0.5f;
    wheel.motorTorque = 15000.0f;  // three times what the tyre can put down
    const float load = 1000.0f * 9.81f;
    detail::SolverBody body;
    body.invMass = 1.0f / 1000.0f;
    body.invInertiaWorld = glm::mat3(1.0f / 1000.0f);
    body.com = {0.0f, 0.5f, 0.0f};
    body.v = {1.0f, 0.0f, 10.0f};  // sliding 1 m/s to the right while rolling at 10
    detail::WheelState w;
    w.params = &wheel;
    w.grounded = true;
    w.normal = w.up;
    w.forward = {0.0f, 0.0f, 1.0f};
    w.side = {1.0f, 0.0f, 0.0f};
    w.compression = w.rawCompression = 0.5f * wheel.suspensionDistance;
    w.preload = load;
    w.omega = 10.0f / wheel.radius;
    detail::SolveWheels(body, &w, 1, 0.02f, {0.0f, -9.81f * 0.02f, 0.0f});
    const float grip = load * 0.02f;  // peak μ 1 of both curves, one step
    const float fwd = glm::dot(w.impulse, w.forward) / grip;
    const float side = glm::dot(w.impulse, w.side) / grip;
    EXPECT_LT(side, -0.5f);
    EXPECT_GT(fwd, 0.2f);
    EXPECT_LE(fwd * fwd + side * side, 1.0f + 1e-4f);
    EXPECT_GT(w.omega, 10.0f / wheel.radius);  // and it spins up
}

// A surface's grip multiplies the friction of the tyres on it: locked wheels skid to a stop
// with a deceleration in proportion, and the ground hit names the surface.
TEST(Wheels, GroundGripScalesTyreFriction) {
    float decel[2] = {};
    const float grips[2] = {1.0f, 0.3f};
    for (int g = 0; g < 2; ++g) {
        Rig r;
        r.ground->setGrip(grips[g]);
        r.f.Seconds(2);
        r.body->setVelocity(r.truck->transform().forward() * 15.0f);
        for (auto* w : r.wheels) w->brakeTorque = FLT_MAX;
        r.f.Steps(1);
        const float before = glm::length(r.body->velocity());
        r.f.Steps(25);
        decel[g] = (before - glm::length(r.body->velocity())) / 0.5f;
        EXPECT_EQ(r.Hit(0).collider, r.ground);
    }
    // Skidding, the tyre grips with the curve's asymptote.
    const float mu = WheelFrictionCurve{}.asymptoteValue;
    EXPECT_NEAR(decel[0], mu * 9.81f, 0.1f * mu * 9.81f);
    EXPECT_NEAR(decel[1] / decel[0], grips[1], 0.03f);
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
