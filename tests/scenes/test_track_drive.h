#pragma once
// A test drive on the test track as the tests take it: the on-screen controls by event,
// and the truck's state in the units the checks speak.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "app/test_drive_script.h"
#include "app/test_drive_session.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/car_controller.h"

namespace gh {

using K = DriveEvent::Kind;

inline DriveEvent Event(K kind, float value = 0.0f) {
    DriveEvent e;
    e.kind = kind;
    e.axis = "Horizontal";
    e.value = value;
    return e;
}

/// "Truck3" for the test of truck 3, in suites run for every truck.
inline std::string TruckTestName(const testing::TestParamInfo<int>& p) {
    return "Truck" + std::to_string(p.param);
}

/// The session with the checks' helpers.
struct Drive : TestDriveSession {
    explicit Drive(int truck, const char* scene = "TestTrack") : TestDriveSession(scene, truck) {
        EXPECT_TRUE(ok()) << error();
    }
    void Do(K kind, float value = 0.0f) { Apply(Event(kind, value)); }
    RigidBody& body() const { return *car().gameObject().GetComponent<RigidBody>(); }
    glm::vec3 position() const { return car().gameObject().transform().position(); }
    glm::vec3 up() const { return car().gameObject().transform().up(); }
    float mph() const { return car().CurrentSpeed(); }
    /// Signed speed along the truck's heading, mph.
    float forwardMph() const {
        return glm::dot(body().velocity(), car().gameObject().transform().forward()) *
               CarController::kMph;
    }
    /// Steps until `done` holds or `seconds` pass; false on time-out.
    template <class Fn>
    bool StepUntil(float seconds, Fn&& done) {
        for (int i = 0; i < std::lround(seconds / kStep); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace gh
