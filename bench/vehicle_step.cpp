// One 0.02 s frame of the test track with a truck driving: the truck's components, the
// wheels, the solver and the event pass.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/test_drive_session.h"

namespace gh {
namespace {

// A fresh drive: forward held and a gentle weave, so wheels, steering assist, gears and
// traction control all work every step. Restarted before it runs off the track.
struct Weave {
    std::unique_ptr<TestDriveSession> drive;
    void Restart(int truck) {
        drive = std::make_unique<TestDriveSession>("TestTrack", truck);
        drive->Apply(Event(DriveEvent::Kind::PressForward));
        drive->Steps(250);  // up to speed before measuring
    }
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
    state.SetLabel("whole frame: components, wheels, solver, events");
}

BENCHMARK(BM_DrivingStep)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
