#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/physics_world.h"
#include "game/vehicle/boost.h"
#include "game/vehicle/truck_fixture.h"

namespace gh {
namespace {

constexpr float kMph = CarController::kMph;

// A velocity at exactly `deg` from the body's forward (+Z) as AngleBetween measures it:
// a few float steps around the rounded direction find one.
glm::vec3 VelocityAtAngle(float deg, float speed) {
    const float a = glm::radians(deg);
    const glm::vec3 near{std::sin(a) * speed, 0.0f, std::cos(a) * speed};
    for (int i = 0; i < 64; ++i) {
        glm::vec3 v = near;
        for (int k = 0; k < i; ++k) v.x = std::nextafter(v.x, 1e9f);
        for (int j = 0; j < 64; ++j, v.z = std::nextafter(v.z, 1e9f))
            if (CarController::AngleBetween({0, 0, 1}, v) == deg) return v;
    }
    return near;
}

TEST(CarController, StartTakesTheMenuValuesAndHoldsBackTractionShare) {
    TruckFixture f(2, {}, [](CarTuning& t) {
        t.m_TractionControl = 0.25f;
        t.m_FullTorqueOverAllWheels = 999.0f;  // the menu's value wins
        t.m_Topspeed = 123.0f;
        t.m_CentreOfMassOffset = {0.1f, 0.2f, 0.3f};
    });
    EXPECT_EQ(CarController::Instance.get(), f.car);
    EXPECT_FLOAT_EQ(f.car->tuning().m_FullTorqueOverAllWheels, 4800.0f);
    EXPECT_FLOAT_EQ(f.car->CurrentTorque(), 4800.0f - 0.25f * 4800.0f);
    EXPECT_EQ(f.car->tuning().m_MaxHandbrakeTorque, std::numeric_limits<float>::max());
    const glm::vec3 com = f.body->centerOfMass();
    EXPECT_FLOAT_EQ(com.y, 0.2f);
    EXPECT_FLOAT_EQ(com.z, 0.3f);
    // The first frame's update already ran: no boost, top speed 50.
    EXPECT_FLOAT_EQ(f.car->MaxSpeed(), 50.0f);
}

// Started straight into a driving scene, the menu never set the top speed: the first
// step runs with a top speed of 0 and must not leave NaN behind.
TEST(CarController, AZeroStartingTopSpeedLeavesNoNaN) {
    TestEngine test;
    test.engine().addExtraScene({"Bare", [](Scene& s, const ProgressFn&) {
                                     s.CreateObject("Forward").AddComponent<ForwardButton>();
                                     s.CreateObject("Backward").AddComponent<BackButton>();
                                     BuildTruck(s, 1, {0, 30, 0}, 0.0f);
                                 }});
    test.engine().LoadSceneNow("Bare");
    test.engine().Frame(0.02f);  // start, then a step before any frame update
    CarController& car = *test.engine().FindObjectOfType<CarController>();
    test.engine().Frame(0.02f);
    EXPECT_TRUE(std::isfinite(car.Revs));
    EXPECT_TRUE(std::isfinite(car.GearFactor()));
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 50.0f);
}

TEST(CarController, InputsAreClampedAndWrongSignsCountAsZero) {
    struct Case {
        float steering, accel, footbrake;
        float steer, accelIn, brakeIn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f},
        {3.0f, 2.0f, -4.0f, 1.0f, 1.0f, 1.0f},
        {-3.0f, -1.0f, 1.0f, -1.0f, 0.0f, 0.0f},  // negative accel, positive foot brake
        {nan, nan, nan, 0.0f, 0.0f, 0.0f},
    };
    TruckFixture f(1);
    const float lock = f.car->tuning().m_MaximumSteerAngle;
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) f.car->Move(c.steering, c.accel, c.footbrake, 0.0f);
        EXPECT_FLOAT_EQ(f.car->CurrentSteerAngle(), c.steer * lock) << c.steering;
        EXPECT_FLOAT_EQ(f.wheel[0]->steerAngle, c.steer * lock);
        EXPECT_FLOAT_EQ(f.wheel[1]->steerAngle, c.steer * lock);
        EXPECT_FLOAT_EQ(f.wheel[2]->steerAngle, 0.0f);
        EXPECT_FLOAT_EQ(f.car->AccelInput, c.accelIn) << c.accel;
        EXPECT_FLOAT_EQ(f.car->BrakeInput, c.brakeIn) << c.footbrake;
    }
}

