// One 0.02 s frame of the test track with a truck driving: the truck's components, the
// wheels, the solver and the event pass; beside it, the bare reference of Bullet's own step
// inside those same frames (counter `bullet_us`).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/test_drive_session.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace gh {
namespace {

// A fresh drive: forward held and a gentle weave, so wheels, steering assist, gears and
// traction control all work every step. Restarted before it runs off the track.
struct Weave {
    std::unique_ptr<TestDriveSession> drive;
    double bullet = 0.0;  // seconds of Bullet's own step in the measured frames
    void Restart(int truck) {
        if (drive) World().TimeSolverInto(nullptr);
        drive = std::make_unique<TestDriveSession>("TestTrack", truck);
        drive->Apply(Event(DriveEvent::Kind::PressForward));
        drive->Steps(250);  // up to speed before measuring
        World().TimeSolverInto(&bullet);
    }
    PhysicsWorld& World() const { return PhysicsWorld::Of(drive->engine().activeScene()); }
    void Step(benchmark::State& state, int truck) {
        if (drive->steps() > 1500) {
            state.PauseTiming();
            Restart(truck);
            state.ResumeTiming();
        }
        if (drive->steps() % 100 == 0) {
            DriveEvent axis = Event(DriveEvent::Kind::Axis);
            axis.value = (drive->steps() / 100) % 2 ? 0.3f : -0.3f;
            drive->Apply(axis);
        }
        drive->Step();
    }
    static DriveEvent Event(DriveEvent::Kind kind) {
        DriveEvent e;
        e.kind = kind;
        e.axis = "Horizontal";
        return e;
    }
};

void BM_DrivingStep(benchmark::State& state) {
    const int truck = static_cast<int>(state.range(0));
    Weave w;
    w.Restart(truck);
    for (auto _ : state) w.Step(state, truck);
    w.World().TimeSolverInto(nullptr);
    state.counters["bullet_us"] =
        benchmark::Counter(1e6 * w.bullet / static_cast<double>(state.iterations()));
    state.SetLabel("whole frame: components, wheels, solver, events");
}

BENCHMARK(BM_DrivingStep)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
