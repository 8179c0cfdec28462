// One 0.02 s physics step of a truck driving on a heightfield among static scenery and
// trigger volumes (coins), and one whole frame of the test track with a truck driving flat
// out, each beside Bullet's own step inside those same steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/test_drive_session.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/car_controller.h"

namespace gh {
namespace {

constexpr float kDt = 0.02f;
constexpr float kCapMps = 50.0f / 2.2369363f;

void BuildTrack(Scene& s, int coins) {
    const int n = 257;
    const float spacing = 2.0f;
    std::vector<float> h(n * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) h[z * n + x] = 0.4f * std::sin(x * 0.37f) * std::cos(z * 0.29f);
    GameObject& ground = s.CreateObject("Ground");
    ground.tag = "Terrain";
    ground.transform().localPosition = glm::vec3(-256.0f, 0.0f, -256.0f);
    auto& terrain = ground.AddComponent<HeightfieldCollider>();
    terrain.setHeights(n, n, std::move(h), glm::vec2(spacing));
    terrain.setStationary(true);
    for (int i = 0; i < 20; ++i) {  // buildings and ramps, away from the truck's circle
        GameObject& b = s.CreateObject("Building");
        float a = i * 0.314f;
        b.transform().localPosition = glm::vec3(90.0f * std::cos(a), 3.0f, 90.0f * std::sin(a));
        auto& box = b.AddComponent<BoxCollider>();
        box.setSize({8, 6, 8});
        box.setStationary(true);
    }
    for (int i = 0; i < coins; ++i) {  // coins on and around the truck's circle, then beyond
        GameObject& c = s.CreateObject("Coin");
        float a = i * 0.2094f, r = 30.0f + 4.0f * (i / 30);
        c.transform().localPosition = glm::vec3(r * std::cos(a), 1.0f, 30.0f + r * std::sin(a));
        auto& sc = c.AddComponent<SphereCollider>();
        sc.setTrigger(true);
    }
    GameObject& t = s.CreateObject("Truck");
    t.tag = "Player";
    t.transform().localPosition = glm::vec3(0.0f, 0.6f, 0.0f);
    GameObject& chassis = s.CreateObject("Chassis", &t);
    chassis.transform().localPosition = glm::vec3(0.0f, 1.3f, 0.0f);
    chassis.AddComponent<BoxCollider>().setSize({2.5f, 1.2f, 7.0f});
    const glm::vec3 at[4] = {
        {-1.1f, 0.6f, 2.5f}, {1.1f, 0.6f, 2.5f}, {-1.1f, 0.6f, -2.5f}, {1.1f, 0.6f, -2.5f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& w = s.CreateObject("Wheel", &t);
        w.transform().localPosition = at[i];
        auto& wc = w.AddComponent<WheelCollider>();
        wc.spring = 150000.0f;
        wc.damper = 15000.0f;
        wc.motorTorque = 1200.0f;
        wc.steerAngle = i < 2 ? -10.0f : 0.0f;
    }
    auto& rb = t.AddComponent<RigidBody>();
    rb.setMass(8000.0f);
    rb.setCenterOfMass({0.0f, 0.7f, 0.0f});
}

struct Track {
    Engine engine;
    PhysicsWorld* world = nullptr;
    RigidBody* truck = nullptr;
    explicit Track(int coins) {
        engine.addExtraScene(
            {"Track", [coins](Scene& s, const ProgressFn&) { BuildTrack(s, coins); }});
        Scene& s = engine.LoadSceneNow("Track");
        world = &PhysicsWorld::Of(s);
        truck = s.Find("Truck")->GetComponent<RigidBody>();
        for (int i = 0; i < 500; ++i) Drive();  // up to speed on its circle
    }
    // What the drive model does to the body every step: a speed cap.
    void Drive() {
        glm::vec3 v = truck->velocity();
        float speed = glm::length(v);
        if (speed > kCapMps) truck->setVelocity(v * (kCapMps / speed));
        world->Step(kDt);
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Each iteration times one full step (`full`); the world adds up the time of Bullet's own
// step inside those very steps. The manual time is the full step, the counters give both
// and their ratio.
template <class Full>
void TimeAgainstBullet(benchmark::State& state, PhysicsWorld& world, Full&& full) {
    double fullSeconds = 0.0, bullet = 0.0;
    world.TimeSolverInto(&bullet);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        full();
        auto t1 = std::chrono::steady_clock::now();
        fullSeconds += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    world.TimeSolverInto(nullptr);
    double n = static_cast<double>(state.iterations());
    state.counters["step_us"] = 1e6 * fullSeconds / n;
    state.counters["bullet_us"] = 1e6 * bullet / n;
    state.counters["ratio"] = fullSeconds / bullet;
}

void BM_PhysicsStepVsBullet(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    TimeAgainstBullet(state, *track.world, [&] { track.Drive(); });
}
// The argument is the number of coin triggers: the open world has hundreds.
BENCHMARK(BM_PhysicsStepVsBullet)
    ->Arg(30)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The test track as the game has it: one truck from the table held flat out along the
// runway by its drive model, at the 50 mph cap. The full step is one whole frame of one
// step (drive model, wheels, Bullet, events). At the end of the runway the truck is put back
// at its start, keeping its speed.
void BM_TestTrackFrameVsBullet(benchmark::State& state) {
    TestDriveSession drive("TestTrack", static_cast<int>(state.range(0)));
    DriveEvent forward;
    forward.kind = DriveEvent::Kind::PressForward;
    drive.Apply(forward);
    Transform& truck = drive.car().gameObject().transform();
    const glm::vec3 start = truck.position();
    PhysicsWorld& world = PhysicsWorld::Of(drive.engine().activeScene());
    drive.Steps(1500);  // up to the cap
    TimeAgainstBullet(state, world, [&] {
        if (truck.position().z > 500.0f) truck.setPosition(start);  // a few ns in thousands
        drive.Step();
    });
    state.counters["mph"] = drive.car().CurrentSpeed();
}
// The argument is the truck: a light front-driven pickup and a heavy four-wheel hauler.
BENCHMARK(BM_TestTrackFrameVsBullet)
    ->Arg(3)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
