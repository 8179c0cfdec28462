#pragma once
// A live empty scene with helpers to build ground, boxes and a test truck, stepped one
// physics step per frame.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "support/test_engine.h"

namespace gh::test {

/// The truck the wheel tests drive: an 8 t box on four 0.5 m wheels.
struct TruckSetup {
    float mass = 8000.0f;
    glm::vec3 position{0.0f, 1.0f, 0.0f};
    glm::vec3 eulerDegrees{0.0f};
    float spring = 150000.0f;
    float damper = 15000.0f;
    float forwardStiffness = 1.0f;
    float sidewaysStiffness = 1.0f;
    float wheelMass = 60.0f;
};

class PhysicsFixture {
public:
    PhysicsFixture() : scene_(engine_.EmptyScene("Physics")) {}

    Scene& scene() { return scene_; }
    Engine& engine() { return engine_.engine(); }
    PhysicsWorld& world() { return PhysicsWorld::Of(scene_); }
    /// Frames of exactly one physics step each.
    void Steps(int n) { engine_.Frames(n, Time::kFixedStep); }
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s / Time::kFixedStep))); }
    /// Frames of `dt` seconds each, however many steps they hold.
    void Frames(int n, float dt) { engine_.Frames(n, dt); }

    /// Square ground of `size` metres centred on the origin, rising along +Z at `slope`
    /// degrees.
    HeightfieldCollider& Ground(float size = 400.0f, float slopeDegrees = 0.0f,
                                const std::string& tag = "Terrain") {
        const int n = 41;
        float spacing = size / (n - 1);
        std::vector<float> h(n * n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                h[z * n + x] = std::tan(glm::radians(slopeDegrees)) * (z * spacing - 0.5f * size);
        GameObject& g = scene_.CreateObject("Ground");
        g.tag = tag;
        g.transform().localPosition = glm::vec3(-0.5f * size, 0.0f, -0.5f * size);
        auto& hf = g.AddComponent<HeightfieldCollider>();
        hf.setHeights(n, n, std::move(h), glm::vec2(spacing));
        return hf;
    }

    /// A box; mass 0 makes it static.
    GameObject& Box(const std::string& name, const glm::vec3& pos, const glm::vec3& size,
                    float mass, bool trigger = false) {
        GameObject& o = scene_.CreateObject(name);
        o.transform().localPosition = pos;
        auto& box = o.AddComponent<BoxCollider>();
        box.setSize(size);
        box.setTrigger(trigger);
        if (mass > 0.0f) o.AddComponent<RigidBody>().setMass(mass);
        return o;
    }

    /// Truck root (RigidBody) with a chassis box and wheels "FL", "FR", "RL", "RR".
    GameObject& Truck(const TruckSetup& setup = {}) {
        GameObject& t = scene_.CreateObject("Truck");
        t.tag = "Player";
        t.transform().localPosition = setup.position;
        t.transform().localRotation = EulerToQuat(setup.eulerDegrees);
        GameObject& chassis = scene_.CreateObject("Chassis", &t);
        chassis.transform().localPosition = glm::vec3(0.0f, 1.3f, 0.0f);
        chassis.AddComponent<BoxCollider>().setSize({2.5f, 1.2f, 7.0f});
        const char* names[4] = {"FL", "FR", "RL", "RR"};
        const glm::vec3 at[4] = {
            {-1.1f, 0.6f, 2.5f}, {1.1f, 0.6f, 2.5f}, {-1.1f, 0.6f, -2.5f}, {1.1f, 0.6f, -2.5f}};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = scene_.CreateObject(names[i], &t);
            w.transform().localPosition = at[i];
            auto& wc = w.AddComponent<WheelCollider>();
            wc.radius = 0.5f;
            wc.mass = setup.wheelMass;
            wc.suspensionDistance = 0.3f;
            wc.spring = setup.spring;
            wc.damper = setup.damper;
            wc.forwardFriction.stiffness = setup.forwardStiffness;
            wc.sidewaysFriction.stiffness = setup.sidewaysStiffness;
        }
        auto& rb = t.AddComponent<RigidBody>();
        rb.setMass(setup.mass);
        rb.setCenterOfMass({0.0f, 0.7f, 0.0f});
        return t;
    }

    static std::vector<WheelCollider*> Wheels(GameObject& truck) {
        std::vector<WheelCollider*> out;
        for (GameObject* c : truck.children())
            if (auto* w = c->GetComponent<WheelCollider>()) out.push_back(w);
        return out;
    }

private:
    TestEngine engine_;
    Scene& scene_;
};

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace gh::test
