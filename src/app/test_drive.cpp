/*
 * Runs a scripted drive from options to exit status. It checks the options, parses the input
 * script, opens the telemetry file, builds the session and then advances it a counted number of
 * steps. Before each step the events that are due are applied; after it a telemetry row may be
 * written. The script is checked before the telemetry file is opened, so a mistake in it leaves an
 * existing telemetry file untouched.
 */
#include "app/test_drive.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/options.h"
#include "app/test_drive_script.h"
#include "app/test_drive_session.h"
#include "app/test_drive_telemetry.h"
#include "engine/core/quoted.h"
#include "game/vehicle/car_controller.h"

namespace gh {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "gravelhaul: %s\n", message.c_str());
    return 2;
}

// A telemetry row every 0.1 s of game time: every fifth step.
constexpr long kStepsPerRow = 5;

}  // namespace

int RunTestDrive(const Options& options) {
    // A negative time counts as not given. Zero is accepted: it runs no step and yields only the
    // telemetry row at 0.
    if (options.seconds < 0) return Fail("the test drive needs --seconds S");
    const std::string scene = options.scene.empty() ? "TestTrack" : options.scene;
    // Zero stands for "not given"; a number outside the known trucks passes through and is
    // rejected by the session.
    const int truck = options.truck == 0 ? 1 : options.truck;

    std::vector<DriveEvent> events;
    std::string error;
    if (!options.inputFile.empty() && !LoadDriveScript(options.inputFile, events, error))
        return Fail(error);

    std::ofstream telemetry;
    if (!options.telemetryFile.empty()) {
        telemetry.open(options.telemetryFile, std::ios::binary | std::ios::trunc);
        if (!telemetry)
            return Fail(Escaped(options.telemetryFile) + ": cannot write the telemetry file");
    }

    TestDriveSession drive(scene, truck);
    // This check has to come before the first use of drive.car(), which dereferences a pointer
    // that is null after a failed start.
    if (!drive.ok()) return Fail(drive.error());

    // Steps are counted, not summed, so that the times of long drives do not drift.
    const long steps =
        static_cast<long>(std::floor(options.seconds / TestDriveSession::kStep + 1e-9));
    size_t next = 0;
    // Without a telemetry file the stream was never opened, yet it still tests as good here. This
    // first write then fails and sets its error state, which is what switches off the row writes
    // in the loop.
    if (telemetry) telemetry << DriveTelemetry::Header() << DriveTelemetry::Row(0.0, drive.car());
    // The 1e-9 in the step count and in the event test absorbs rounding, so a quotient just under
    // a whole number does not lose a step. An event between two steps waits for the later one: at
    // 0.05 s it misses step 2 (0.04 s) and acts from step 3 (0.06 s).
    for (long k = 0; k < steps; ++k) {
        // An event at time t acts from the step that starts at t.
        const double now = k * TestDriveSession::kStep;
        while (next < events.size() && events[next].time <= now + 1e-9) drive.Apply(events[next++]);
        drive.Step();
        if (telemetry && drive.steps() % kStepsPerRow == 0)
            telemetry << DriveTelemetry::Row(drive.time(), drive.car());
    }
    if (telemetry) {
        // Pushes out the buffered tail now, so that an error in this last write shows in the test
        // below instead of being lost when the stream is destroyed.
        telemetry.flush();
        if (!telemetry)
            return Fail(Escaped(options.telemetryFile) + ": writing the telemetry failed");
    }
    const CarController& car = drive.car();
    // The time printed is the time actually driven, in whole steps: --seconds 0.05 runs two steps
    // and prints 0.04.
    std::printf("%s, truck %d: %.2f s, %.1f mph, gear %d\n", scene.c_str(), truck, drive.time(),
                car.CurrentSpeed(), car.GearNum() + 1);
    return 0;
}

}  // namespace gh
