/*
 * Loads a flat scene with one truck and both pedals, starts it and gives tests direct access to
 * the car, its body, wheels and wheel effects. The constructor does all the setup, after which a
 * test sets inputs or a speed, steps time and reads the results. The raw pointers belong to the
 * scene inside the fixture's engine and are good only while that scene lives.
 */
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/car_user_control.h"
#include "game/vehicle/forward_button.h"
#include "game/vehicle/truck_prefab.h"
#include "game/vehicle/wheel_effects.h"
#include "support/test_engine.h"

namespace gh {

/// One truck from the table on a flat square, started but not yet stepped, with the
/// menu's torque and top speed. `tune` edits the truck's tuning before the scene starts.
struct TruckFixture {
    TestEngine test;
    CarController* car = nullptr;
    RigidBody* body = nullptr;
    WheelCollider* wheel[4] = {};
    WheelEffects* fx[4] = {};

    explicit TruckFixture(int truck = 1, glm::vec3 at = {0.0f, 0.0f, 0.0f},
                          std::function<void(CarTuning&)> tune = {}) {
        // These are statics, so they are set before the scene loads and keep their values after
        // the fixture is gone.
        CarController::UpgradeTorque = 4800;
        CarController::Viteza = 50;
        test.engine().addExtraScene({"Flat", [=](Scene& s, const ProgressFn&) {
                                         GameObject& ground = s.CreateObject("Ground");
                                         ground.tag = "Terrain";
                                         ground.transform().localPosition = {-300, 0, -300};
                                         // Four zero heights make one level cell 600 units wide;
                                         // starting at -300 on both axes, it is centred on the
                                         // origin.
                                         ground.AddComponent<HeightfieldCollider>().setHeights(
                                             2, 2, {0, 0, 0, 0}, {600, 600});
                                         s.CreateObject("Forward").AddComponent<ForwardButton>();
                                         s.CreateObject("Backward").AddComponent<BackButton>();
                                         GameObject& t = BuildTruck(s, truck, at, 0.0f);
                                         if (tune) {
                                             auto& c = *t.GetComponent<CarController>();
                                             // The tuning is copied, edited and handed back
                                             // through Configure, all before the first frame.
                                             CarTuning tuning = c.tuning();
                                             tune(tuning);
                                             c.Configure(tuning);
                                         }
                                     }});
        test.engine().LoadSceneNow("Flat");
        // Zero time starts the components without moving the truck; the lookups below read the car
        // after that.
        test.engine().Frame(0.0f);
        car = test.engine().FindObjectOfType<CarController>();
        body = car->gameObject().GetComponent<RigidBody>();
        for (int i = 0; i < 4; ++i) {
            wheel[i] = car->tuning().m_WheelColliders[i].get();
            fx[i] = car->tuning().m_WheelEffects[i].get();
        }
    }

    void Step(int n = 1) {
        // Each step is 0.02 s, so 50 of them make one second.
        for (int i = 0; i < n; ++i) test.engine().Frame(0.02f);
    }
    CarUserControl& driver() { return *car->gameObject().GetComponent<CarUserControl>(); }
    Transform& transform() { return car->gameObject().transform(); }
    /// Velocity of `mph` miles per hour, `deg` degrees to the right of straight ahead.
    void SetSpeed(float mph, float deg = 0.0f) {
        // The direction is in world axes: 0 degrees is +z and 90 is +x. It therefore means
        // straight ahead only while the truck faces +z. Dividing by kMph turns miles per hour into
        // the body's units, and any vertical speed is replaced by zero.
        const float a = glm::radians(deg);
        body->setVelocity(glm::vec3(std::sin(a), 0.0f, std::cos(a)) * (mph / CarController::kMph));
    }
};

}  // namespace gh