// Wheels the drive type does not drive carry no motor torque, whatever they had before (a
// reverse leaves its torque on all four).
// The front wheels turn at a steering rate, not in one step, and the faster the truck, the
// less lock full steering gives.
TEST(CarController, SteeringHasARateAndLessLockAtSpeed) {
    TruckFixture f(1);
    const float lock = f.car->tuning().m_MaximumSteerAngle;
    f.car->Move(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_GT(f.car->CurrentSteerAngle(), 0.0f);
    EXPECT_LT(f.car->CurrentSteerAngle(), 0.1f * lock);
    float last = lock;
    for (float mph : {0.0f, 20.0f, 50.0f}) {
        for (int i = 0; i < 50; ++i) {
            f.SetSpeed(mph);
            f.car->Move(1.0f, 0.0f, 0.0f, 0.0f);
        }
        SCOPED_TRACE(mph);
        EXPECT_LE(f.car->CurrentSteerAngle(), last);
        last = f.car->CurrentSteerAngle();
    }
    EXPECT_LT(last, 0.4f * lock);
    EXPECT_GT(last, 0.25f * lock);
}

TEST(CarController, DriveTypeChoosesTheDrivenWheels) {
    struct Case {
        CarDriveType type;
        bool driven[4];
    };
    const Case cases[] = {
        {CarDriveType::FourWheelDrive, {true, true, true, true}},
        {CarDriveType::FrontWheelDrive, {true, true, false, false}},
        {CarDriveType::RearWheelDrive, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        TruckFixture f(1, {}, [&](CarTuning& t) {
            t.m_CarDriveType = c.type;
            t.m_TractionControl = 0.0f;
        });
        f.Step(25);  // on its wheels
        for (auto* w : f.wheel) w->motorTorque = -350.0f;
        f.car->Move(0.0f, 1.0f, 0.0f, 0.0f);
        for (int i = 0; i < 4; ++i) {
            if (c.driven[i]) {
                EXPECT_GT(f.wheel[i]->motorTorque, 500.0f) << int(c.type) << " wheel " << i;
            } else {
                EXPECT_EQ(f.wheel[i]->motorTorque, 0.0f) << int(c.type) << " wheel " << i;
            }
        }
    }
}

// Drive torque stays within what a tyre can pass on under its load: a wheel in the air
// gets none.
TEST(CarController, DriveTorqueStaysWithinTheTyresGrip) {
    for (float y : {0.0f, 30.0f}) {
        // A light front-wheel drive pickup: half of 4800 N m is more than a front tyre holds.
        TruckFixture f(1, {0.0f, y, 0.0f}, [](CarTuning& t) { t.m_TractionControl = 0.0f; });
        f.Step(25);
        f.car->Move(0.0f, 1.0f, 0.0f, 0.0f);
        for (auto* w : {f.wheel[0], f.wheel[1]}) {
            WheelHit hit;
            const bool grounded = w->GetGroundHit(hit);
            EXPECT_EQ(grounded, y == 0.0f);
            EXPECT_LE(w->motorTorque, w->forwardFriction.extremumValue * hit.force * w->radius);
            EXPECT_LT(w->motorTorque, 2400.0f);
            if (grounded) {
                EXPECT_GT(w->motorTorque, 0.0f);
            } else {
                EXPECT_EQ(w->motorTorque, 0.0f);
            }
        }
    }
}

// The back pedal brakes only above 5 mph while rolling within 50 degrees of forwards.
TEST(CarController, BackPedalBrakesOrReversesAtTheBoundaries) {
    struct Case {
        float mph, deg;
        bool brakes;
    };
    const Case cases[] = {
        {5.0f, 0.0f, false},  {5.01f, 0.0f, true},    {10.0f, 50.0f, false},
        {10.0f, 49.9f, true}, {10.0f, 180.0f, false}, {0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        TruckFixture f(13);  // rear-wheel drive: reversing still drives all four
        f.Step(25);          // on its wheels
        const float brake = f.car->tuning().m_BrakeTorque;
        const float reverse = f.car->tuning().m_ReverseTorque;
        f.body->setVelocity(VelocityAtAngle(c.deg, c.mph / kMph));
        if (c.deg == 0.0f) {
            ASSERT_EQ(f.car->CurrentSpeed(), c.mph);
        }
        if (c.deg == 50.0f) {
            ASSERT_EQ(CarController::AngleBetween({0, 0, 1}, f.body->velocity()), 50.0f);
        }
        f.car->Move(0.0f, 0.0f, -1.0f, 0.0f);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << c.mph << " mph at " << c.deg << " deg, wheel " << i);
            EXPECT_FLOAT_EQ(f.wheel[i]->brakeTorque, c.brakes ? brake : 0.0f);
            // Reverse torque goes to all four wheels, whatever the drive type.
            EXPECT_FLOAT_EQ(f.wheel[i]->motorTorque, c.brakes ? 0.0f : -reverse);
        }
    }
}

// Let go at any speed, the foot brake comes off: what is left is the engine braking on the
// driven wheels, well below what the accelerator gives them.
TEST(CarController, ReleasedBackPedalFreesTheBrakesAtAnySpeed) {
    for (float mph : {0.0f, 4.9f, 5.0f, 6.0f}) {
        TruckFixture f(1);  // front-wheel drive
        for (auto* w : f.wheel) w->brakeTorque = f.car->tuning().m_BrakeTorque;
        f.SetSpeed(mph);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        SCOPED_TRACE(mph);
        EXPECT_LT(f.wheel[0]->brakeTorque, 0.5f * f.car->tuning().m_EngineBraking + 1e-3f);
        EXPECT_LT(f.wheel[0]->brakeTorque, 0.5f * f.car->CurrentTorque());  // even at the start
        EXPECT_EQ(f.wheel[1]->brakeTorque, f.wheel[0]->brakeTorque);
        EXPECT_EQ(f.wheel[2]->brakeTorque, 0.0f);
        EXPECT_EQ(f.wheel[3]->brakeTorque, 0.0f);
    }
}

TEST(CarController, VisibleWheelsTakeThePhysicsWheelsPose) {
    TruckFixture f(5);
    f.driver().Forward();
    f.Step(30);
    glm::vec3 p[4];
    glm::quat q[4];
    for (int i = 0; i < 4; ++i) f.wheel[i]->GetWorldPose(p[i], q[i]);
    // The pose is taken first, before this step's steering turns the front wheels.
    f.car->Move(0.7f, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const Transform& mesh = f.car->tuning().m_WheelMeshes[i]->transform();
        EXPECT_NEAR(glm::distance(mesh.position(), p[i]), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(std::abs(glm::dot(mesh.rotation(), q[i])), 1.0f, 1e-5f) << i;
    }
}

TEST(CarController, HandbrakeHoldsTheRearWheelsOnly) {
    TruckFixture f(1);
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    const float front = f.wheel[0]->brakeTorque;  // the pedals' share
    f.car->Move(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.wheel[0]->brakeTorque, front);
    EXPECT_FLOAT_EQ(f.wheel[1]->brakeTorque, front);
    EXPECT_EQ(f.wheel[2]->brakeTorque, std::numeric_limits<float>::max());
    EXPECT_EQ(f.wheel[3]->brakeTorque, std::numeric_limits<float>::max());
    f.Step(25);  // a locked wheel must not poison the body
    EXPECT_TRUE(std::isfinite(glm::length(f.body->velocity())));
    EXPECT_TRUE(std::isfinite(f.wheel[2]->angularVelocity()));
}

TEST(CarController, CapKeepsTheDirectionAndSparesExactlyTopSpeed) {
    struct Case {
        SpeedType unit;
        float factor;
        float unitsPerHour;  // speed set, in the cap's unit
        bool capped;
    };
    const Case cases[] = {
        {SpeedType::MPH, kMph, 50.0f, false},
        {SpeedType::MPH, kMph, 50.5f, true},
        {SpeedType::KPH, CarController::kKph, 50.0f, false},
        {SpeedType::KPH, CarController::kKph, 60.0f, true},
    };
    for (const Case& c : cases) {
        TruckFixture f(1, {}, [&](CarTuning& t) { t.m_SpeedType = c.unit; });
        const glm::vec3 dir = glm::normalize(glm::vec3(0.6f, 0.0f, 0.8f));
        glm::vec3 v{0.0f, 0.0f, c.unitsPerHour / c.factor};
        if (c.capped) v = dir * (c.unitsPerHour / c.factor);
        f.body->setVelocity(v);
        ASSERT_EQ(c.capped, glm::length(v) * c.factor > 50.0f);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        const glm::vec3 after = f.body->velocity();
        SCOPED_TRACE(testing::Message() << int(c.unit) << " " << c.unitsPerHour);
        if (c.capped) {
            EXPECT_NEAR(glm::length(after) * c.factor, 50.0f, 1e-3f);
            EXPECT_NEAR(glm::dot(glm::normalize(after), dir), 1.0f, 1e-6f);
        } else {
            EXPECT_EQ(after, v);
        }
        // Published speed stays in miles per hour whatever the unit.
        EXPECT_NEAR(f.car->CurrentSpeed(), glm::length(after) * kMph, 1e-4f);
    }
}

TEST(CarController, GearsShiftOneAtATimeAndNotAtTheLimit) {
    TruckFixture f(1);
    // From rest at 49 mph: one gear per step, up to fifth and no further.
    for (int expected = 1; expected <= 4; ++expected) {
        f.SetSpeed(49.0f);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(f.car->GearNum(), expected);
    }
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(f.car->GearNum(), 4);
    // Down through the gears: a ratio exactly on a gear's lower limit keeps the gear,
    // the next speed down loses it. Gear g spans g/5 .. (g+1)/5 of 50 mph.
    for (int gear = 4; gear >= 1; --gear) {
        f.SetSpeed(10.0f * gear);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(f.car->GearNum(), gear) << "exactly at " << 10 * gear << " mph";
        f.SetSpeed(10.0f * gear - 0.01f);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(f.car->GearNum(), gear - 1);
    }
    // And up: exactly on the upper limit holds, above it shifts.
    for (int gear = 0; gear <= 3; ++gear) {
        f.SetSpeed(10.0f * (gear + 1));
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(f.car->GearNum(), gear) << "exactly at " << 10 * (gear + 1) << " mph";
        f.SetSpeed(10.0f * (gear + 1) + 0.01f);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(f.car->GearNum(), gear + 1);
    }
}

TEST(CarController, RevsClimbThroughAGearAndDropAtTheShift) {
    TruckFixture f(1, {}, [](CarTuning& t) { t.m_RevRangeBoundary = 0.5f; });
    float last = -1.0f;
    int gear = 0;
    bool droppedAtShift = false;
    for (float mph = 0.0f; mph <= 50.0f; mph += 0.25f) {
        f.SetSpeed(mph);
        for (int i = 0; i < 200; ++i) f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);  // factor settles
        EXPECT_GE(f.car->Revs, 0.0f);
        EXPECT_LE(f.car->Revs, 1.0f);
        if (f.car->GearNum() == gear) {
            EXPECT_GE(f.car->Revs, last - 1e-5f) << mph;
        } else {
            droppedAtShift |= f.car->Revs < last;
            gear = f.car->GearNum();
        }
        last = f.car->Revs;
    }
    EXPECT_TRUE(droppedAtShift);
}

// In the air every slip reads exactly 0, so a slip limit of 0 is met exactly.
TEST(CarController, SlipAtTheLimitSkidsAndCutsTorque) {
    struct Case {
        CarDriveType type;
        float tc, limit;
        bool skids;
        float torqueChange;
    };
    const Case cases[] = {
        {CarDriveType::FourWheelDrive, 0.5f, 0.0f, true, -4 * 5.0f},
        {CarDriveType::RearWheelDrive, 0.5f, 0.0f, true, -2 * 5.0f},
        {CarDriveType::FourWheelDrive, 0.5f, 1e-6f, false, +4 * 5.0f},
        {CarDriveType::FourWheelDrive, 0.0f, 0.0f, true, 0.0f},  // no traction control
    };
    for (const Case& c : cases) {
        TruckFixture f(1, {0.0f, 30.0f, 0.0f}, [&](CarTuning& t) {
            t.m_CarDriveType = c.type;
            t.m_TractionControl = c.tc;
            t.m_SlipLimit = c.limit;
        });
        f.Step();
        for (auto* w : f.wheel) ASSERT_FALSE(w->isGrounded());
        f.car->Move(0.0f, 1.0f, 0.0f, 0.0f);  // the accelerator already down
        const float before = f.car->CurrentTorque();
        f.car->Move(0.0f, 1.0f, 0.0f, 0.0f);
        SCOPED_TRACE(testing::Message() << int(c.type) << " tc " << c.tc << " limit " << c.limit);
        EXPECT_FLOAT_EQ(f.car->CurrentTorque(), before + c.torqueChange);
        int playing = 0;
        for (auto* fx : f.fx) {
            EXPECT_EQ(fx->skidding(), c.skids);
            playing += fx->PlayingAudio();
        }
        EXPECT_EQ(playing, c.skids ? 1 : 0);  // one skid sound at a time
    }
}

TEST(CarController, SkidEffectsStopWhenTheSlipFallsBelowTheLimit) {
    TruckFixture f(1, {0.0f, 30.0f, 0.0f}, [](CarTuning& t) { t.m_SlipLimit = 0.0f; });
    f.Step();
    const int puffs = f.fx[0]->smokePuffs();
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(f.fx[0]->smokePuffs(), puffs + 2);  // a puff a step
    EXPECT_TRUE(f.fx[0]->PlayingAudio());
    CarTuning t = f.car->tuning();
    t.m_SlipLimit = 0.5f;
    f.car->Configure(t);
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    for (auto* fx : f.fx) {
        EXPECT_FALSE(fx->PlayingAudio());
        EXPECT_FALSE(fx->skidding());
    }
}

TEST(CarController, TractionControlZeroKeepsFullTorque) {
    TruckFixture f(3, {}, [](CarTuning& t) { t.m_TractionControl = 0.0f; });
    f.driver().Forward();
    for (int i = 0; i < 100; ++i) {
        f.Step();
        ASSERT_FLOAT_EQ(f.car->CurrentTorque(), 4800.0f);
    }
}

// The heading the steering assist saw last, and the one it sees now.
TEST(CarController, SteerHelperTurnsTheVelocityWithSmallHeadingChangesOnly) {
    struct Case {
        float from, to, turn;  // turn: degrees the velocity follows, with m_SteerHelper 0.5
    };
    const Case cases[] = {
        {5.0f, 8.0f, 1.5f},   {8.0f, 5.0f, -1.5f},  {20.0f, 29.9f, 4.95f},
        {20.0f, 30.0f, 0.0f}, {359.0f, 1.0f, 0.0f}, {1.0f, 359.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TruckFixture f(1, {}, [](CarTuning& t) { t.m_SteerHelper = 0.5f; });
        f.Step(10);  // on the ground
        for (auto* w : f.wheel) ASSERT_TRUE(w->isGrounded());
        f.transform().setEulerAngles({0.0f, c.from, 0.0f});
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        ASSERT_NEAR(f.car->OldRotation(), c.from, 1e-3f);
        f.transform().setEulerAngles({0.0f, c.to, 0.0f});
        const glm::vec3 v{0.0f, 0.0f, 8.0f};
        f.body->setVelocity(v);
        f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        const glm::vec3 after = f.body->velocity();
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const float turned = glm::degrees(std::atan2(after.x, after.z));
        EXPECT_NEAR(turned, c.turn, 1e-3f);
        EXPECT_NEAR(glm::length(after), 8.0f, 1e-4f);
        EXPECT_NEAR(f.car->OldRotation(), c.to, 1e-3f);
    }
}

TEST(CarController, SteerHelperDoesNothingWhileAWheelIsInTheAir) {
    TruckFixture f(1, {0.0f, 30.0f, 0.0f}, [](CarTuning& t) { t.m_SteerHelper = 1.0f; });
    f.Step();
    f.transform().setEulerAngles({0.0f, 4.0f, 0.0f});
    const glm::vec3 v{0.0f, -1.0f, 8.0f};
    f.body->setVelocity(v);
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(f.body->velocity(), v);
    EXPECT_EQ(f.car->OldRotation(), 0.0f);
}

TEST(CarController, PublishesSpeedAndFollowsTheBoostFlag) {
    TruckFixture f(1);
    f.SetSpeed(20.0f);
    f.test.engine().Frame(0.0f);  // a frame without a physics step
    EXPECT_FLOAT_EQ(CarController::VitezaActuala, 20.0f);
    Boost::boosted = true;
    f.test.engine().Frame(0.0f);
    EXPECT_FLOAT_EQ(f.car->MaxSpeed(), 240.0f);
    Boost::boosted = false;
    f.test.engine().Frame(0.0f);
    EXPECT_FLOAT_EQ(f.car->MaxSpeed(), 50.0f);
}

TEST(CarController, DownforcePressesTheTruckInProportionToSpeed) {
    // Two trucks in the air falling side by side: the moving one with downforce gains
    // extra downward speed of downforce * speed / mass * dt per step.
    TruckFixture f(1, {0.0f, 50.0f, 0.0f}, [](CarTuning& t) { t.m_Downforce = 300.0f; });
    f.Step();
    f.body->setVelocity({0.0f, 0.0f, 10.0f});
    f.car->Move(0.0f, 0.0f, 0.0f, 0.0f);
    const float vy = f.body->velocity().y;
    f.test.engine().activeScene().physics()->Step(0.02f);
    const float dv = f.body->velocity().y - vy;
    const float g = PhysicsWorld::Of(f.test.engine().activeScene()).gravity().y * 0.02f;
    EXPECT_NEAR(dv - g, -300.0f * 10.0f / f.body->mass() * 0.02f, 2e-3f);
}

}  // namespace
}  // namespace gh
